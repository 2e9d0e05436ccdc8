// The event list views and the word-search result browser: the gate's correction codes and
// the hand-overs between them and the forms of other subsystems.
#include "app/Wiring.h"

#include <QLabel>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "register/Agi.h"
#include "register/Frm_cari.h"
#include "views/Frm_Carikata.h"
#include "views/Frm_lihatkelahiran.h"
#include "views/frm_lihatPendatang.h"
#include "views/frm_lihatmati.h"
#include "views/frm_lihatpindah.h"
#include "events/Frm_pindah.h"

namespace appwiring {

namespace {

// A correction code: the view that asked gets its row opened (the gate shows it first), or,
// on "Batal", its timer again; the gate never opens a view that is not open.
template <class View>
void correction(gate::Action& a, void (View::*callback)()) {
    a.run = [callback] {
        if (View* v = forms::find<View>()) {
            v->show();
            (v->*callback)();
        }
    };
    a.cancel = [] {
        if (View* v = forms::find<View>()) {
            v->Timer1->setEnabled(true);
            v->show();
        }
    };
}

}  // namespace

void wireViewGate(std::vector<gate::Action>& t) {
    for (gate::Action& a : t) {
        if (a.code == QLatin1String("Edlair")) correction(a, &Frm_lihatkelahiran::editlair);
        if (a.code == QLatin1String("Edmati")) correction(a, &frm_lihatmati::editMati);
        if (a.code == QLatin1String("Eddatang")) correction(a, &frm_lihatPendatang::editDatang);
        if (a.code == QLatin1String("Edpindah")) correction(a, &frm_lihatpindah::editPindah);
    }
}

void wireViews() {
    // The departures view reprints a recorded departure through the departure form.
    frm_lihatpindah::setReprint([](const std::vector<QVariant>& row) { Frm_pindah::panggilRekaman(row); });
}

void wireBrowser() {
    // "Cari Kata" of the resident search opens the browser over its hits.
    Frm_cari::setBrowserOpener(
        [](const QString* mode) {
            // The mode is written before the browser shows, so its activation captions Masuk for it.
            auto* b = forms::get<Frm_Carikata>();
            if (mode) b->l_index->setText(*mode);
            b->show();
        },
        [] { return forms::find<Frm_Carikata>() != nullptr; });

    // The browser hands a hit over as the picker hands a resident over, by the same modes; the
    // arrival's family-card look-up is not served from there.
    Frm_Carikata::HandOver h;
    h.take = [](const QString& mode, const std::vector<QVariant>& row,
                const std::vector<QVariant>& setingan) {
        if (mode == QLatin1String("Pendatangnokk")) return;
        const agi::Mode* m = agi::find(mode);
        if (!m) return;   // no mode of the picker: nothing is handed over
        if (!m->branch) {
            ui::msgBox(QStringLiteral("Maaf, ") + m->target + QStringLiteral(" belum tersedia"),
                       ui::Information, QStringLiteral("Pemberitahuan"));
            return;
        }
        agi::Resident r = agi::residentOf(row, setingan);
        r.fromWordSearch = true;
        try {
            m->branch(r);
        } catch (const std::exception& e) {
            ui::msgBox(QString::fromUtf8(e.what()), ui::Critical, QStringLiteral("Pemberitahuan"));
        }
    };
    // Closing gives the asking form back in the four modes whose caller waits minimised.
    h.restore = [](const QString& mode) {
        static const QStringList restoring = {
            QStringLiteral("Master Kependudukan"), QStringLiteral("Data Bapak"),
            QStringLiteral("Data Ibu"), QStringLiteral("DPT")};
        if (!restoring.contains(mode)) return;
        if (const agi::Mode* m = agi::find(mode); m && m->restore) m->restore();
    };
    h.closePicker = [] {
        if (auto* c = forms::find<Frm_cari>()) c->unload();
    };
    Frm_Carikata::setHandOver(std::move(h));
}

}  // namespace appwiring
