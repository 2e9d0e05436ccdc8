// The register events (birth, stillbirth): their gate steps and the resident picker's hand-overs
// into their forms.
#include "app/Wiring.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"

#include "events/Frm_Kelahiran.h"
#include "events/Frm_Meninggal.h"
#include "events/Frm_Pendatang.h"
#include "events/Frm_pindah.h"
#include "events/frm_Kelahiranmati.h"
#include "common/Layouts.h"
#include "platform/ui/Forms.h"
#include "register/Agi.h"

namespace appwiring {

void wireEventGate(std::vector<gate::Action>& t) {
    for (gate::Action& a : t) {
        if (a.code == QLatin1String("Lahir")) {
            // The birth form waits, disabled, behind the gate.
            a.run = [] {
                auto* f = forms::get<Frm_Kelahiran>();
                f->show();
                f->setEnabled(true);
                f->txt_Induk->setFocus();
            };
            a.cancel = [] { forms::unload<Frm_Kelahiran>(); };
        } else if (a.code == QLatin1String("Lahirmati")) {
            a.run = [] {
                auto* f = forms::get<frm_Kelahiranmati>();
                f->show();
                f->setEnabled(true);
                f->TXT_NAMA->setFocus();
            };
            a.cancel = [] { forms::unload<frm_Kelahiranmati>(); };
        } else if (a.code == QLatin1String("datang")) {
            // The arrival form waits, disabled, behind the gate; its timer starts with the entry.
            a.run = [] {
                // Admitted already: a form made only now does not ask again.
                auto* f = forms::find<Frm_Pendatang>();
                if (!f) {
                    f = forms::get<Frm_Pendatang>();
                    f->l_kode->setText(QStringLiteral("OK"));
                }
                f->show();
                f->setEnabled(true);
                f->Timer1->setEnabled(true);
                f->txt_tglSurat->setFocus();
            };
            a.cancel = [] { forms::unload<Frm_Pendatang>(); };
        } else if (a.code == QLatin1String("Pindah")) {
            // The departure form waits, disabled, behind the gate; enabled, it becomes the active
            // form again, and its activation looks up a NIK handed over.
            // A form closed meanwhile is not made again (it would ask once more).
            a.run = [] {
                auto* f = forms::find<Frm_pindah>();
                if (!f) return;
                f->setEnabled(true);
                f->show();
                f->txt_KTP->setFocus();
            };
            a.cancel = [] { forms::unload<Frm_pindah>(); };
        } else if (a.code == QLatin1String("Mati")) {
            // The death form waits, disabled, behind the gate.
            a.run = [] {
                forms::get<Frm_Meninggal>()->gateAdmitted();
            };
            a.cancel = [] { forms::unload<Frm_Meninggal>(); };
        }
    }
}

void wirePickerEvents() {
    // The leaving resident, and a follower of the departure.
    agi::wire(QStringLiteral("Pindah"), [](const agi::Resident& r) {
        auto* f = forms::get<Frm_pindah>();
        f->txt_Induk->setText(r.text(Penduduk::NoInduk));
        f->txt_KTP->setText(r.text(Penduduk::KTP));
        f->Proses();
        f->show();
    });
    agi::wire(QStringLiteral("Pengikut"), [](const agi::Resident& r) {
        auto* f = forms::get<Frm_pindah>();
        f->l_idikut->setText(r.text(Penduduk::NoInduk));
        f->prosesIkut();
        f->show();
    });
    for (const char* mode : {"Data Lahir Bapak", "Data Lahir Ibu"}) {
        const bool bapak = QLatin1String(mode) == QLatin1String("Data Lahir Bapak");
        agi::wire(QString::fromUtf8(mode), [bapak](const agi::Resident& r) {
            forms::get<Frm_Kelahiran>()->serahOrangTua(bapak, r.row, r.addressLine());
        });
    }
    for (const char* mode : {"Data Lahir Mati Bapak", "Data Lahir Mati Ibu"}) {
        const bool bapak = QLatin1String(mode) == QLatin1String("Data Lahir Mati Bapak");
        agi::wire(QString::fromUtf8(mode), [bapak](const agi::Resident& r) {
            forms::get<frm_Kelahiranmati>()->serahOrangTua(bapak, r.row, r.addressLine());
        });
    }
    // The arrival form: the picker's closing gives the form back in all four modes.
    const auto arrivalBack = [] {
        if (auto* f = forms::find<Frm_Pendatang>()) f->restoreFromPicker();
    };
    agi::wire(QStringLiteral("Pendatang"), [](const agi::Resident& r) {
        forms::get<Frm_Pendatang>()->serahPendatang(r.row, r.seting(Setingan::AwalanNIK));
    }, arrivalBack);
    agi::wire(QStringLiteral("Pendatangnokk"), [](const agi::Resident& r) {
        if (auto* f = forms::find<Frm_Pendatang>()) f->serahNoKK(r.row);
    }, arrivalBack);
    for (const char* mode : {"Bapak Pendatang", "Ibu Pendatang"}) {
        const bool bapak = QLatin1String(mode) == QLatin1String("Bapak Pendatang");
        agi::wire(QString::fromUtf8(mode), [bapak](const agi::Resident& r) {
            forms::get<Frm_Pendatang>()->serahOrangTua(bapak, r.row, r.nameWithTitles(), r.addressLine(),
                                                        r.seting(Setingan::AwalanKK));
        }, arrivalBack);
    }
    agi::wire(QStringLiteral("LAHIRLAPOR"), [](const agi::Resident& r) {
        if (auto* f = forms::find<Frm_Kelahiran>()) f->serahPelapor(r.row, r.addressLine());
    });
    for (int which : {1, 2})
        agi::wire(QStringLiteral("LAHIRSAKSI%1").arg(which), [which](const agi::Resident& r) {
            if (auto* f = forms::find<Frm_Kelahiran>()) f->serahSaksi(which, r.row);
        });

    // The death form: the reporter, the witnesses and the deceased. The picker's closing in any
    // of the four modes gives the form back (timer on, normal window, enabled).
    const agi::Restore deathBack = [] {
        if (auto* f = forms::find<Frm_Meninggal>()) f->pickerClosed();
    };
    agi::wire(QStringLiteral("PELAPOR MATI"), [](const agi::Resident& r) {
        auto* f = forms::get<Frm_Meninggal>();
        f->serahPelapor(r.row, r.addressLine());
        f->setEnabled(true);
        f->show();
    }, deathBack);
    for (int which : {1, 2})
        agi::wire(QStringLiteral("SAKSI%1 MATI").arg(which), [which](const agi::Resident& r) {
            auto* f = forms::get<Frm_Meninggal>();
            f->serahSaksi(which, r.row);
            f->setEnabled(true);
            f->show();
        }, deathBack);
    agi::wire(QStringLiteral("Kematian"), [](const agi::Resident& r) {
        auto* f = forms::get<Frm_Meninggal>();
        f->txt_Induk->setText(r.text(Penduduk::NoInduk));
        f->txt_KTP->setText(r.seting(Setingan::AwalanNIK));
        f->show();
        f->Proses();
    }, deathBack);
}

}  // namespace appwiring
