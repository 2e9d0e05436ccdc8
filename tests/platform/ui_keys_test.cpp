// Key down, press and up handlers; a release reaches the box that has the focus when the key
// comes up, and acts only there when the key went down there.
#include "uitest_fixture.h"

#include "platform/ui/FormBuilder.h"
#include "platform/ui/Keys.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace uitest;

namespace {

struct TwoBoxes : ui::Form {
    TwoBoxes() {
        auto* layout = new QVBoxLayout(this);
        txt_A = new QLineEdit(this);
        txt_B = new QLineEdit(this);
        layout->addWidget(txt_A);
        layout->addWidget(txt_B);
    }
    QLineEdit* txt_A;
    QLineEdit* txt_B;
};

class KeysUiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        f = forms::get<TwoBoxes>();
        f->show();
        f->txt_A->setFocus();
        ASSERT_EQ(ui::keyTarget(), f->txt_A);
    }
    TwoBoxes* f = nullptr;
    QStringList log;
    void watchUp(QLineEdit* box, const QString& name) {
        ui::KeyHandlers::of(box)->onKeyUp([this, name](int& key, int) {
            log << QStringLiteral("%1.up %2").arg(name).arg(key);
        });
    }
};

TEST_F(KeysUiTest, AReleaseAfterAPressThatMovedTheFocusRunsNoHandlerOfTheNewBox) {
    ui::KeyHandlers::of(f->txt_A)->onKeyDown([this](int& key, int) {
        log << QStringLiteral("A.down %1").arg(key);
        if (key == Qt::Key_Return) f->txt_B->setFocus();
    });
    watchUp(f->txt_A, "A");
    watchUp(f->txt_B, "B");

    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(log, QStringList({QStringLiteral("A.down %1").arg(Qt::Key_Return)}));
    EXPECT_EQ(ui::keyTarget(), f->txt_B);
    // The next key goes down in B: B's handler takes it.
    log.clear();
    ui::sendKey(Qt::Key_K);
    EXPECT_EQ(log, QStringList({QStringLiteral("B.up %1").arg(Qt::Key_K)}));

    // The same through QTest: press to the focus, then release to the focus of that moment.
    log.clear();
    f->txt_A->setFocus();
    QTest::keyPress(ui::keyTarget(), Qt::Key_Enter);
    QTest::keyRelease(ui::keyTarget(), Qt::Key_Enter);
    EXPECT_EQ(log, QStringList({QStringLiteral("A.down %1").arg(Qt::Key_Enter),
                                QStringLiteral("A.up %1").arg(Qt::Key_Enter)}));
}

TEST_F(KeysUiTest, DownPressAndUpRunInOrderWithTheShiftState) {
    auto* h = ui::KeyHandlers::of(f->txt_A);
    EXPECT_EQ(ui::KeyHandlers::of(f->txt_A), h);   // one set of handlers per box
    h->onKeyDown([this](int& key, int shift) { log << QStringLiteral("down %1 %2").arg(key).arg(shift); })
        ->onKeyPress([this](QChar& ch) { log << QStringLiteral("press %1").arg(ch); })
        ->onKeyUp([this](int& key, int shift) { log << QStringLiteral("up %1 %2").arg(key).arg(shift); });
    ui::sendKey(Qt::Key_K, ui::ShiftKey);
    EXPECT_EQ(log, QStringList({QStringLiteral("down %1 1").arg(Qt::Key_K), "press K",
                                QStringLiteral("up %1 1").arg(Qt::Key_K)}));
    EXPECT_EQ(f->txt_A->text(), "K");
}

TEST_F(KeysUiTest, PressHandlerSwallowsOrReplacesTheCharacter) {
    ui::KeyHandlers::of(f->txt_A)->onKeyPress([](QChar& ch) {
        if (ch.isDigit()) ch = QChar(0);   // letters only
        else ch = ch.toUpper();
    });
    ui::typeText("ab1c");
    EXPECT_EQ(f->txt_A->text(), "ABC");
}

TEST_F(KeysUiTest, DownHandlerSettingTheKeyToZeroSwallowsIt) {
    int presses = 0;
    ui::KeyHandlers::of(f->txt_A)
        ->onKeyDown([](int& key, int) { if (key == Qt::Key_X) key = 0; })
        ->onKeyPress([&](QChar&) { ++presses; });
    ui::typeText("xyx");
    EXPECT_EQ(f->txt_A->text(), "y");
    EXPECT_EQ(presses, 1);
}

TEST_F(KeysUiTest, TabMovesTheFocusAndItsReleaseInTheNextBoxRunsNothing) {
    ui::KeyHandlers::of(f->txt_A)->onKeyDown([this](int& key, int) { log << QStringLiteral("A.down %1").arg(key); });
    watchUp(f->txt_A, "A");
    watchUp(f->txt_B, "B");
    ui::sendKey(Qt::Key_Tab);
    EXPECT_EQ(ui::keyTarget(), f->txt_B);
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
}

