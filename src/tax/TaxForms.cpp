/*
 * Turns failures caught by the tax forms into one critical message box each, and gives the focus
 * to a box that can take it.
 */
#include "tax/TaxForms.h"

#include "platform/db/Database.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"

#include <QWidget>

namespace taxforms {

void reportFailure(const std::exception& e, bool writing, const QString& unsure) {
    // True means the damaged file has already been told, so returning here keeps a second box from
    // following.
    if (ui::reportIfDamaged(e)) return;
    ui::msgBox(db::failureText({writing ? QStringLiteral("Data pajak tidak tersimpan: ")
                                        : QStringLiteral("Data pajak tidak dapat dibaca: "),
                                {}, unsure},
                               e),
               ui::OKOnly | ui::Critical);
}

void reportDeleteFailure(const std::exception& e) {
    if (ui::reportIfDamaged(e)) return;
    ui::msgBox(db::failureText({QStringLiteral("Data pajak tidak terhapus: ")}, e), ui::OKOnly | ui::Critical);
}

void focus(QWidget* w) {
    // A null widget is accepted and does nothing.
    if (w && w->isEnabled()) w->setFocus();
}

}  // namespace taxforms
