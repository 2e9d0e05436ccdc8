// The validation-mark report: its list of marks, both runs, the counters, the detail rows and
// the hand-over to the result grid.
#include "reports_fixture.h"
#include "support/PerhapsWritten.h"
#include "support/SharedRows.h"

#include <QFile>

#include "common/ResultGrid.h"
#include "platform/sys/Paths.h"
#include "reports/frm_LAPCHEK.h"
#include "reports/frm_laporan.h"

using namespace rpt;

namespace {

class Mark : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        prn = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)));
        prn->remove(QString::fromUtf8(TemplatePenduduk::Table), {});
        // Marks m1, m1, empty, null, m2, " "; sexes and values to count.
        person({{Penduduk::TandaCek, "m1"}, {Penduduk::Agama, "islam"}, {Penduduk::NoKK, "1"},
                {Penduduk::UrutKK, "2"}, {Penduduk::NoInduk, "5"}, {Penduduk::PosisiDalamKK, 0},
                {Penduduk::GelarDepan, "dr"}});
        person({{Penduduk::TandaCek, "m1"}, {Penduduk::Agama, "ISLAM"}, {Penduduk::JenisKelamin, "l"},
                {Penduduk::NoKK, "1"}, {Penduduk::UrutKK, "7"}, {Penduduk::NoInduk, "6"},
                {Penduduk::GelarDepan, "DR"}});
        person({{Penduduk::TandaCek, ""}, {Penduduk::JenisKelamin, QVariant()},
                {Penduduk::Agama, "HINDU"}, {Penduduk::NoKK, "2"}, {Penduduk::UrutKK, QVariant()},
                {Penduduk::NoInduk, "7"}});
        person({{Penduduk::TandaCek, QVariant()}, {Penduduk::JenisKelamin, "P"},
                {Penduduk::NoKK, "2"}, {Penduduk::UrutKK, "1"}, {Penduduk::NoInduk, "8"}});
        person({{Penduduk::TandaCek, "m2"}});
        person({{Penduduk::TandaCek, " "}});
    }
    frm_LAPCHEK* open() {
        auto* f = forms::get<frm_LAPCHEK>();
        f->show();
        return f;
    }
    // Male, female, other counters of a list row (by its row number from 0).
    QString counters(const char* list, int row, int first) {
        const auto rows = set->select(QString::fromUtf8(list));
        const auto& r = rows.at(size_t(row));
        return QStringLiteral("%1/%2/%3").arg(db::asInteger(r[first])).arg(db::asInteger(r[first + 1]))
            .arg(db::asInteger(r[first + 2]));
    }
    db::DatabasePtr prn;
};

}  // namespace

TEST_F(Mark, ActivationListsTheMarks) {
    auto* f = open();
    QStringList marks;
    for (int i = 0; i < f->tchek->count(); ++i) marks << f->tchek->itemText(i);
    EXPECT_EQ(marks, QStringList({"m1", "m2", " "}));
    EXPECT_EQ(f->tchek->currentText(), "");
    EXPECT_EQ(f->txt_laporan->currentText(), "Rinci");
    EXPECT_EQ(menu()->formState(), ui::WindowState::Minimized);
    EXPECT_EQ(prn->count(QString::fromUtf8(TemplatePenduduk::Table)), 0);
}

// A chosen mark, counted: the message, the counters of the lists, no detail row.
TEST_F(Mark, CountOfAMark) {
    auto* f = open();
    f->tchek->setEditText("m1");
    ui::setListIndex(f->txt_laporan, 0);
    boxes->push(ui::Answer::Ok);
    f->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Data diketemu sebanyak 2 orang");
    EXPECT_EQ(boxes->boxes[0].title, "Pemberitahuan");
    EXPECT_EQ(counters(lookup::Agama::Table, 0, 2), "1/0/1");        // "islam" and "ISLAM"
    EXPECT_EQ(counters(lookup::Agama::Table, 2, 2), "0/0/0");
    EXPECT_EQ(counters(lookup::JenisKelamin::Table, 0, 5), "1/0/1");  // "l" in the L row's other
    EXPECT_EQ(counters(lookup::PosisiDalamKeluarga::Table, 0, 5), "1/0/0");
    EXPECT_EQ(counters(lookup::GelarDepan::Table, 0, 5), "0/0/1");    // exact: "DR" only
    EXPECT_EQ(counters(lookup::GelarDepan::Table, 1, 5), "1/0/0");    // "dr"
    EXPECT_EQ(prn->count(QString::fromUtf8(TemplatePenduduk::Table)), 0);
    EXPECT_NE(forms::find<frm_LAPCHEK>(), nullptr);
    // No resident with the mark: the message has no digit; every counter back to 0.
    f->tchek->setEditText("M1");
    boxes->push(ui::Answer::Ok);
    f->Command1->click();
    EXPECT_EQ(boxes->boxes[1].text, "Data diketemu sebanyak  orang");
    EXPECT_EQ(counters(lookup::Agama::Table, 0, 2), "0/0/0");
}