TEST_F(KeysUiTest, HandlersOfAnEditableComboBoxSeeItsKeys) {
    auto* combo = new QComboBox(f);
    combo->setEditable(true);
    combo->show();
    combo->setFocus();
    ASSERT_EQ(ui::keyTarget(), combo);
    ui::KeyHandlers::of(combo)->onKeyPress([](QChar& ch) { ch = ch.toUpper(); });
    ui::KeyHandlers::of(combo)->onKeyUp([this](int& key, int) { log << QStringLiteral("combo.up %1").arg(key); });
    ui::typeText("ok");
    EXPECT_EQ(combo->currentText(), "OK");
    EXPECT_EQ(log, QStringList({QStringLiteral("combo.up %1").arg(Qt::Key_O),
                                QStringLiteral("combo.up %1").arg(Qt::Key_K)}));
}

}  // namespace

namespace {

TEST_F(KeysUiTest, APreviewingFormSeesKeysBeforeItsControls) {
    ui::KeyHandlers::preview(f)
        ->onKeyDown([this](int& key, int) {
            log << QStringLiteral("form.down %1").arg(key);
            if (key == Qt::Key_F2) key = 0;   // the form's own key: the box never sees it
        })
        ->onKeyPress([this](QChar& ch) {
            log << QStringLiteral("form.press %1").arg(ch);
            ch = ch.toUpper();
        });
    ui::KeyHandlers::of(f->txt_A)
        ->onKeyDown([this](int& key, int) { log << QStringLiteral("A.down %1").arg(key); })
        ->onKeyPress([this](QChar& ch) { log << QStringLiteral("A.press %1").arg(ch); });
    EXPECT_EQ(ui::KeyHandlers::preview(f), ui::KeyHandlers::preview(f));

    ui::sendKey(Qt::Key_F2);
    ui::typeText("q");
    EXPECT_EQ(log, QStringList({QStringLiteral("form.down %1").arg(Qt::Key_F2),
                                QStringLiteral("form.down %1").arg(Qt::Key_Q), "form.press q",
                                QStringLiteral("A.down %1").arg(Qt::Key_Q), "A.press Q"}));
    EXPECT_EQ(f->txt_A->text(), "Q");

    // A key the box ignores travels up to the form: the preview still runs once.
    log.clear();
    ui::sendKey(Qt::Key_F5);
    ui::sendKey(Qt::Key_F5);
    EXPECT_EQ(log, QStringList({QStringLiteral("form.down %1").arg(Qt::Key_F5),
                                QStringLiteral("A.down %1").arg(Qt::Key_F5),
                                QStringLiteral("form.down %1").arg(Qt::Key_F5),
                                QStringLiteral("A.down %1").arg(Qt::Key_F5)}));
}

}  // namespace

namespace {

// A form with a box and two buttons, one made by the form builder and one plain.
struct BoxAndButtons : ui::Form {
    BoxAndButtons() {
        auto* layout = new QVBoxLayout(this);
        const ui::FormBuilder make(this);
        txt_A = make.line("txt_A");
        Simpan = make.button("Simpan", QStringLiteral("Simpan"));
        Batal = new QPushButton(QStringLiteral("Batal"), this);
        layout->addWidget(txt_A);
        layout->addWidget(Simpan);
        layout->addWidget(Batal);
    }
    QLineEdit* txt_A;
    QPushButton* Simpan;
    QPushButton* Batal;
};

class ButtonKeysTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        f = forms::get<BoxAndButtons>();
        f->show();
    }
    BoxAndButtons* f = nullptr;
};

// Enter and the keypad's Enter on a focused button press it, once per key.
TEST_F(ButtonKeysTest, EnterOnAFocusedButtonPressesIt) {
    for (QPushButton* b : {f->Simpan, f->Batal})
        for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            SCOPED_TRACE(b->objectName().toStdString() + " " + std::to_string(key));
            QSignalSpy clicked(b, &QPushButton::clicked);
            b->setFocus();
            ASSERT_EQ(ui::keyTarget(), b);
            ui::sendKey(key);
            EXPECT_EQ(clicked.count(), 1);
        }
}

// The Enter a box takes to move the focus to a button comes up in the button and presses nothing;
// a button's own key-down handler that swallows Enter keeps it from the button.
TEST_F(ButtonKeysTest, EnterThatMovedTheFocusOrWasSwallowedPressesNothing) {
    QSignalSpy clicked(f->Simpan, &QPushButton::clicked);
    ui::KeyHandlers::of(f->txt_A)->onKeyDown([this](int& key, int) {
        if (key == Qt::Key_Return) f->Simpan->setFocus();
    });
    f->txt_A->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(ui::keyTarget(), f->Simpan);
    EXPECT_EQ(clicked.count(), 0);

    ui::KeyHandlers::of(f->Simpan)->onKeyDown([](int& key, int) {
        if (key == Qt::Key_Return) key = 0;
    });
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 0);
    ui::sendKey(Qt::Key_Enter);
    EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
