#include "common/CompanionMain.h"

#include <QApplication>

#include <memory>

#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/AccessibilityGuard.h"
#include "platform/ui/Dialogs.h"

namespace companion {

int run(QApplication& app, const QString& title, const std::function<void()>& start) {
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    // A tool ends through ui::endProgram() (its start form closing, or the end of its run), not
    // because one form closed before the next one shows.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installAccessibilityGuard();
    ui::Dialogs::install(std::make_unique<ui::QtDialogs>());
    sys::Clock::install(nullptr);
    sys::Launcher::install(nullptr);
    start();
    return app.exec();
}

}  // namespace companion
