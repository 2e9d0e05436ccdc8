#pragma once
// The order in which Tab walks a window's controls.
//
// By default a form's order is the order its layouts place the controls: a vertical layout top to
// bottom, a horizontal one left to right with each of its cells walked whole before the next (so a
// column of boxes is walked down before the next column), a grid row by row, a group box's
// controls where the group box stands. A form whose entry order differs (an Enter chain that
// leaves the page's order) names it with Form::setEntryOrder; the controls it does not name follow
// in layout order.

#include <QList>

class QWidget;

namespace ui {

// The controls of the window that take the focus by Tab, in the order its layouts place them;
// controls outside any layout follow in the order they were made.
QList<QWidget*> layoutOrder(QWidget* window);

// Sets the window's Tab order: `first` in its order, then the rest of layoutOrder.
void applyTabOrder(QWidget* window, const QList<QWidget*>& first = {});

}  // namespace ui
