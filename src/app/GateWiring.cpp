// The steps of the gate's codes whose forms are part of the program. A code whose form is built
// later gets its `run` (and its `cancel`, when its caller is that form) here, next to the others.
#include "app/Wiring.h"

#include <QString>

#include <stdexcept>

#include <QLineEdit>
#include <QPushButton>

#include "platform/sys/Launcher.h"
#include "platform/ui/Forms.h"
#include "family/Frm_RincianKK.h"
#include "platform/ui/Timer.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/Frm_rubahkerja.h"
#include "register/ResidentPhoto.h"
#include "shell/Frm_aturkunci1.h"
#include "shell/GateActions.h"
#include "shell/frm_User.h"
#include "settings/frm_setsystem.h"
#include "numbering/frm_setSurat.h"
#include "books/isi_jornal.h"
#include "books/Frm_IsiPerk.h"
#include "books/Frm_cariperk.h"
#include "books/BookSettings.h"
#include "accessories/frm_catatan.h"
#include "archive/DocRegisterForms.h"
#include "archive/frm_docseting.h"

namespace appwiring {

using gate::Action;

namespace {

Action& at(std::vector<Action>& t, const char* code) {
    for (Action& a : t)
        if (a.code == QLatin1String(code)) return a;
    throw std::logic_error(std::string("gate code missing from the table: ") + code);
}

}  // namespace

void wireGate(std::vector<Action>& t) {
    // A note about the resident shown: the form gets the resident before it shows.
    at(t, "iCatatan").run = [] {
        frm_catatan* f = forms::get<frm_catatan>();
        if (Frm_IsiPenduduk* r = forms::find<Frm_IsiPenduduk>()) {
            f->txt_Induk->setText(r->txt_Induk->text());
            f->txt_KTP->setText(r->txt_KTP->text());
            f->TXT_NAMA->setText(r->TXT_NAMA->text());
        }
        f->show();
    };
    // System settings.
    at(t, "setsys").run = [] { forms::get<frm_setsystem>()->show(); };
    // Letter numbering.
    at(t, "setsrt").run = [] { forms::get<frm_setSurat>()->show(); };

    // Section passwords.
    at(t, "Aturkunci1").run = [] { forms::get<Frm_aturkunci1>()->show(); };

    // User list: it waits with its buttons off until it is admitted; a refusal or "Batal"
    // closes it.
    {
        Action& a = at(t, "USER");
        a.run = [] {
            frm_User* f = forms::get<frm_User>();
            f->show();
            for (QPushButton* b : {f->Command2, f->Command1, f->Command3, f->Command4})
                if (b) b->setEnabled(true);
        };
        a.refused = [] { forms::unload<frm_User>(); };
        a.cancel = [] { forms::unload<frm_User>(); };
    }

    // Letter-template editor: a companion program started from the program folder, not
    // awaited. Its menu item has tested for the file; a start that fails is not reported.
    at(t, "Suntingsurat").run = [] {
        sys::Launcher::instance().startProgram(QString::fromUtf8(gate::kSuntingSuratProgram), {},
                                               sys::WindowStyle::Normal);
    };

    // Resident form: saving a resident and deleting one (population password followed by the
    // register number on the form), and the initial data entry.
    {
        auto enableForm = [] {
            if (auto* f = forms::find<Frm_IsiPenduduk>()) f->setEnabled(true);
        };
        auto registerNumber = []() -> std::optional<QString> {
            auto* f = forms::find<Frm_IsiPenduduk>();
            if (!f || !f->txt_Induk) return std::nullopt;
            return f->txt_Induk->text();
        };
        Action& save = at(t, "savePenduduk");
        save.beforeCheck = enableForm;
        save.registerNumber = registerNumber;
        save.run = [] {
            if (auto* f = forms::find<Frm_IsiPenduduk>()) f->Simpandata();
        };
        save.cancel = enableForm;

        Action& del = at(t, "PaswordPenduduk");
        del.registerNumber = registerNumber;
        del.run = [] {
            if (auto* f = forms::find<Frm_IsiPenduduk>()) {
                f->show();
                f->hAPUSDATA();
            }
        };
        del.cancel = enableForm;

        at(t, "DataAwal").run = [] {
            auto* f = forms::get<Frm_IsiPenduduk>();
            f->setMode(QStringLiteral("DataAwal"));
            f->show();
        };

        // Photo and signature of a resident on file, once the population password is given.
        at(t, "foto1").run = [] {
            if (auto* f = forms::find<Frm_IsiPenduduk>()) residentphoto::setpoto(*f);
        };
        at(t, "ttd1").run = [] {
            if (auto* f = forms::find<Frm_IsiPenduduk>()) residentphoto::setttd(*f);
        };
    }

    // Change of head of family: the open view comes to the front and opens the member; "Batal"
    // brings it back with its member panel running again. The gate never opens a view.
    {
        Action& a = at(t, "Gantikk");
        a.run = [] {
            if (auto* v = forms::find<Frm_RincianKK>()) {
                v->show();
                v->proseskk();
            }
        };
        a.cancel = [] {
            if (auto* v = forms::find<Frm_RincianKK>()) {
                v->show();
                v->Timer1->setEnabled(true);
            }
        };
    }

    // The village books, behind the finance password. The journal is shown with the gate's
    // mark; cancelling the gate closes the journal that asked.
    {
        Action& a = at(t, "isijornal");
        a.run = [] {
            auto* j = forms::get<isi_jornal>();
            j->l_ckun->setText(QStringLiteral("isijornal"));
            j->show();
        };
        a.cancel = [] { forms::unload<isi_jornal>(); };
    }
    at(t, "isiperk").run = [] { forms::get<Frm_IsiPerk>()->show(); };
    at(t, "editperk").run = [] {
        auto* f = forms::get<Frm_cariperk>();
        f->show();
        f->edok();
    };
    at(t, "renbk").run = [] { forms::get<frm_rencbk>()->show(); };
    at(t, "saldokas").run = [] { forms::get<Frm_Saldokas>()->show(); };
    at(t, "Anggarnol").run = [] { forms::get<frm_perkreset>()->show(); };

    // The document archive: the register form that the code names is shown (loaded again when
    // it was closed meanwhile), then corrects or deletes its current entry.
    for (const archive::DocMember& m : archive::docMembers()) {
        const QString form = QString::fromUtf8(m.form);
        at(t, m.editCode).run = [form] {
            if (auto* f = archive::getDocRegisterForm(form)) {
                f->show();
                f->benerKe();
            }
        };
        at(t, m.deleteCode).run = [form] {
            if (auto* f = archive::getDocRegisterForm(form)) {
                f->show();
                f->hapUs();
            }
        };
    }
    at(t, "setdoc").run = [] { forms::get<frm_docseting>()->show(); };

    // Bulk value replacement in the register.
    at(t, "rubahkrj").run = [] { forms::get<Frm_rubahkerja>()->show(); };
}

}  // namespace appwiring
