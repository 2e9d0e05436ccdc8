// The roads of a departure as a person walks them, with mouse and keys only: out of the village
// with two followers (the main menu's "Kependudukan > Masukan Data > Pindah", the gate, the
// resident found with "Mencari", the date, reason and destination picked from their lists, the
// followers taken with "Pengikut", the save and its letter), and a move inside the village
// (the toolbar's "Pindah", the resident found by number and Enter, the new card asked for).
// Screens are kept when RUKAMA_SHOTS names a folder; under a display:
// QT_QPA_PLATFORM=xcb xvfb-run -a test-events.

#include "events/depart_fixture.h"

#include <QAction>
#include <QToolBar>
#include <QTest>

#include "family/Frm_RincianKK.h"
#include "register/Frm_cari.h"
#include "support/Road.h"

namespace {

using depart::Row;
using depart::at;
namespace P = Penduduk;

class DepartRoad : public depart::DepartForm {
protected:
    void SetUp() override {
        DepartForm::SetUp();
        auto st = office->open(QString::fromUtf8(dbfile::Settatik));
        st->remove(QString::fromUtf8(wilayah::Propinsi::Table), {});
        st->insert(QString::fromUtf8(wilayah::Propinsi::Table), {"32", "JAWA BARAT"});
        st->insert(QString::fromUtf8(wilayah::Propinsi::Table), {"33", "JAWA TENGAH"});
        list(lookup::Desa::Table, {{"SUKABUMICISAATSUKAMANAH", "SUKAMANAH", "SUKABUMICISAAT"},
                                   {"SUKABUMICISAATNANGGELENG", "NANGGELENG", "SUKABUMICISAAT"},
                                   {"SUKABUMICIREUNGHASSUKAMAJU", "SUKAMAJU", "SUKABUMICIREUNGHAS"}});
    }

    Menu_Utama* shownMenu() {
        Menu_Utama* m = mainMenu();
        m->resize(1280, 800);
        m->show();
        road::settle();
        return m;
    }

    // Gives the password at the gate the form put up.
    void passGate(const char* shotName) {
        auto* gate = forms::find<Frm_Pasword>();
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->l_index->text(), "Pindah");
        road::shot(gate, QString::fromUtf8(shotName));
        road::type(gate->txt_pasword, QStringLiteral("pend123"));
        road::enter();
        ui::flushDeletedForms();
        EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    }

    // Finds a resident in the picker by the start of the name and hands him over.
    void pickResident(const QString& name) {
        auto* c = forms::find<Frm_cari>();
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->isVisible());
        ASSERT_TRUE(road::pick(c->Combo1, QStringLiteral("Nama")));
        road::type(c->Txt_cari, name);
        ASSERT_TRUE(c->hasCurrent());
        EXPECT_EQ(c->dt_penduduk()->text(P::Nama), name);
        road::click(c->Masuk);
        ui::flushDeletedForms();
        EXPECT_EQ(forms::find<Frm_cari>(), nullptr);
    }

    static void tick() { road::settle(350); }
};

