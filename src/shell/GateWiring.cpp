// The steps of the gate's codes whose forms are part of the program. A code whose form is built
// later gets its `run` (and its `cancel`, when its caller is that form) here, next to the others.

#include <QString>

#include <stdexcept>

#include <QPushButton>

#include "platform/sys/Launcher.h"
#include "platform/ui/Forms.h"
#include "shell/Frm_aturkunci1.h"
#include "shell/GateActions.h"
#include "shell/frm_User.h"

namespace gate::detail {

namespace {

Action& at(std::vector<Action>& t, const char* code) {
    for (Action& a : t)
        if (a.code == QLatin1String(code)) return a;
    throw std::logic_error(std::string("gate code missing from the table: ") + code);
}

}  // namespace

void wire(std::vector<Action>& t) {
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
        sys::Launcher::instance().startProgram(QString::fromUtf8(kSuntingSuratProgram), {},
                                               sys::WindowStyle::Normal);
    };
}

}  // namespace gate::detail
