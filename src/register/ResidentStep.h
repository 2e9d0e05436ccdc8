#pragma once
// The resident form's procedures go on past a step that fails: one unreadable list or file must
// not stop the rest of a load, a check or a save. A damaged or older data file is told.

#include "platform/ui/DamagedFiles.h"

namespace resident {

// True when the step ran through.
template <class F>
bool step(F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        ui::reportIfDamaged();
        return false;
    }
}

}  // namespace resident