TEST_F(DepartRoad, AMotherLeavesTheVillageWithHerChildren) {
    Menu_Utama* m = shownMenu();
    ASSERT_TRUE(road::choose(m, {"pndk1", "mskdt_st", "pndk13"}));
    Frm_pindah* f = forms::find<Frm_pindah>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->isEnabled());
    passGate("road-depart-1-gate");
    ASSERT_TRUE(f->isEnabled());

    // "Mencari": the picker in mode "Pindah"; the resident chosen by name.
    road::click(f->CAri);
    pickResident(QStringLiteral("SITI ISTRI"));
    EXPECT_EQ(f->txt_Induk->text(), "000011");
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI ISTRI");
    EXPECT_TRUE(f->hasFoundResident());

    // The date, the reason and the destination, each level picked from the list above it.
    road::click(f->txt_tglpindah);
    road::date(QStringLiteral("28022026"));
    road::enter();
    EXPECT_EQ(f->txt_tglpindah->value(), QDate(2026, 2, 28));
    EXPECT_EQ(road::focus(), f->txt_sebab);
    ASSERT_TRUE(road::pick(f->txt_sebab, QStringLiteral("KELUARGA")));
    ASSERT_TRUE(road::pick(f->t_prop7, QStringLiteral("JAWA BARAT")));
    ASSERT_TRUE(road::pick(f->t_kab7, QStringLiteral("SUKABUMI")));
    ASSERT_TRUE(road::pick(f->t_kec7, QStringLiteral("CISAAT")));
    ASSERT_TRUE(road::pick(f->t_desa7, QStringLiteral("SUKAMANAH")));
    ASSERT_TRUE(road::pick(f->t_dukuh7, QStringLiteral("PASIR")));
    road::enter();
    EXPECT_EQ(road::focus(), f->t_rt7);
    road::keys(QStringLiteral("002"));
    road::enter();
    road::keys(QStringLiteral("004"));
    road::enter();
    EXPECT_EQ(road::focus(), f->t_al7);
    road::keys(QStringLiteral("Jl. Mawar 5"));
    tick();
    EXPECT_EQ(f->txt_tujuan->text(),
              "Jl. Mawar 5 Dukuh PASIR 002/004 Ds.SUKAMANAH Kec. CISAAT Kab. SUKABUMI JAWA BARAT Indonesia");
    road::enter();
    EXPECT_EQ(road::focus(), f->Command1);

    // Two children of her card follow: "Pengikut" and the picker, twice.
    for (const char* child : {"ANAK SATU", "ANAK DUA"}) {
        road::click(f->Command1);
        pickResident(QString::fromUtf8(child));
    }
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), 2);
    tick();
    road::shot(f, "road-depart-2-filled");

    // The save, and the letter.
    ASSERT_TRUE(f->Simpan->isEnabled());
    road::click(f->Simpan);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_pindah>(), nullptr);
    EXPECT_TRUE(m->isEnabled());

    const auto gone = rows(Pindah::Table);
    ASSERT_EQ(gone.size(), 3u);
    QStringList who;
    for (const Row& r : gone) {
        who << at(r, P::Nama);
        EXPECT_EQ(at(r, Pindah::NoSuratPindah), "474.2/42/512.71/2026");
        EXPECT_EQ(r[Pindah::TglPindah].toDate(), QDate(2026, 2, 28));
        EXPECT_EQ(at(r, Pindah::AlasanPindah), "KELUARGA");
        EXPECT_EQ(db::asInteger(r[Pindah::TingkatPindah]), TingkatPindah::AntarKecamatan);
    }
    EXPECT_EQ(who, QStringList({"SITI ISTRI", "ANAK SATU", "ANAK DUA"}));
    QStringList staying;
    for (const Row& r : rows()) staying << at(r, P::Nama);
    EXPECT_EQ(staying, QStringList({"BUDI KEPALA", "TETANGGA"}));
    EXPECT_EQ(counter(JenisSurat::Pindah), 42);
    ASSERT_EQ(documentsOpened().size(), 1);
    const QString letter = letterText();
    EXPECT_TRUE(letter.contains("474.2/42/512.71/2026"));
    EXPECT_TRUE(letter.contains("SITI ISTRI"));
    EXPECT_TRUE(letter.contains("ANAK DUA"));
}

