// The small forms of the register as the main window opens them, and the main window's state
// while they are open.
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/FormTestScope.h"
#include "platform/ui/Forms.h"
#include "register/Frm_Rubahfoto.h"
#include "register/Frm_SetingKK.h"
#include "register/Frm_rubahkerja.h"
#include "resb_fixture.h"
#include "shell/Menu_Utama.h"
#include "support/TempOffice.h"

#include <gtest/gtest.h>

namespace {

// The main window is shown before any small form opens, so each test can watch it being disabled
// and given back.
class SmallFormsMenuTest : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        setting = office->open(dbfile::Setting);
        resb::setSeting(*setting, Setingan::AwalanNIK, "320210");
        resb::setSeting(*setting, Setingan::PanjangNIK, 16);
        menu = forms::get<Menu_Utama>();
        menu->show();
    }
    ui::FormTestScope scope;
    db::DatabasePtr setting;
    Menu_Utama* menu = nullptr;
};

TEST_F(SmallFormsMenuTest, DefaultNikItemOpensTheDialogInItsMode) {
    menu->chooseItem("KTP_st");
    auto* f = forms::find<Frm_SetingKK>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->l_defa->text(), "Default KTP");
    EXPECT_EQ(f->Label1->text(), "Banyak Caracter NO.KTP");
    EXPECT_TRUE(f->Text1->isEnabled());
    EXPECT_EQ(f->txt_defa->text(), "320210");
    EXPECT_EQ(f->Text1->text(), "16");
    // The dialog holds the main window by disabling it; closing through Command4_Click has to
    // enable it again, or the program could no longer be used.
    EXPECT_FALSE(menu->isEnabled());
    f->Command4_Click();
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(SmallFormsMenuTest, PhotoFolderFormHoldsTheMainWindowWhileOpen) {
    menu->chooseItem("folpot");
    auto* f = forms::find<Frm_Rubahfoto>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(menu->isEnabled());
    // This form also minimizes the main window, so closing it has two things to undo: the disabled
    // state and the window state.
    EXPECT_EQ(menu->formState(), ui::WindowState::Minimized);
    f->Command4_Click();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(menu->formState(), ui::WindowState::Maximized);
}

TEST_F(SmallFormsMenuTest, BulkReplacementHoldsTheMainWindowWhileOpen) {
    // Opened directly, not through a menu item: the main window is still disabled, so the hold
    // comes with showing the form and does not depend on chooseItem.
    auto* f = forms::get<Frm_rubahkerja>();
    f->show();
    EXPECT_FALSE(menu->isEnabled());
    f->Command4_Click();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(menu->formState(), ui::WindowState::Maximized);
}

}  // namespace
