/*
 * Turns a left-button release on a watched widget into that widget's action.
 */
#include "shell/LeftClick.h"

#include <QMouseEvent>

namespace shellclick {

bool run(const QObject* watched, const QEvent* event, std::initializer_list<Target> targets) {
    // The type test comes first because the cast is valid only for mouse events.
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    for (const auto& [target, action] : targets) {
        if (watched == target) {
            action();
            return true;
        }
    }
    return false;
}

}  // namespace shellclick
