// The criterion form and its result window, driven as a user and as the callers do.
#include "reports_fixture.h"

#include <QImage>
#include <QProgressBar>
#include <QRadioButton>

#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"
#include "reports/FRM_LaporanShow.h"
#include "reports/frm_kreteria.h"

using namespace rpt;

namespace {

class Criterion : public ReportTest {
protected:
    frm_kreteria* open() {
        auto* f = forms::get<frm_kreteria>();
        f->show();
        return f;
    }
    static QStringList items(QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    void pick(QComboBox* c, const QString& text) {
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        ui::setListIndex(c, i);
    }
    FRM_LaporanShow* result() { return forms::find<FRM_LaporanShow>(); }
    QStringList shown() {
        QStringList out;
        auto* g = result()->DBGrid1;
        for (long long r = 0; r < g->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 6; ++c) cells << g->cellText(r, c);
            out << cells.join("|");
        }
        return out;
    }
};

}  // namespace

TEST_F(Criterion, ActivationSetsTheDefaults) {
    people(2, {{Penduduk::Dukuh, "KRAJAN"}});
    person({{Penduduk::Dukuh, QVariant()}});
    person({{Penduduk::Dukuh, "Desa Baru"}});
    auto* f = open();
    EXPECT_EQ(items(f->c_dukuh), QStringList({"Desa SUKAMAJU", "KRAJAN", "Desa Baru"}));
    EXPECT_EQ(f->c_dukuh->currentText(), "Desa SUKAMAJU");
    EXPECT_EQ(f->c_ria->currentText(), "Semua");
    EXPECT_EQ(f->c_ria->count(), 11);
    EXPECT_EQ(f->txt_tgllap->value(), QDate(2010, 6, 15));
    EXPECT_EQ(f->tawal->currentText(), "0");
    EXPECT_EQ(f->takir->currentText(), "0");
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->heightTwips(), 3270);
    EXPECT_EQ(f->l_JumlahRec->text(), "4");   // every row of the register for the village
    EXPECT_FALSE(menu()->isEnabled());
    EXPECT_EQ(menu()->formState(), ui::WindowState::Minimized);
    // A hamlet named "Desa ..." is a hamlet; coming back to the form keeps it, each list once.
    pick(f->c_dukuh, "Desa Baru");
    pick(f->c_ria, "Agama");
    EXPECT_EQ(f->scopeFlag(), "Desa Baru");
    EXPECT_EQ(f->l_JumlahRec->text(), "1");
    auto* other = new ui::Form();
    other->show();
    f->activate();
    other->unload();
    EXPECT_EQ(f->c_ria->count(), 11);
    EXPECT_EQ(f->c_dukuh->count(), 3);
    EXPECT_EQ(f->c_dukuh->currentText(), "Desa Baru");
    EXPECT_EQ(f->c_ria->currentText(), "Agama");
    EXPECT_EQ(f->scopeFlag(), "Desa Baru");
    // The defaults once more on request (the multi-criteria search's "Jml Semua").
    f->setDefaults();
    EXPECT_EQ(f->c_dukuh->currentText(), "Desa SUKAMAJU");
    EXPECT_EQ(f->c_ria->currentText(), "Semua");
    EXPECT_EQ(f->scopeFlag(), "");
}

TEST_F(Criterion, AgeListsReachTheOldestResident) {
    person({{Penduduk::TanggalLahir, QDate(1995, 12, 31)}, {Penduduk::Dukuh, "A"}});
    person({{Penduduk::TanggalLahir, QDate(2000, 1, 1)}, {Penduduk::Dukuh, "B"}});
    auto* f = open();
    pick(f->c_dukuh, "B");
    pick(f->c_ria, "Usia");
    pick(f->c_ria, "Usia");
    EXPECT_EQ(f->tawal->count(), 16);
    EXPECT_EQ(items(f->takir).last(), "15");
    f->Timer1_Timer();
    EXPECT_TRUE(f->takir->isEnabled());
    pick(f->c_ria, "Semua");
    f->Timer1_Timer();
    EXPECT_FALSE(f->takir->isEnabled());
    EXPECT_EQ(f->takir->currentText(), "0");
}

TEST_F(Criterion, InfoTellsTheScopeCount) {
    people(3, {{Penduduk::Dukuh, "KRAJAN"}});
    auto* f = open();
    pick(f->c_dukuh, "KRAJAN");
    boxes->push(ui::Answer::Ok);
    f->Command2->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Jumlah Penduduk di Wilayah Dusun KRAJAN sebanyak 3, jiwa");
    EXPECT_EQ(boxes->boxes[0].title, "INFO JUMLAH PENDUDUK");
}

