// The backup-deletion tool, started by the launcher "hapus.dll" in the program folder from the
// main menu and its toolbar.
#include <QApplication>

#include "common/CompanionMain.h"
#include "platform/ui/Forms.h"
#include "tools/hapus/Form1.h"
#include "platform/ui/OfficeStyle.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::installOfficeStyle();
    return companion::run(app, QStringLiteral("Hapus Backup Rukama"),
                          [] { forms::get<hapus::Form1>()->show(); });
}
