// The event list views as a family: opening and closing by the return flag, the searches, the
// detail panels, the grids bound by field name.
#include <QImage>

#include "views/Frm_lihatkelahiran.h"
#include "views/frm_lihatlahirmati.h"
#include "register/ResidentMenus.h"
#include "views_fixture.h"

namespace viewstest {
namespace {

namespace K = Kelahiran;

using ListView = ViewsTest;

TEST_F(ListView, BirthsOpenMinimisedMenuAndDefaultColumn) {
    addBirth({{K::NoInduk, "000001"}, {K::Nama, "ANDI"}});
    auto* v = openView<Frm_lihatkelahiran>("Frm_lihatkelahiran");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->caption(), "Tampilan Data Kelahiran");
    EXPECT_EQ(v->formState(), ui::WindowState::Maximized);
    EXPECT_EQ(menu()->formState(), ui::WindowState::Minimized);
    EXPECT_EQ(v->Combo1->count(), 4);
    EXPECT_EQ(v->Combo1->currentText(), "Nama");
    EXPECT_EQ(v->Combo2->currentText(), QString::number(Penduduk::Nama));
    EXPECT_EQ(v->navCaption->text(), "Data Kelahiran ");
    // 57 columns bound by name: the caption and what it shows.
    EXPECT_EQ(v->DBGrid1->model()->columnCount(), 57);
    EXPECT_EQ(v->DBGrid1->cellText(0, 5), "ANDI");
    EXPECT_EQ(v->DBGrid1->model()->headerData(56, Qt::Horizontal).toString(), "jam rekam");

    // The stillbirths view leaves the main window as it is.
    menu()->setFormState(ui::WindowState::Normal);
    auto* s = openView<frm_lihatlahirmati>("frm_lihatlahirmati");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DBGrid1->model()->columnCount(), 43);
    EXPECT_EQ(menu()->formState(), ui::WindowState::Normal);
    EXPECT_EQ(s->formState(), ui::WindowState::Normal);
    EXPECT_FALSE(s->Timer1->isEnabled());
    EXPECT_EQ(s->Command3, nullptr);
}

// Closing by the return flag, for the family (births) and the stillbirths view.
TEST_F(ListView, ClosingByReturnFlag) {
    struct Case {
        const char* view;
        const char* flag;
        ui::WindowState menuAfter;
        bool launcher;
    } cases[] = {
        {"Frm_lihatkelahiran", "", ui::WindowState::Maximized, false},
        {"Frm_lihatkelahiran", "pdk", ui::WindowState::Minimized, false},
        {"Frm_lihatkelahiran", "lapshow", ui::WindowState::Maximized, true},
        {"frm_lihatlahirmati", "", ui::WindowState::Maximized, false},
        {"frm_lihatlahirmati", "pdk", ui::WindowState::Maximized, false},
        {"frm_lihatlahirmati", "lapshow", ui::WindowState::Maximized, true},
    };
    menutargets::wire(QStringLiteral("frm_lapshow"), [] {
        return static_cast<ui::Form*>(forms::get<StandIn>());
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " / " + c.flag);
        menu()->setFormState(ui::WindowState::Minimized);
        auto* v = openView<views::EventList>(c.view, QString::fromUtf8(c.flag));
        ASSERT_NE(v, nullptr);
        v->Command4->click();
        ui::flushDeletedForms();
        EXPECT_EQ(menu()->formState(), c.menuAfter);
        StandIn* launcher = forms::find<StandIn>();
        EXPECT_EQ(launcher && launcher->isVisible(), c.launcher);
        forms::unload<StandIn>();
        ui::flushDeletedForms();
        // The next opening starts with an empty flag.
        auto* again = openView<views::EventList>(c.view);
        EXPECT_EQ(again->dt_cari->text(), "");
        again->unload();
        ui::flushDeletedForms();
    }
}

