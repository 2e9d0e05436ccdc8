// The tax payment program: the shared tax forms it opens by name (the reset form as
// "frm_reset"), its own forms, and its host of the tax forms.
#include "app/Wiring.h"

#include "accessories/frmAbout.h"
#include "platform/ui/Forms.h"
#include "shell/TaxHost.h"
#include "tax/Isi_BayarNJOP.h"
#include "tax/Isi_NJOP.h"
#include "tax/frm_carisppt.h"
#include "tax/frm_klmSPPT.h"
#include "tax/frm_lapnjop.h"
#include "tax/frm_lapnjop2.h"
#include "tax/frm_resetSPPT.h"
#include "taxprogram/Menu_Utama.h"
#include "taxprogram/TaxProgramHost.h"
#include "taxprogram/frm_seting.h"
#include "taxprogram/kunciganti.h"

namespace appwiring {

namespace {

template <class T>
ui::Form* open() {
    return forms::get<T>();
}

}  // namespace

void wirePbbProgram() {
    menutargets::setProgram([] {
        menutargets::Table t;
        t[QStringLiteral("Isi_NJOP")] = open<Isi_NJOP>;
        t[QStringLiteral("Isi_BayarNJOP")] = open<Isi_BayarNJOP>;
        t[QStringLiteral("frm_carisppt")] = open<frm_carisppt>;
        t[QStringLiteral("frm_lapnjop")] = open<frm_lapnjop>;
        t[QStringLiteral("frm_lapnjop2")] = open<frm_lapnjop2>;
        t[QStringLiteral("frm_klmSPPT")] = open<frm_klmSPPT>;
        t[QStringLiteral("frm_reset")] = open<frm_resetSPPT>;
        t[QStringLiteral("frm_seting")] = open<taxprogram::frm_seting>;
        t[QStringLiteral("kunciganti")] = open<taxprogram::kunciganti>;
        t[QStringLiteral("frmAbout")] = open<frmAbout>;
        return t;
    });
    taxhost::install(taxprogram::host());
}

void startPbb() {
    wirePbbProgram();
    forms::get<taxprogram::Menu_Utama>()->show();
}

}  // namespace appwiring
