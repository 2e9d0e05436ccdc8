// The steps of the gate's codes whose forms are part of the program. A code whose form is built
// later gets its `run` (and its `cancel`, when its caller is that form) here, next to the others.

#include <QString>

#include <stdexcept>

#include "platform/sys/Launcher.h"
#include "platform/ui/Forms.h"
#include "shell/GateActions.h"

namespace gate::detail {

namespace {

Action& at(std::vector<Action>& t, const char* code) {
    for (Action& a : t)
        if (a.code == QLatin1String(code)) return a;
    throw std::logic_error(std::string("gate code missing from the table: ") + code);
}

}  // namespace

void wire(std::vector<Action>& t) {
    // Letter-template editor: a companion program started from the program folder, not
    // awaited. Its menu item has tested for the file; a start that fails is not reported.
    at(t, "Suntingsurat").run = [] {
        sys::Launcher::instance().startProgram(QString::fromUtf8(kSuntingSuratProgram), {},
                                               sys::WindowStyle::Normal);
    };
}

}  // namespace gate::detail
