#pragma once
// What the password gate does for each action code: which password admits it, what it runs once
// admitted, what a wrong password does and how "Batal" restores the form that asked. One row per
// code; the gate (Frm_Pasword) only reads this table.
//
// A row whose target form is not part of the program yet has no `run` (and no `cancel` where the
// caller is that form too): it is wired when its form is built, by filling in those two steps
// here. Until then the code is still admitted or refused by its password, and an admitted code
// only closes the gate. Menu items ask isWired() to decide whether they may offer the action.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "shell/UserStore.h"

class Frm_Pasword;

namespace gate {

// What a refused password does.
enum class Refusal {
    Common,   // "Pengisian kata kunci salah tuh"; the gate stays open with its code and text
    Own,      // "Kode Kunci anda salah" (title "KESALAHAN !"); the gate closes
};

// Whether the gate unloads before the action's steps or after them.
enum class Order { ActionThenClose, CloseThenAction };

// How "Batal" restores the form that asked (the kind is data so that it can be checked as a
// table; `cancel` performs it).
enum class CancelKind {
    GateOnly,            // the caller was not disabled: only the gate closes
    UnloadCaller,        // an entry or work form that opened only to ask is unloaded
    TimerThenShowView,   // a list view: its timer is started again, then it is shown
    ShowViewThenTimer,   // the family-card view: shown, then its timer is started again
    EnableCaller,        // the asking form (or the resident form) is enabled again
    ShowThenEnable,      // the voter-deletion form: shown, then enabled
};

struct Action {
    QString code;                     // matched exactly
    UserStore::Section section = UserStore::System;
    bool withRegisterNumber = false;  // the section password directly followed by the register
                                      // number of the resident form
    QStringList masters;              // master passwords (DesaMaster codes) that also admit it
    Refusal refusal = Refusal::Common;
    Order order = Order::ActionThenClose;
    CancelKind cancelKind = CancelKind::GateOnly;
    QString caller;                   // the form that asks, as the system names it
    QString target;                   // the form or program the action reaches

    // Runs before the password is checked (the resident form is enabled again before the check
    // of a corrected save, so that a refusal leaves it usable).
    std::function<void()> beforeCheck;
    // The action once admitted. Null: wired when its form is built.
    std::function<void()> run;
    // Extra step of an own refusal (a refused "USER" closes the user list too).
    std::function<void()> refused;
    // The restoring step of "Batal" and of a request replaced by another. Null for GateOnly and
    // while the caller's form is not part of the program.
    std::function<void()> cancel;
    // The register number the typed text must end with (withRegisterNumber). nullopt when it
    // cannot be read, which refuses the code; null while the resident form is not built.
    std::function<std::optional<QString>()> registerNumber;
};

// Every action code of the gate, in the order the gate tests them.
const std::vector<Action>& table();
// The row of a code (exact match) or nullptr.
const Action* find(const QString& code);
// True when the code's action is part of the program (its `run` is set).
bool isWired(const QString& code);
// Installs the step that fills in `run`, `cancel`, ... of the codes whose forms are part of the
// program, and builds the table anew (the program and the test runner do this once at start).
void setWiring(std::function<void(std::vector<Action>&)> wire);

// Whether the typed text admits the action: its section password (with the register number when
// the row asks for it) or one of its master passwords. A check that cannot be carried out (file
// or row unreadable) admits nothing; a users' file that is damaged or held by another program
// throws its db::DamagedFile (it is no wrong password). An empty typed text never admits.
bool admits(const Action& action, UserStore& store, const QString& typed,
            const std::optional<QString>& registerNumber = std::nullopt);

// The program file of the letter-template editor that "Suntingsurat" starts (program folder).
inline constexpr const char kSuntingSuratProgram[] = "SUNTINGSURAT.EXE";

}  // namespace gate