// One criterion for a hamlet: the rows, the title line, the form closed and the result window
// shown with its grid in key order.
TEST_F(Criterion, OneCriterionIntoTheResultWindow) {
    people(2, {{Penduduk::Dukuh, "KRAJAN"}, {Penduduk::Agama, "ISLAM"}});
    person({{Penduduk::Dukuh, "KRAJAN"}, {Penduduk::Agama, "HINDU"}, {Penduduk::JenisKelamin, "P"}});
    person({{Penduduk::Dukuh, "LOR"}, {Penduduk::Agama, "ISLAM"}});
    auto* f = open();
    pick(f->c_dukuh, "KRAJAN");
    pick(f->c_ria, "Agama");
    f->Command1->click();
    EXPECT_EQ(forms::find<frm_kreteria>(), nullptr);
    ASSERT_NE(result(), nullptr);
    EXPECT_TRUE(result()->isVisible());
    EXPECT_EQ(result()->Label1->text(),
              "Pencarian s/d tgl 15-06-2010 berdasarkan Wilayah Dusun KRAJAN Jenis Agama");
    EXPECT_EQ(shown(), QStringList({"|||||", "|HINDU||1||1", "Agama|ISLAM|2|||2",
                                    "|JUMLAH |2|1||3"}));
    // The main window is enabled again and stays minimised while the result is open.
    EXPECT_TRUE(menu()->isEnabled());
    EXPECT_EQ(menu()->formState(), ui::WindowState::Minimized);
    result()->Command4->click();
    EXPECT_EQ(menu()->formState(), ui::WindowState::Maximized);
    EXPECT_TRUE(menu()->isEnabled());
}

// "Jml Semua": shown and counted at once with the defaults; every tally's group, ages to the
// oldest resident, the window shown once.
TEST_F(Criterion, AllCriteriaRightAfterShowing) {
    people(2, {{Penduduk::Status, "KAWIN"}, {Penduduk::TanggalLahir, QDate(1920, 3, 1)}});
    person({{Penduduk::Status, "JANDA"}, {Penduduk::JenisKelamin, "P"}});
    auto* f = open();
    f->keRja();
    ASSERT_NE(result(), nullptr);
    QStringList keys;
    for (const auto& r : result()->rows()) keys << r.key;
    EXPECT_EQ(keys.first(), "Jenis");   // no religion given: the sex group comes first
    EXPECT_TRUE(keys.contains("status0"));
    EXPECT_TRUE(keys.contains("Usia1001"));
    EXPECT_TRUE(keys.contains("JenisKelaminP"));
    // Ages 30 and 90 (2010 - 1920): the age rows cover the oldest resident.
    QStringList ages;
    for (const auto& r : result()->rows())
        if (r.criterion == "Umur") ages << r.value;
    EXPECT_EQ(ages, QStringList({"30 Tahun", "90 Tahun"}));
    EXPECT_TRUE(result()->Label1->text().endsWith("Wilayah Desa SUKAMAJU Jenis Semua"));
}

// A scope typed instead of chosen is counted with its own scope count.
TEST_F(Criterion, TypedScopeUsesItsOwnCount) {
    people(2, {{Penduduk::Dukuh, "KRAJAN"}, {Penduduk::Status, "KAWIN"}});
    people(3, {{Penduduk::Dukuh, "LOR"}, {Penduduk::Status, "KAWIN"}});
    person({{Penduduk::Dukuh, "KRAJAN"}});
    auto* f = open();
    pick(f->c_ria, "Status");
    f->c_dukuh->setEditText("KRAJAN");
    f->C_RIN->click();
    const auto& rows = result()->rows();
    QStringList d = describe(rows);
    EXPECT_TRUE(d.contains("statusxxxx2||JUMLAH DATA |3|-|-|-")) << d.join("\n").toStdString();
    EXPECT_TRUE(d.contains("statusxxxx1||Data kosong / tidak lengkap |1|-|-|-"));
}

TEST_F(Criterion, AgesWithoutALastAgeAreRefused) {
    person({});
    auto* f = open();
    pick(f->c_ria, "Usia");
    f->takir->setEditText("");
    boxes->push(ui::Answer::Ok);
    f->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Isikan batas umur dengan angka");
    EXPECT_EQ(boxes->boxes[0].title, "PERINGATAN !");
    EXPECT_EQ(result(), nullptr);
    EXPECT_NE(forms::find<frm_kreteria>(), nullptr);
    // A number counts; a criterion outside the list closes the form without a result.
    f->takir->setEditText("40");
    f->Command1->click();
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(describe(result()->rows()),
              QStringList({"Usia|||-|-|-|-", "Usia1001|Umur|30 Tahun|1|1|0|0",
                           "Usiaxxxxx||JUMLAH |1|1|0|0"}));
}

// A count that ends while the result window is open shows its own rows under its own title.
TEST_F(Criterion, SecondCountReplacesTheRowsOfAnOpenWindow) {
    people(2, {{Penduduk::Agama, "ISLAM"}, {Penduduk::Status, "KAWIN"}});
    auto* f = open();
    pick(f->c_ria, "Agama");
    f->Command1->click();
    ASSERT_NE(result(), nullptr);
    f = open();
    pick(f->c_ria, "Status");
    f->Command1->click();
    EXPECT_TRUE(result()->Label1->text().endsWith("Jenis Status"));
    EXPECT_EQ(result()->rows().front().key, "Status");
    EXPECT_EQ(result()->DBGrid1->cellText(1, 1), "KAWIN");
    // The keep-in-front tick leaves alone a window the user turned to.
    auto* other = new ui::Form();
    other->show();
    result()->hide();
    result()->Timer1_Timer();
    EXPECT_FALSE(result()->isVisible());
    other->unload();
    menu()->show();
    result()->Timer1_Timer();
    EXPECT_TRUE(result()->isVisible());
}
