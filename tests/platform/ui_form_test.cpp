// Forms: loading, activation, callers, unloading, the registry, ending the program.
#include "uitest_fixture.h"

#include "platform/ui/Timer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace uitest;
using ui::ActiveForm;

namespace {

class FormUiTest : public UiTest {};

// A form whose load fills a box; a caller may overwrite it before showing.
struct FilledForm : ui::Form {
    FilledForm() { txt_Nama = new QLineEdit(this); }
    QLineEdit* txt_Nama;
    int loads = 0;
    void Form_Load() override {
        ++loads;
        txt_Nama->setText("bawaan");
    }
};

struct TimerForm : ui::Form {
    TimerForm() { Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150); }
    ui::Timer* Timer1;
    int ticks = 0;
    void Timer1_Timer() { ++ticks; }
};

TEST_F(FormUiTest, FirstShowingActivatesOnceAndShowingAgainDoesNot) {
    FormA* a = forms::get<FormA>();
    EXPECT_EQ(a->loads, 1);
    EXPECT_EQ(a->activates, 0);   // loaded, not yet shown
    a->show();
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(a->isActiveForm());
    EXPECT_EQ(a->activates, 1);
    a->show();
    a->activate();
    EXPECT_EQ(a->activates, 1);
    EXPECT_EQ(a->loads, 1);
}

TEST_F(FormUiTest, ReturnFromAnotherFormActivatesTheCallerAgain) {
    FormA* a = forms::get<FormA>();
    a->show();
    FormB* b = forms::get<FormB>();
    b->showFrom(a);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_EQ(b->caller(), a);
    EXPECT_TRUE(b->isActiveForm());
    EXPECT_EQ(a->deactivates, 1);

    b->returnToCaller();
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(a->isActiveForm());
    EXPECT_EQ(a->activates, 2);
    EXPECT_EQ(b->caller(), nullptr);
    EXPECT_TRUE(b->unload());
    EXPECT_EQ(a->activates, 2);   // a is already the active form
    EXPECT_EQ(events(), QStringList({"A.Load", "A.Activate", "B.Load", "A.Deactivate", "B.Activate",
                                     "B.Deactivate", "A.Activate", "B.QueryUnload", "B.Unload"}));
}

TEST_F(FormUiTest, UnloadingAFormShownFromACallerReenablesAndActivatesIt) {
    FormA* a = forms::get<FormA>();
    a->show();
    FormB* b = forms::get<FormB>();
    b->showFrom(a);
    ASSERT_FALSE(a->isEnabled());
    EXPECT_TRUE(b->unload());
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(a->isActiveForm());
    EXPECT_EQ(a->activates, 2);
}

TEST_F(FormUiTest, MessageAndInputBoxesDoNotActivateTheFormAgain) {
    FormA* a = forms::get<FormA>();
    // A form that asks at activation, as several do.
    a->onActivate = [] { ui::msgBox("Data belum lengkap", ui::OK | ui::Exclamation, "Perhatian"); };
    a->show();
    EXPECT_EQ(a->activates, 1);
    boxes->push(ui::Answer::Yes);
    boxes->pushText("5");
    EXPECT_EQ(ui::msgBox("Simpan?", ui::YesNo | ui::Question), ui::Answer::Yes);
    EXPECT_EQ(ui::inputBox("Jumlah"), "5");
    EXPECT_EQ(a->activates, 1);
    EXPECT_EQ(boxes->boxes.size(), 3u);
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();

    // On a desktop the window system re-activates the form when a box closes: not a new
    // activation of the program's active form.
    ActiveForm::setFollowPlatform(true);
    QEvent activateEvent(QEvent::WindowActivate);
    QCoreApplication::sendEvent(a, &activateEvent);
    QCoreApplication::processEvents();
    EXPECT_EQ(a->activates, 1);
}

TEST_F(FormUiTest, HidingTheActiveFormActivatesTheMostRecentUsableForm) {
    FormA* a = forms::get<FormA>();
    FormB* b = forms::get<FormB>();
    FormC* c = forms::get<FormC>();
    a->show();
    b->show();
    c->show();
    c->hide();
    EXPECT_TRUE(b->isActiveForm());
    EXPECT_EQ(b->activates, 2);
    EXPECT_EQ(a->activates, 1);
    b->unload();
    EXPECT_TRUE(a->isActiveForm());
    EXPECT_EQ(a->activates, 2);

    // A disabled form cannot become active: with only it left, no form is active.
    c->showFrom(a);
    c->hide();
    EXPECT_EQ(ActiveForm::current(), nullptr);
    EXPECT_EQ(a->activates, 2);
    // Hiding a form that is not the active one changes nothing.
    c->returnToCaller();
    EXPECT_EQ(a->activates, 3);
    c->show();
    a->hide();
    EXPECT_TRUE(c->isActiveForm());
}

