#pragma once
// What every form test puts around itself, as one object (a member of the test fixture):
//   - scripted message / input boxes and choosers (boxes), answering from their queue;
//   - a recording launcher (launcher): programs, documents and the end of the program are
//     recorded, nothing is started;
//   - activation only by what the code does (no window-system activations);
// and, when it goes: every form destroyed without closing handlers, the "program ended" flag
// cleared, the real dialogs and launcher back.
//
//   class Frm_cariTest : public ::testing::Test {
//   protected:
//       ui::FormTestScope scope;
//   };
//   ... scope.boxes.push(ui::Answer::Yes); ... EXPECT_TRUE(scope.launcher.ended());

namespace sys {
class RecordingLauncher;
}

namespace ui {

class ScriptedDialogs;

class FormTestScope {
public:
    FormTestScope();
    ~FormTestScope();
    FormTestScope(const FormTestScope&) = delete;
    FormTestScope& operator=(const FormTestScope&) = delete;

    ScriptedDialogs& boxes;
    sys::RecordingLauncher& launcher;
};

}  // namespace ui
