// The identity-card application form tool, started by the launcher "Blangkoktp.dll" in the
// program folder after the resident form wrote the identity-card block.
#include <QApplication>

#include "common/CompanionMain.h"
#include "platform/ui/Forms.h"
#include "tools/blangkoktp/frm_formatktp.h"
#include "platform/ui/OfficeStyle.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::installOfficeStyle();
    return companion::run(app, QStringLiteral("Blangkoktp"),
                          [] { forms::get<blangkoktp::frm_formatktp>()->show(); });
}