// A key that reaches a form waiting disabled behind another (the window system gave its window
// the keyboard for a moment) goes to the box in front, where the user types.
TEST_F(FormUiTest, KeysThatReachAWaitingFormGoToTheFormInFront) {
    FormA* waiting = forms::get<FormA>();
    FilledForm* front = forms::get<FilledForm>();
    waiting->show();
    waiting->setEnabled(false);
    front->show();
    front->txt_Nama->clear();
    front->txt_Nama->setFocus();
    ASSERT_TRUE(front->isActiveForm());
    ASSERT_NE(waiting->windowHandle(), nullptr);
    for (char c : {'R', 'a'}) QTest::keyClick(waiting->windowHandle(), c);
    EXPECT_EQ(front->txt_Nama->text(), "Ra");
    // Keys of an enabled form stay with it.
    waiting->setEnabled(true);
    auto* own = new QLineEdit(waiting);
    own->show();
    own->setFocus();
    QTest::keyClick(waiting->windowHandle(), 'x');
    EXPECT_EQ(front->txt_Nama->text(), "Ra");
}

TEST_F(FormUiTest, ActivatingAnotherVisibleFormSwitchesTheActiveForm) {
    FormA* a = forms::get<FormA>();
    FormB* b = forms::get<FormB>();
    a->show();
    b->show();
    a->activate();
    EXPECT_TRUE(a->isActiveForm());
    EXPECT_EQ(a->activates, 2);
    EXPECT_EQ(b->deactivates, 1);
    b->setEnabled(false);
    b->activate();   // a disabled form is not activated
    EXPECT_TRUE(a->isActiveForm());
}

TEST_F(FormUiTest, RegistryKeepsOneInstanceAndMakesAFreshOneAfterUnload) {
    EXPECT_EQ(forms::find<FormA>(), nullptr);
    FormA* a = forms::get<FormA>();
    EXPECT_EQ(forms::get<FormA>(), a);
    EXPECT_EQ(forms::find<FormA>(), a);
    EXPECT_EQ(forms::find<FormB>(), nullptr);
    a->cancelUnload = 7;   // state of this instance only
    a->cancelUnload = 0;
    a->activates = 42;
    QPointer<FormA> old(a);

    EXPECT_TRUE(forms::unload<FormA>());
    EXPECT_EQ(forms::find<FormA>(), nullptr);
    EXPECT_FALSE(forms::unload<FormA>());   // nothing to unload
    ui::flushDeletedForms();
    EXPECT_TRUE(old.isNull());

    FormA* fresh = forms::get<FormA>();
    EXPECT_EQ(fresh->activates, 0);
    EXPECT_EQ(fresh->loads, 1);
    EXPECT_EQ(forms::all(), std::vector<ui::Form*>{fresh});
}

TEST_F(FormUiTest, LoadRunsAtCreationSoACallerCanFillTheFormBeforeShowingIt) {
    FilledForm* f = forms::get<FilledForm>();
    EXPECT_EQ(f->txt_Nama->text(), "bawaan");
    f->txt_Nama->setText("Suparman");
    f->show();
    EXPECT_EQ(f->txt_Nama->text(), "Suparman");
    EXPECT_EQ(f->loads, 1);

    // A form made directly loads at its first showing.
    auto* direct = new FilledForm;
    EXPECT_EQ(direct->loads, 0);
    direct->show();
    EXPECT_EQ(direct->loads, 1);
    delete direct;
}

TEST_F(FormUiTest, ClosingHandlersCanCancelTheUnload) {
    FormA* a = forms::get<FormA>();
    a->show();
    a->cancelQuery = 1;
    EXPECT_FALSE(a->unload());
    EXPECT_EQ(a->unloads, 0);   // cancelled in QueryUnload: Unload does not run
    a->cancelQuery = 0;
    a->cancelUnload = 1;
    EXPECT_FALSE(a->unload());
    EXPECT_EQ(forms::find<FormA>(), a);
    EXPECT_TRUE(a->isVisible());

    // The window's close button unloads with its own mode, and can be cancelled too.
    EXPECT_FALSE(a->close());
    EXPECT_EQ(a->lastMode, ui::UnloadMode::ControlMenu);
    EXPECT_TRUE(a->isVisible());
    a->cancelUnload = 0;
    EXPECT_TRUE(a->close());
    EXPECT_EQ(forms::find<FormA>(), nullptr);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(ActiveForm::current(), nullptr);
}

TEST_F(FormUiTest, EndingTheProgramIsRecordedAndSkipsEveryClosingHandler) {
    FormA* a = forms::get<FormA>();
    FormB* b = forms::get<FormB>();
    a->show();
    b->show();
    b->cancelUnload = 1;   // would refuse an ordinary unload
    ui::endProgram(3);
    ASSERT_TRUE(launcher->ended());
    EXPECT_EQ(launcher->starts.back().code, 3);
    EXPECT_TRUE(ui::programEnded());
    EXPECT_TRUE(b->unload());
    EXPECT_TRUE(a->close());
    EXPECT_EQ(a->queryUnloads + a->unloads + b->queryUnloads + b->unloads, 0);
    EXPECT_TRUE(forms::all().empty());
}

