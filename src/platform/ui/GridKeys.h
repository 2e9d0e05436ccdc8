#pragma once
// Tab in a grid or list of a form: it leaves the view for the next control (Shift+Tab for the one
// before), and so do Ctrl+Tab and Ctrl+Shift+Tab, instead of walking the view's cells, so that
// the form's buttons can be reached from the keyboard. The arrow keys still move in the view.
// Every ui::BoundGrid does it; a form whose grid takes Tab turns it back on with
// setTabKeyNavigation(true).

class QAbstractItemView;

namespace ui {

void tabLeavesView(QAbstractItemView* view);

}  // namespace ui
