// The spreadsheet converter, started by the launcher "KE_Rukama.exe" in the program folder:
// adds the residents of a workbook to the register.
#include <QApplication>

#include "common/CompanionMain.h"
#include "platform/ui/Forms.h"
#include "tools/convert/frm_cekdt.h"
#include "platform/ui/OfficeStyle.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::installOfficeStyle();
    return companion::run(app, QStringLiteral("Konventer Rukama"),
                          [] { forms::get<convert::frm_cekdt>()->show(); });
}
