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

// A wrong password refused: the gate keeps it, selected, so the password typed next (the keyboard
// is back in the box, no click) replaces it and admits, as the clerk who cannot read the masked
// text expects.
TEST_F(GateRoad, APasswordTypedAfterARefusalReplacesTheWrongOne) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    shortcut(m, Qt::Key_F4);
    auto* f = forms::find<Frm_Kelahiran>();
    ASSERT_NE(f, nullptr) << "F4 opened no birth form";
    QPointer<Frm_Pasword> gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(road::waitFor([gate] { return QApplication::activeWindow() == gate; }));
    click(gate->txt_pasword);
    boxes->push(ui::Answer::Ok);   // "Pengisian kata kunci salah tuh"
    enter(QStringLiteral("salah"));
    EXPECT_EQ(boxes->last().text, "Pengisian kata kunci salah tuh");
    ASSERT_TRUE(road::waitFor([gate] { return QApplication::activeWindow() == gate; }));
    EXPECT_EQ(focused(), "txt_pasword");
    EXPECT_EQ(gate->txt_pasword->text(), "salah") << "the typed text stays";
    enter(QString::fromUtf8(TempOffice::Password));
    ui::flushDeletedForms();
    EXPECT_TRUE(gate.isNull()) << "the password typed after the refusal was added to the wrong one";
    EXPECT_TRUE(road::waitFor([f] { return QApplication::activeWindow() == f; }));
}

}  // namespace
