// The region-terms and region-list tool, started by the launcher "Wilset.dll" in the program
// folder at the end of an update; it starts the main program when it is done.
#include <QApplication>

#include "common/CompanionMain.h"
#include "platform/ui/Forms.h"
#include "tools/wilset/frm_UbahIstilah.h"
#include "platform/ui/OfficeStyle.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::installOfficeStyle();
    return companion::run(app, QStringLiteral("Wilset"),
                          [] { forms::get<wilset::frm_UbahIstilah>()->show(); });
}
