#pragma once
// A step that belongs at the end of what the user's click or key set going: it runs once the
// program is back in the event loop the action ran from, after every handler of the action has
// returned. A message box runs a loop of its own: its loop is no end of the action.
//
//   ui::afterAction([] { ... });   // the action's own later steps run first

#include <functional>

namespace ui {

// Without an application object (no event loop at all) the step runs at once.
void afterAction(std::function<void()> step);

}  // namespace ui
