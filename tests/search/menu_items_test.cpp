// The main-window items that open the search windows: "&Cari Warga" and its toolbar button,
// the pop-up "Cari Data Warga" and "Cari Namanya &Warga ".
#include "register/frm_Caricepat.h"
#include "search_office.h"

namespace searchtest {
namespace {

// Chooses menu items by their keys and checks which search window appears, how its buttons are
// labelled and what happens to the menu window. Each test starts from shownMenu, which leaves the
// menu active and maximized, so a later minimized state can only come from the chosen item.
class MenuItems : public SearchOffice {
protected:
    Menu_Utama* shownMenu() {
        Menu_Utama* m = menuWithTerms();
        m->show();
        // No form is active before the menu is activated, so each pass starts alike.
        ui::ActiveForm::activate(nullptr);
        m->activate();
        m->setFormState(ui::WindowState::Maximized);
        return m;
    }
};

TEST_F(MenuItems, CariWargaMinimisesTheMenuAndMarksTheWindow) {
    for (bool toolbar : {false, true}) {
        Menu_Utama* m = shownMenu();
        if (toolbar)
            m->Toolbar1_ButtonClick(QStringLiteral("ca1"));
        else
            m->chooseItem(QStringLiteral("cw"));
        Frm_cari* f = forms::find<Frm_cari>();
        ASSERT_NE(f, nullptr) << toolbar;
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->Command4->text(), "Ke Menu");
        EXPECT_EQ(f->l_index->text(), "Lihat PerKK");
        EXPECT_EQ(m->formState(), ui::WindowState::Minimized);
        f->Command4->click();
        EXPECT_EQ(m->formState(), ui::WindowState::Maximized);
        // Completes the deferred deletion; otherwise the second pass could find the window of the
        // first.
        ui::flushDeletedForms();
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    }
}

TEST_F(MenuItems, PopUpItemShowsTheWindowOnly) {
    Menu_Utama* m = shownMenu();
    m->chooseItem(QStringLiteral("Pop10"));
    Frm_cari* f = forms::find<Frm_cari>();
    ASSERT_NE(f, nullptr);
    // Opened this way the button reads "Keluar", and the menu stays maximized.
    EXPECT_EQ(f->Command4->text(), "Keluar");
    EXPECT_EQ(m->formState(), ui::WindowState::Maximized);
}

TEST_F(MenuItems, QuickSearchItemShowsTheQuickSearch) {
    Menu_Utama* m = shownMenu();
    m->chooseItem(QStringLiteral("cw1"));
    frm_Caricepat* f = forms::find<frm_Caricepat>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->rowCount(), 0);
}

}  // namespace
}  // namespace searchtest
