#pragma once
// Keeps an assistive tool from ending the program. The toolkit's accessibility adaptor on the
// accessibility bus reads a property name from every call of the properties interface, and a
// GetAll call carries none: the program would crash on it. The guard stands in front of the
// adaptor on that bus: a properties call without a property name is answered with an error
// (the tool asks for each property with Get, which works), everything else goes on to the
// adaptor untouched. The adaptor appears when the desktop turns accessibility on, possibly
// long after start-up; the guard looks for it each time accessibility is turned on and steps in
// front of each new one. While accessibility is off it does nothing.

namespace ui {

// Starts the guard for the program; call once, after the QApplication is made.
void installAccessibilityGuard();

// One look for a new adaptor (after each turning on); true when the guard stands in front of the
// adaptor after it, false when there is no accessibility bus or no adaptor on it yet.
bool guardAccessibilityBus();

}  // namespace ui
