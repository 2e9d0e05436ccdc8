// Test entry: every test runs under a QApplication on the offscreen platform, with the program
// wired as it runs (app/Wiring.h) and scripted dialogs from its start (a fixture may install its
// own). A box that no test scripted or expected (ScriptedDialogs::expectUnanswered) fails the
// running test where it is shown, and so does a question that explains a button under a word
// none of its buttons shows. The road tests (RUKAMA_OWN_DISPLAY=1) run on a display of
// their own instead, their boxes real ones answered through its keyboard (RoadDialogs.h).
#include <QApplication>
#include <gtest/gtest.h>

#include "app/Wiring.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/ButtonWords.h"
#include "support/RoadDialogs.h"
#include "support/XSession.h"
#include "platform/ui/OfficeStyle.h"

namespace {

class ScriptedBoxesForEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { installTestDialogs(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        // Fixtures put the real dialogs back; none of them may stay for the next test.
        installTestDialogs();
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The road tests: a display of their own, keys and clicks through its X server.
    if (!xsession::startIfAsked(argc, argv)) return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::installOfficeStyle();
    appwiring::wireProgram();
    ::testing::InitGoogleTest(&argc, argv);
    ui::ScriptedDialogs::setUnexpectedReport([](const ui::ScriptedDialogs::Box& box) {
        ADD_FAILURE() << "unexpected box: " << ui::ScriptedDialogs::describe(box).toStdString();
    });
    // A question explains its buttons under the words they show.
    ui::ScriptedDialogs::setShownReport([](const ui::ScriptedDialogs::Box& box) {
        const QStringList words = support::buttonWordsNotShown(box);
        if (!words.isEmpty())
            ADD_FAILURE() << "a box explains buttons it does not show: " << words.join(", ").toStdString() << " in "
                          << ui::ScriptedDialogs::describe(box).toStdString();
    });
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScriptedBoxesForEveryTest);
    return RUN_ALL_TESTS();
}
