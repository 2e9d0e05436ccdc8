#pragma once
// The event forms go on past a step that fails where a list, a picture or a setting cannot be
// read: one unreadable list must not stop the rest of an activation or a look-up.

namespace events {

template <class F>
void step(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

}  // namespace events