TEST_F(FormUiTest, TimerTicksCallTheHandlerAndStopAtUnload) {
    TimerForm* f = forms::get<TimerForm>();
    ui::Timer* t = f->Timer1;
    EXPECT_TRUE(t->isRunning());
    t->tick();
    EXPECT_EQ(f->ticks, 1);
    t->setInterval(0);   // no interval: not ticking even though enabled
    EXPECT_TRUE(t->isEnabled());
    EXPECT_FALSE(t->isRunning());
    t->setInterval(100);
    EXPECT_TRUE(t->isRunning());
    t->setEnabled(false);
    EXPECT_FALSE(t->isRunning());
    t->setEnabled(true);
    ASSERT_EQ(f->timers().size(), 1);
    QPointer<ui::Timer> guard(t);
    f->unload();
    ASSERT_FALSE(guard.isNull());   // deleted later, with its form
    EXPECT_FALSE(t->isRunning());
}

TEST_F(FormUiTest, WindowStateOpacityAndSeeThroughColourReadBack) {
    FormA* a = forms::get<FormA>();
    a->setCaption("Data Penduduk");
    EXPECT_EQ(a->caption(), "Data Penduduk");
    EXPECT_EQ(a->windowTitle(), "Data Penduduk");
    a->show();
    EXPECT_EQ(a->formState(), ui::WindowState::Normal);
    a->setFormState(ui::WindowState::Maximized);
    EXPECT_EQ(a->formState(), ui::WindowState::Maximized);
    a->setFormState(ui::WindowState::Minimized);
    EXPECT_EQ(a->formState(), ui::WindowState::Minimized);
    a->setFormState(ui::WindowState::Normal);
    EXPECT_EQ(a->formState(), ui::WindowState::Normal);

    EXPECT_DOUBLE_EQ(a->opacity(), 1.0);
    a->setOpacity(200 / 255.0);
    EXPECT_NEAR(a->opacity(), 200 / 255.0, 1e-9);
    a->setOpacity(3.0);
    EXPECT_DOUBLE_EQ(a->opacity(), 1.0);
    EXPECT_FALSE(a->seeThroughColor().isValid());
    a->setSeeThroughColor(QColor(255, 0, 255));
    EXPECT_EQ(a->seeThroughColor(), QColor(255, 0, 255));
    EXPECT_TRUE(a->testAttribute(Qt::WA_TranslucentBackground));
    a->setSeeThroughColor(QColor());
    EXPECT_FALSE(a->testAttribute(Qt::WA_TranslucentBackground));
}

}  // namespace

namespace {

TEST(FormTestScopeUi, LeavesNoFormAndPutsTheRealServicesBack) {
    {
        ui::FormTestScope scope;
        forms::get<FormA>()->show();
        ui::endProgram(1);
        EXPECT_TRUE(scope.launcher.ended());
        EXPECT_EQ(&ui::Dialogs::instance(), &scope.boxes);
    }
    EXPECT_EQ(forms::find<FormA>(), nullptr);
    EXPECT_EQ(ui::ActiveForm::current(), nullptr);
    EXPECT_FALSE(ui::programEnded());
    EXPECT_NE(dynamic_cast<ui::QtDialogs*>(&ui::Dialogs::instance()), nullptr);
    EXPECT_EQ(dynamic_cast<sys::RecordingLauncher*>(&sys::Launcher::instance()), nullptr);
}

}  // namespace

namespace {

// A box filled by the program shows its text from the beginning; the keys, coming to the box,
// find the cursor after the text (a NIK typed after its prefix); the clerk's own typing keeps
// his cursor; a click puts it where it was clicked.
TEST_F(FormUiTest, ABoxFilledByTheProgramShowsItsTextFromTheBeginning) {
    FilledForm* f = forms::get<FilledForm>();
    auto* other = new QLineEdit(f);
    f->txt_Nama->setFixedWidth(60);
    const QString longName = QStringLiteral("AMAJU KIDUL WETAN SEBERANG");
    f->txt_Nama->setText(longName);   // before the form is first shown
    f->show();
    other->setFocus();
    const auto cursorX = [&] {
        f->txt_Nama->grab();   // the box scrolls its text as it paints
        return f->txt_Nama->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    EXPECT_EQ(f->txt_Nama->cursorPosition(), 0);
    EXPECT_LT(cursorX(), 10) << "the beginning in sight";
    f->txt_Nama->setText(QStringLiteral("JHANRATU SELATAN"));   // shown by a look-up
    EXPECT_EQ(f->txt_Nama->cursorPosition(), 0);
    // The keys come to the box: the cursor after the text, typing goes on after it.
    f->txt_Nama->setText(QStringLiteral("320210"));
    f->txt_Nama->setFocus();
    QTest::keyClicks(f->txt_Nama, QStringLiteral("15"));
    EXPECT_EQ(f->txt_Nama->text(), "32021015");
    // Typing into a box the keys do not stand in (as a test hands keys over) keeps its order.
    other->setFocus();
    f->txt_Nama->clear();
    QTest::keyClicks(f->txt_Nama, QStringLiteral("abc"));
    EXPECT_EQ(f->txt_Nama->text(), "abc");
    f->unload();
}

}  // namespace
