/*
 * Surrounds a test with scripted dialogs and a recording launcher, starting and ending with no
 * registered forms.
 */
#include "platform/ui/FormTestScope.h"
#include "platform/ui/DamagedFiles.h"

#include "platform/sys/Launcher.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"

namespace ui {

namespace {
sys::RecordingLauncher& installRecordingLauncher() {
    auto owned = std::make_unique<sys::RecordingLauncher>();
    sys::RecordingLauncher& ref = *owned;
    sys::Launcher::install(std::move(owned));
    return ref;
}
}  // namespace

// The comma expression clears leftover forms before the scripted dialogs are installed.
FormTestScope::FormTestScope()
    : boxes((forms::unloadAll(), ScriptedDialogs::install())), launcher(installRecordingLauncher()) {
    ActiveForm::setFollowPlatform(false);
    forgetReportedDamage();
}

// Forms go first, while the test's dialogs and launcher are still installed.
FormTestScope::~FormTestScope() {
    forms::unloadAll();
    Dialogs::install(nullptr);
    sys::Launcher::install(nullptr);
}

}  // namespace ui
