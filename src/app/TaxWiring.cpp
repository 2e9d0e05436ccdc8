// The land and building tax forms: their names for the menu and the other forms, and the
// steps of the tax codes of the password gate.
#include "app/Wiring.h"

#include "platform/ui/Forms.h"
#include "tax/Frm_SPPT_bayar.h"
#include "tax/Frm_SPPT_master.h"
#include "tax/Isi_BayarNJOP.h"
#include "tax/Isi_NJOP.h"
#include "tax/frm_carisppt.h"
#include "tax/frm_dialogcopi.h"
#include "tax/frm_klmSPPT.h"
#include "tax/frm_lapnjop.h"
#include "tax/frm_lapnjop2.h"
#include "tax/frm_resetSPPT.h"

#include <QLabel>

#include <stdexcept>

namespace appwiring {

namespace {

// Adds the tax forms to a caller's table of forms opened by name, and gives the tax codes of the
// password gate their steps. The gate's table must already hold those codes, since the steps are
// filled into existing entries. Forms are fetched only when a step or table entry runs.
template <class T>
ui::Form* open() {
    return forms::get<T>();
}

// Returns a reference into the vector, which stays valid only while no entries are added or
// removed.
gate::Action& at(std::vector<gate::Action>& t, const char* code) {
    for (gate::Action& a : t)
        if (a.code == QLatin1String(code)) return a;
    // A code that is not in the table ends the wiring with an exception, so a misspelling shows at
    // once.
    throw std::logic_error(std::string("gate code missing from the table: ") + code);
}

}  // namespace

// Assigning by key replaces an entry already present under that name.
void addTaxTargets(menutargets::Table& t) {
    t[QStringLiteral("Isi_NJOP")] = open<Isi_NJOP>;
    t[QStringLiteral("frm_carisppt")] = open<frm_carisppt>;
    t[QStringLiteral("Isi_BayarNJOP")] = open<Isi_BayarNJOP>;
    t[QStringLiteral("Frm_SPPT_master")] = open<Frm_SPPT_master>;
    t[QStringLiteral("frm_resetSPPT")] = open<frm_resetSPPT>;
    t[QStringLiteral("Frm_SPPT_bayar")] = open<Frm_SPPT_bayar>;
    t[QStringLiteral("frm_klmSPPT")] = open<frm_klmSPPT>;
    t[QStringLiteral("frm_lapnjop")] = open<frm_lapnjop>;
    t[QStringLiteral("frm_lapnjop2")] = open<frm_lapnjop2>;
    t[QStringLiteral("frm_dialogcopi")] = open<frm_dialogcopi>;
}

void wireTaxGate(std::vector<gate::Action>& t) {
    at(t, "mastersppt").run = [] { forms::get<Frm_SPPT_master>()->show(); };
    at(t, "resetsppt").run = [] { forms::get<frm_resetSPPT>()->show(); };
    at(t, "Isinjop").run = [] { forms::get<Isi_NJOP>()->show(); };
    at(t, "qvkzpaq").run = [] { forms::get<Isi_BayarNJOP>()->show(); };
    gate::Action& bayar = at(t, "byrsppt");
    bayar.run = [] {
        Frm_SPPT_bayar* f = forms::get<Frm_SPPT_bayar>();
        // The mark is set before the form is shown.
        f->l_ckun->setText(QStringLiteral("Bayar pajak"));
        f->show();
    };
    // Cancelling at the gate closes the payment form.
    bayar.cancel = [] { forms::unload<Frm_SPPT_bayar>(); };
}

}  // namespace appwiring
