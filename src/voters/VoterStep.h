#pragma once
// The voter forms go on past a step that fails where a list, a picture or a setting cannot be
// read: one unreadable list must not stop the rest of an activation or a look-up.

namespace voters {

template <class F>
void step(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

}  // namespace voters
