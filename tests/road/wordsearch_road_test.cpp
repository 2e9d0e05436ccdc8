// The word search on the road: F3 from the main window opens the resident form, "Mencari" the
// search window; a word typed, "Cari Kata" over every word of the names, and in the result
// browser the hit typed again and handed into the resident form with "Memasukkan ke".

#include "road_fixture.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/Timer.h"
#include "register/Frm_IsiPenduduk.h"
#include "views/Frm_Carikata.h"

namespace {

using road::Road;

using WordSearchRoad = Road;

TEST_F(WordSearchRoad, AWordFoundInsideANameIsTakenIntoTheResidentForm) {
    using namespace Penduduk;
    addResident("000004", "3202104101950005", "NUR SITIAH",
                {{NoKK, "3202000000000011"}, {UrutKK, "1"}, {PosisiDalamKK, 0}, {JenisKelamin, "P"},
                 {TempatLahir, "CIANJUR"}, {TanggalLahir, QDate(1995, 1, 1)}, {RT, "004"}, {RW, "002"},
                 {Dukuh, "CIKOLE"}, {Desa, "SUKAMAJU"}});
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    shortcut(m, Qt::Key_F3);   // "Pendudu&k"
    auto* f = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(f, nullptr) << "F3 opened no resident form";
    ASSERT_TRUE(road::waitFor([&] { return f->isVisible(); }));

    // "Mencari": the search window for the resident form.
    click(f->CAri);
    auto* cari = forms::find<Frm_cari>();
    ASSERT_NE(cari, nullptr) << "no search window";
    EXPECT_EQ(cari->l_index->text(), "Master Kependudukan");
    EXPECT_FALSE(f->isEnabled());
    if (cari->Combo1->currentText() != QLatin1String("Nama")) pick(cari->Combo1, QStringLiteral("Nama"));
    click(cari->Txt_cari);
    type(QStringLiteral("siti"));
    shot(cari, QStringLiteral("road_Frm_cari_word"));

    // "Cari Kata", every word of the name (not only the first): two hits.
    boxes->push(ui::Answer::No);
    click(cari->Command3);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Apakah ingin melihat kata depannya saja?");
    ui::flushDeletedForms();
    auto* b = forms::find<Frm_Carikata>();
    ASSERT_NE(b, nullptr) << "no result browser";
    ASSERT_TRUE(road::waitFor([&] { return b->isVisible(); }));
    EXPECT_EQ(b->l_index->text(), "Master Kependudukan");
    EXPECT_EQ(b->Masuk->text(), "Memasukkan ke \nMaster Kependudukan") << "captioned for its mode";
    EXPECT_EQ(b->DBGrid1->rowCount(), 2);
    EXPECT_TRUE(road::waitFor([b] { return QApplication::activeWindow() == b; })) << "the browser does not take the keys";
    shot(b, QStringLiteral("road_Frm_Carikata"));

    // The hit typed into the browser's own search box, then handed over.
    if (b->Combo1->currentText() != QLatin1String("Nama")) pick(b->Combo1, QStringLiteral("Nama"));
    click(b->Txt_cari);
    type(QStringLiteral("nur"));
    ASSERT_TRUE(b->hasCurrent());
    EXPECT_TRUE(road::waitFor([b] { return b->l_nama->text() == "NUR SITIAH"; })) << b->l_nama->text().toStdString();
    click(b->Masuk);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_Carikata>(), nullptr);
    EXPECT_EQ(forms::find<Frm_cari>(), nullptr);
    EXPECT_EQ(office->open(QString::fromUtf8(dbfile::Show))->count(QString::fromLatin1(TemplatePenduduk::Table)), 0)
        << "the browser leaves no hits behind";

    // The resident form shows the resident, usable again.
    ASSERT_TRUE(road::waitFor([&] { return f->isEnabled(); }));
    EXPECT_EQ(f->TXT_NAMA->text(), "NUR SITIAH");
    EXPECT_EQ(f->txt_Induk->text(), "000004");
    shot(f, QStringLiteral("road_Frm_IsiPenduduk_from_word"));
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

}  // namespace
