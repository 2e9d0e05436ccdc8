// The voter list: the gate's codes for its forms and the resident picker's and word-search
// browser's hand-over (mode "DPT") into the voter entry form.
#include "app/Wiring.h"

#include <QLineEdit>

#include <stdexcept>

#include "common/Layouts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "register/Agi.h"
#include "voters/frm_hapusdpt.h"
#include "voters/frm_isiDPT.h"

namespace appwiring {

void wireVoterGate(std::vector<gate::Action>& t) {
    for (gate::Action& a : t) {
        if (a.code == QLatin1String("isiDPT")) {
            // The voter entry form waits, disabled, behind the gate; a form closed meanwhile is
            // not made again (it would ask once more).
            a.run = [] {
                auto* f = forms::find<frm_isiDPT>();
                if (!f) return;
                f->admit();
                f->show();
            };
            a.cancel = [] { forms::unload<frm_isiDPT>(); };
        } else if (a.code == QLatin1String("HapusDPT")) {
            // The deletion window comes back enabled in both cases; only the password deletes.
            const auto back = [] {
                auto* f = forms::find<frm_hapusdpt>();
                if (!f) return static_cast<frm_hapusdpt*>(nullptr);
                f->show();
                f->setEnabled(true);
                return f;
            };
            a.run = [back] {
                if (auto* f = back()) f->hapusdpt();
            };
            a.cancel = [back] { back(); };
        }
    }
}

void wirePickerVoters() {
    // The chosen resident goes into the voter entry form by its register number; a row of the
    // word search goes by its NIK (a voter row's number is a voter number, not a register
    // number). A form not admitted by its gate takes nothing.
    agi::wire(
        QStringLiteral("DPT"),
        [](const agi::Resident& r) {
            auto* f = forms::find<frm_isiDPT>();
            if (!f || !f->admitted()) return;
            f->show();
            const QString number = r.fromWordSearch ? QString() : r.text(Penduduk::NoInduk);
            f->txt_Induk->setText(number);
            f->txt_KTP->setText(r.fromWordSearch ? r.text(Penduduk::KTP)
                                                 : r.seting(Setingan::AwalanNIK));
            const ui::Answer a = ui::msgBox(
                QStringLiteral("Data Induk ") + (r.fromWordSearch ? r.text(Penduduk::KTP) : number) +
                    QStringLiteral(" dimasukkan"),
                ui::YesNo | ui::Exclamation, QStringLiteral("Pemberitahuan"));
            if (a == ui::Answer::Yes) {
                f->keepNumber.clear();
                f->Proses();
            } else {
                f->bersih();
            }
        },
        [] {
            auto* f = forms::find<frm_isiDPT>();
            if (!f) return;
            f->setFormState(ui::WindowState::Normal);
            f->txt_KTP->setFocus();
        });
}

}  // namespace appwiring
