// The main program: started with the office's program folder as its current folder. It opens
// with the start-up splash, which leads to the login and from there to the main menu.
#include <QApplication>
#include <QIcon>

#include <memory>

#include "app/Wiring.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/frmSplash.h"
#include "platform/ui/AccessibilityGuard.h"
#include "platform/ui/OfficeStyle.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::installOfficeStyle();
    ui::installAccessibilityGuard();
    QApplication::setApplicationName(QStringLiteral("Rukama"));
    QApplication::setApplicationDisplayName(QStringLiteral("Rukama"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.4"));
    // Windows close one by one as forms unload; the program ends only when a form says so.
    QApplication::setQuitOnLastWindowClosed(false);

    // The real services: message boxes on screen, the machine's clock, real program starts.
    ui::Dialogs::install(std::make_unique<ui::QtDialogs>());
    sys::Clock::install(nullptr);
    sys::Launcher::install(nullptr);

    // "--pesan TEXT": only shows the message and ends; the launcher of a companion program
    // that is not installed uses it to tell the user.
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--pesan")) {
        ui::msgBox(args.at(2), ui::Critical, QStringLiteral("Rukama"));
        return 127;
    }

    appwiring::wireProgram();
    forms::get<frmSplash>()->show();
    return app.exec();
}
