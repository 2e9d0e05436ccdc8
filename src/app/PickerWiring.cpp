// The resident picker's hand-overs to forms of other subsystems than the picker's own, apart
// from the letter forms.
#include "app/Wiring.h"

#include <QLabel>

#include "common/Layouts.h"
#include "family/Frm_RincianKK.h"
#include "letters/Frm_meninggalket.h"
#include "letters/frm_datan.h"
#include "letters/frm_datapergi.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "register/Agi.h"

namespace appwiring {

void wirePickerForms() {
    // The family card of the chosen resident; without a card number the view asks for one.
    agi::wire(QStringLiteral("Lihat PerKK"), [](const agi::Resident& r) {
        auto* v = forms::get<Frm_RincianKK>();
        const QString noKK = r.text(Penduduk::NoKK);
        v->l_inde->setText(noKK);
        v->show();
        if (!noKK.isEmpty()) v->RinciKK();
    });
    // The witnesses of the death certificate; the form stays as the picker left it.
    for (int which : {1, 2}) {
        agi::wire(QStringLiteral("SAKSIMATI%1").arg(which), [which](const agi::Resident& r) {
            if (auto* f = forms::find<Frm_meninggalket>()) f->serahSaksi(which, r.row);
        });
    }
    // The father, mother and partner of the Model N letter (groups 2, 3 and 4).
    const std::pair<const char*, int> parents[] = {{"Ayahmanten", 2}, {"Ibumanten", 3}, {"MantenPutra", 4}};
    for (const auto& [mode, group] : parents) {
        agi::wire(QString::fromLatin1(mode), [group](const agi::Resident& r) {
            if (auto* f = forms::find<frm_datan>()) f->serahOrangTua(group, r.row, r.addressLine());
        });
    }
    // A companion of the travel certificate; only into a dialog that is open (a new one would
    // belong to no traveller).
    agi::wire(QStringLiteral("Pergi"), [](const agi::Resident& r) {
        auto* d = forms::find<frm_datapergi>();
        if (!d) {
            ui::msgBox(QStringLiteral("Surat Keterangan Bepergian sudah ditutup: pengikut tidak dimasukkan."),
                       ui::OKOnly | ui::Exclamation, QStringLiteral("PEMBERITAHUAN"));
            return;
        }
        d->dt_tempTag = r.text(Penduduk::NoInduk);
        d->prosesIkut();
        d->show();
    });
}

}  // namespace appwiring