// Without a mark, in detail: the null and empty marks (not " "), their rows by key, and the
// grid opened from the caller's side with the count and the criteria line.
TEST_F(Mark, DetailOfTheUnmarked) {
    auto* f = open();
    f->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_LAPCHEK>(), nullptr);
    auto* grid = forms::find<frm_laporan>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->jumlah(), "2");
    EXPECT_EQ(grid->l_dc->text(), "Data berdasarkan chek validasi ");
    EXPECT_EQ(grid->Label1->text(), QString::fromUtf8(resultgrid::kDesignTitle));
    EXPECT_EQ(grid->Label2->text(), "Data ditemukan sebanyak 2 Orang");
    QStringList keys;
    for (const auto& r : prn->select(QString::fromUtf8(TemplatePenduduk::Table), {}, {{0}}))
        keys << db::asText(r[0]);
    EXPECT_EQ(keys, QStringList({"20007", "20018"}));
    // The rows carry the residents' fields at their positions, nothing beyond field 55.
    const auto first = prn->select(QString::fromUtf8(TemplatePenduduk::Table), {}, {{0}}).at(0);
    EXPECT_EQ(db::asText(first[Penduduk::Agama]), "HINDU");
    EXPECT_EQ(db::asText(first[Penduduk::NoKK]), "2");
    EXPECT_TRUE(first[Penduduk::JenisKelamin].isNull());
    EXPECT_TRUE(first[Penduduk::TandaCek].isNull());
    EXPECT_EQ(counters(lookup::Agama::Table, 2, 2), "0/0/1");   // HINDU, sex null: other
    EXPECT_EQ(counters(lookup::JenisKelamin::Table, 1, 5), "0/1/0");
}

TEST_F(Mark, DetailKeysOfAMarkAndTheMessageWithoutAMark) {
    auto* f = open();
    f->tchek->setEditText("m1");
    f->Command1->click();
    QStringList keys;
    for (const auto& r : prn->select(QString::fromUtf8(TemplatePenduduk::Table), {}, {{0}}))
        keys << db::asText(r[0]);
    EXPECT_EQ(keys, QStringList({"10025", "10076"}));
    EXPECT_EQ(forms::find<frm_laporan>()->l_dc->text(), "Data berdasarkan chek validasi m1");
    forms::find<frm_laporan>()->Command4->click();
    f = open();
    ui::setListIndex(f->txt_laporan, 0);
    boxes->push(ui::Answer::Ok);
    f->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Data diketemu sebanyak 2 orang\r\nApa pingin menampilkan laporan?");
}

// A run that cannot write changes nothing: the counters of the previous run stay, and no
// number or list is offered.
// A count whose files cannot be read back after a failed write: perhaps stored, told in the data
// layer's words, never under "Laporan tidak dapat dibuat".
TEST_F(Mark, ACountPerhapsStoredIsToldInTheDataLayersWords) {
    FailingWrites disk;   // before the form opens its files
    auto* f = open();
    f->tchek->setEditText("m1");
    ui::setListIndex(f->txt_laporan, 0);
    const QString told = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        boxes->push(ui::Answer::Ok);
        f->Command1->click();
        boxes->clearQueue();
    });
    EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();
    EXPECT_FALSE(told.contains("tidak dapat dibuat")) << told.toStdString();
}

TEST_F(Mark, FailedRunWritesNothing) {
    auto* f = open();
    f->tchek->setEditText("m1");
    ui::setListIndex(f->txt_laporan, 0);
    boxes->push(ui::Answer::Ok);
    f->Command1->click();
    ASSERT_EQ(counters(lookup::Agama::Table, 0, 2), "1/0/1");
    // The scratch file goes: a detailed run cannot write its rows.
    ASSERT_TRUE(QFile::remove(sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn))));
    f->tchek->setEditText(QString());
    ui::setListIndex(f->txt_laporan, 1);
    boxes->push(ui::Answer::Ok);
    f->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_TRUE(boxes->boxes[1].text.startsWith("Laporan tidak dapat dibuat")) << boxes->boxes[1].text.toStdString();
    EXPECT_EQ(counters(lookup::Agama::Table, 0, 2), "1/0/1");
    EXPECT_EQ(forms::find<frm_laporan>(), nullptr);
}

// A detail row refused midway (a scratch table whose key field is too narrow) undoes the whole
// run: the earlier rows and counters stay.
TEST_F(Mark, RefusedDetailRowWritesNothing) {
    const QString prnPath = sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn));
    prn.reset();
    ASSERT_TRUE(QFile::remove(prnPath));
    db::TableLayout narrow = layouts::templatePenduduk();
    narrow.fields[0].width = 4;
    prn = db::Database::open(prnPath, true);
    prn->createTable(narrow);
    // The detail row of this program's earlier run.
    support::appendOwned(*resultgrid::detailRows(), *prn, QString::fromUtf8(TemplatePenduduk::Table),
                         {QStringLiteral("old")});
    auto* f = open();
    f->tchek->setEditText("m1");
    ui::setListIndex(f->txt_laporan, 0);
    boxes->push(ui::Answer::Ok);
    f->Command1->click();
    ASSERT_EQ(counters(lookup::Agama::Table, 0, 2), "1/0/1");
    ui::setListIndex(f->txt_laporan, 1);   // the unmarked in detail: keys 20007 and 20018 are too wide
    boxes->push(ui::Answer::Ok);
    f->tchek->setEditText(QString());
    f->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_TRUE(boxes->boxes[1].text.startsWith("Laporan tidak dapat dibuat")) << boxes->boxes[1].text.toStdString();
    EXPECT_EQ(counters(lookup::Agama::Table, 0, 2), "1/0/1");
    EXPECT_EQ(counters(lookup::Agama::Table, 2, 2), "0/0/0");
    const auto rows = prn->select(QString::fromUtf8(TemplatePenduduk::Table));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(db::asText(rows[0][0]), "old");
    EXPECT_EQ(forms::find<frm_laporan>(), nullptr);
}