TEST_F(DepartRoad, ANeighbourMovesToAnotherCardInsideTheVillage) {
    Menu_Utama* m = shownMenu();
    // The toolbar's "Pindah" this time.
    QAction* button = m->toolbarButton(1, QStringLiteral("Pindah_st"));
    ASSERT_NE(button, nullptr);
    QToolBar* bar = m->toolbar(1);
    road::click(bar->widgetForAction(button));
    Frm_pindah* f = forms::find<Frm_pindah>();
    ASSERT_NE(f, nullptr);
    passGate("road-depart-3-gate");

    // The register number typed without its zeros, and Enter.
    road::type(f->txt_Induk, QStringLiteral("20"));
    road::enter();
    EXPECT_EQ(f->txt_Induk->text(), "000020");
    EXPECT_EQ(f->TXT_NAMA->text(), "TETANGGA");

    ASSERT_TRUE(road::pick(f->txt_sebab, QStringLiteral("KELUARGA")));
    ASSERT_TRUE(road::pick(f->t_prop7, QStringLiteral("JAWA BARAT")));
    ASSERT_TRUE(road::pick(f->t_kab7, QStringLiteral("SUKABUMI")));
    ASSERT_TRUE(road::pick(f->t_kec7, QStringLiteral("CIREUNGHAS")));
    ASSERT_TRUE(road::pick(f->t_desa7, QStringLiteral("SUKAMAJU")));
    ASSERT_TRUE(road::pick(f->t_dukuh7, QStringLiteral("KRAJAN")));
    road::type(f->t_rt7, QStringLiteral("005"));
    road::type(f->t_al7, QStringLiteral("Gg. Baru 7"));
    tick();
    road::shot(f, "road-depart-4-inside");

    // The card he moves to is asked for; then the reminder, the letter and the old card.
    boxes->pushText(depart::KK);
    ASSERT_TRUE(f->Simpan->isEnabled());
    road::click(f->Simpan);
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[0].title, "KK Tujuan");
    EXPECT_EQ(boxes->boxes[1].title, "Pemberitahuan...!");
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_pindah>(), nullptr);

    EXPECT_TRUE(rows(Pindah::Table).empty());
    bool seen = false;
    for (const Row& r : rows()) {
        if (at(r, P::NoInduk) != "000020") continue;
        seen = true;
        EXPECT_EQ(at(r, P::NoKK), depart::KK);
        EXPECT_EQ(at(r, P::UrutKK), "5");
        EXPECT_EQ(at(r, P::Alamat), "Gg. Baru 7");
        EXPECT_EQ(at(r, P::RT), "005");
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(documentsOpened().size(), 1);
    auto* kk = forms::find<Frm_RincianKK>();
    ASSERT_NE(kk, nullptr);
    EXPECT_TRUE(kk->isVisible());
    EXPECT_EQ(kk->l_inde->text(), depart::KKLain);
    road::shot(kk, "road-depart-5-old-card");
}

// The head leaves with every member of his card: nobody remains to head it, so no new head is
// asked for and no card view opens.
TEST_F(DepartRoad, AWholeFamilyLeavesTheVillage) {
    Menu_Utama* m = shownMenu();
    ASSERT_TRUE(road::choose(m, {"pndk1", "mskdt_st", "pndk13"}));
    Frm_pindah* f = forms::find<Frm_pindah>();
    ASSERT_NE(f, nullptr);
    passGate("road-depart-6-gate");

    road::click(f->CAri);
    pickResident(QStringLiteral("BUDI KEPALA"));
    EXPECT_EQ(f->TXT_NAMA->text(), "BUDI KEPALA");
    road::click(f->txt_tglpindah);
    road::date(QStringLiteral("27022026"));
    road::enter();
    ASSERT_TRUE(road::pick(f->txt_sebab, QStringLiteral("PEKERJAAN")));
    ASSERT_TRUE(road::pick(f->t_prop7, QStringLiteral("JAWA TENGAH")));
    road::type(f->t_al7, QStringLiteral("Jl. Kenanga 9"));
    for (const char* member : {"SITI ISTRI", "ANAK SATU", "ANAK DUA"}) {
        road::click(f->Command1);
        pickResident(QString::fromUtf8(member));
    }
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), 3);
    tick();
    road::shot(f, "road-depart-7-whole-family");

    ASSERT_TRUE(f->Simpan->isEnabled());
    road::click(f->Simpan);
    ui::flushDeletedForms();
    EXPECT_TRUE(boxes->boxes.empty()) << "a card left empty asks for no new head: " << boxes->describe().toStdString();
    EXPECT_EQ(forms::find<Frm_pindah>(), nullptr);
    EXPECT_EQ(forms::find<Frm_RincianKK>(), nullptr) << "no card view for a card nobody remains in";
    EXPECT_TRUE(m->isEnabled());

    QStringList who;
    for (const Row& r : rows(Pindah::Table)) {
        who << at(r, P::Nama);
        EXPECT_EQ(at(r, Pindah::AlasanPindah), "PEKERJAAN");
    }
    EXPECT_EQ(who, QStringList({"BUDI KEPALA", "SITI ISTRI", "ANAK SATU", "ANAK DUA"}));
    QStringList staying;
    for (const Row& r : rows()) staying << at(r, P::Nama);
    EXPECT_EQ(staying, QStringList({"TETANGGA"}));
    EXPECT_EQ(documentsOpened().size(), 1);
}

}  // namespace
