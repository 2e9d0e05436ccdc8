// The tax payment program ("PBB"), started by the launcher "pbb.exe" in the office's program
// folder: its main window opens and shows the login in front of it.
#include <QApplication>

#include <memory>

#include "app/Wiring.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/AccessibilityGuard.h"
#include "platform/ui/OfficeStyle.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::installOfficeStyle();
    ui::installAccessibilityGuard();
    QApplication::setApplicationName(QStringLiteral("PBB"));
    QApplication::setApplicationDisplayName(QStringLiteral("PBB"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.4"));
    QApplication::setQuitOnLastWindowClosed(false);

    ui::Dialogs::install(std::make_unique<ui::QtDialogs>());
    sys::Clock::install(nullptr);
    sys::Launcher::install(nullptr);

    appwiring::startPbb();
    return app.exec();
}
