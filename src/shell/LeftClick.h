#pragma once
// Pictures and labels of the shell's borderless windows that act as buttons: the form's event
// filter hands each event here with the widgets it watches and what a click on each does.

#include <functional>
#include <initializer_list>
#include <utility>

class QEvent;
class QObject;

namespace shellclick {

using Target = std::pair<const QObject*, std::function<void()>>;

// Runs the action of `watched` when `event` releases the left button on it; true when one ran
// (the event is then consumed).
bool run(const QObject* watched, const QEvent* event, std::initializer_list<Target> targets);

}  // namespace shellclick
