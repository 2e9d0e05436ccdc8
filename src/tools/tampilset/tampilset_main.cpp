// The main-menu title look tool, started by the launcher "Tampilset.dll" in the program folder
// from the system settings.
#include <QApplication>

#include "common/CompanionMain.h"
#include "platform/ui/Forms.h"
#include "tools/tampilset/Frm_setmenu1.h"
#include "platform/ui/OfficeStyle.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::installOfficeStyle();
    return companion::run(app, QStringLiteral("Tampilset"),
                          [] { forms::get<tampilset::Frm_setmenu1>()->show(); });
}
