/*
 * Answers the shared tax forms' questions about the program they run in, finding the main window
 * through forms:: at each call instead of keeping a pointer to it.
 */
#include "taxprogram/TaxProgramHost.h"

#include "common/Password.h"
#include "platform/ui/Forms.h"
#include "shell/MenuTargets.h"
#include "taxprogram/Menu_Utama.h"

namespace taxprogram {

namespace {

class Host : public taxhost::Host {
public:
    ui::Form* mainWindow() const override { return forms::find<Menu_Utama>(); }
    QString programTitle() const override { return QStringLiteral("PBB"); }
    // The user's password counts only after a login; with no main window, no login or no match,
    // the office's key word decides.
    bool keyWordMatches(const QString& typed) const override {
        const Menu_Utama* m = forms::find<Menu_Utama>();
        if (m && m->loggedIn() && password::matchPassword(m->l_kunci(), typed)) return true;
        return taxhost::taxKeyWordMatches(typed);
    }
    bool showReceiptSettings() override {
        ui::Form* f = menutargets::get(QStringLiteral("frm_seting"));
        if (!f) return false;
        f->show();
        return true;
    }
    bool isTaxProgram() const override { return true; }
};

}  // namespace

std::unique_ptr<taxhost::Host> host() { return std::make_unique<Host>(); }

}  // namespace taxprogram