TEST_F(ListView, SearchAndFindNextWithTheQuestion) {
    addBirth({{K::NoInduk, "000001"}, {K::Nama, "ANDI"}});
    addBirth({{K::NoInduk, "000002"}, {K::Nama, "BUDI"}});
    addBirth({{K::NoInduk, "000003"}, {K::Nama, "CITRA"}});
    addBirth({{K::NoInduk, "000004"}, {K::Nama, "bunga"}});
    auto* v = openView<Frm_lihatkelahiran>("Frm_lihatkelahiran");
    typeSearch(v, QStringLiteral(" bu"));
    EXPECT_EQ(currentField(v, K::NoInduk), "000002");
    EXPECT_EQ(v->DBGrid1->currentRowIndex(), 1);

    // Yes goes on to "bunga"; No keeps it current.
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::No);
    v->LanJut();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].text, "Ingin lihat yang Nama dgn huruf depanBU\r\n pada data berikutnya");
    EXPECT_EQ(boxes->boxes[0].title, "Pertanyaan");
    EXPECT_EQ(boxes->boxes[0].buttons, int(ui::YesNo));
    EXPECT_EQ(currentField(v, K::NoInduk), "000004");
    // Yes at the last match runs past the end: no row, focus in the search box, no message.
    boxes->push(ui::Answer::Yes);
    v->LanJut();
    EXPECT_FALSE(v->hasCurrent());
    EXPECT_EQ(boxes->boxes.size(), 3u);

    // No match: no row current. A column without number compares field 0.
    typeSearch(v, QStringLiteral("zz"));
    EXPECT_FALSE(v->hasCurrent());
    ui::setListIndex(v->Combo1, ColInduk);
    v->Combo1_Click();
    typeSearch(v, QStringLiteral("00000"));
    EXPECT_EQ(currentField(v, K::NoInduk), "000001");
}

// The births panel: the detail rule with empty fields, the photo from fields 50 and 51.
TEST_F(ListView, BirthsDetailPanel) {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(office->path(QStringLiteral("bayi1.jpg")), "JPG"));
    addBirth({{K::NoInduk, "000001"}, {K::Nama, "ANDI"}, {K::JenisKelamin, "L"},
              {K::TanggalLahir, QDate(2025, 12, 31)}, {K::Agama, "ISLAM"},
              {K::NamaBapak, "BUDI"}, {K::NamaIbu, "SITI"}, {K::AnakKe, "2"},
              {K::HubunganPelapor, "AYAH"}, {K::Pelapor, "BUDI"},
              {K::FolderPhoto, office->programDir()}, {K::FilePhoto, "bayi1jpg"}});
    addBirth({{K::NoInduk, "000002"}, {K::Nama, "KOSONG"}});
    auto* v = openView<Frm_lihatkelahiran>("Frm_lihatkelahiran");
    v->Timer1->tick();
    EXPECT_EQ(v->l_nama->text(), "ANDI");
    EXPECT_EQ(v->l_kelamin->text(), "L");
    EXPECT_EQ(v->l_usia->text(), "1 Tahun");
    EXPECT_EQ(v->l_agama->text(), "ISLAM");
    EXPECT_EQ(v->l_ortu->text(), "BUDI + SITI");
    EXPECT_EQ(v->l_kerja->text(), "2");
    EXPECT_EQ(v->l_alamat->text(), "AYAH(BUDI)");
    EXPECT_TRUE(v->Image1->hasPicture());
    EXPECT_EQ(v->navCaption->text(), "000001");
    EXPECT_EQ(v->Command2->text(), "Nama depan \n\nselanjutnya");

    v->moveTo(1);
    v->Timer1->tick();
    EXPECT_EQ(v->l_nama->text(), "KOSONG");
    EXPECT_EQ(v->l_usia->text(), " Tahun");
    EXPECT_EQ(v->l_ortu->text(), " + ");
    EXPECT_EQ(v->l_alamat->text(), "()");
    EXPECT_EQ(v->l_agama->text(), "");
    EXPECT_FALSE(v->Image1->hasPicture());

    // No current row: the labels keep what they show and the photo is empty.
    v->moveAfterLast();
    v->Timer1->tick();
    EXPECT_EQ(v->l_nama->text(), "KOSONG");
    EXPECT_FALSE(v->Image1->hasPicture());
}

TEST_F(ListView, ResidentFormOpensTheViewWithItsFlag) {
    ASSERT_TRUE(menutargets::isWired(QStringLiteral("Frm_lihatkelahiran")));
    residentmenu::openEventView(QStringLiteral("Frm_lihatkelahiran"));
    auto* v = forms::find<Frm_lihatkelahiran>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->dt_cari->text(), "pdk");
}

}  // namespace
}  // namespace viewstest
