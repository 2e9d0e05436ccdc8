#pragma once
// Keys the event forms read the same way: Enter, Down and PageDown move on, Up and PageUp move
// back, and a carriage return typed into a box is Enter.

#include <QChar>
#include <Qt>

namespace events {

inline bool isForward(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down ||
           key == Qt::Key_PageDown;
}
inline bool isBack(int key) { return key == Qt::Key_Up || key == Qt::Key_PageUp; }
inline bool isEnter(QChar ch) { return ch == QLatin1Char('\r'); }

}  // namespace events
