// A form opened behind the password gate takes the keys once the gate admits, without a click,
// also on a desktop without a window manager (where nobody hands the keyboard back by itself):
// ctest runs these roads once more on a bare X server ("gate-without-window-manager").

#include "road_fixture.h"

#include "events/Frm_Kelahiran.h"

namespace {

using GateRoad = road::Road;

TEST_F(GateRoad, TheBirthFormTakesTheKeysAfterTheGate) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    shortcut(m, Qt::Key_F4);
    auto* f = forms::find<Frm_Kelahiran>();
    ASSERT_NE(f, nullptr) << "F4 opened no birth form";
    passGate("Lahir");
    ASSERT_TRUE(road::waitFor([f] { return QApplication::activeWindow() == f; }))
        << "the birth form is not the window the keyboard reaches";
    EXPECT_EQ(focused(), "txt_Induk");
    // No click: Enter takes the proposed number, the name is typed next.
    enter();
    enter(QStringLiteral("Ayu"));
    EXPECT_EQ(f->txt_nama->text(), "AYU");
    EXPECT_EQ(focused(), "txt_tempatlhr");
}

}  // namespace
