#pragma once
// Key handlers as the forms have them: key down, key press (a character) and key up are
// separate handlers of a control. A key acts only in the control it went down in: its release
// reaches the control that has the focus WHEN THE KEY COMES UP (Qt delivers releases to the
// focus widget), but when the press of box A moved the focus to box B, B's up handler does not
// run for that key (nor A's). So one Enter moves one step, and a key typed into the box the Enter
// moved to is taken by that box's own handlers. A form's preview handlers take every key that
// went down in the form's window.
//
//   ui::KeyHandlers::of(txt_Induk)
//       ->onKeyDown([this](int& key, int shift) { if (key == Qt::Key_Return) txt_Nama->setFocus(); })
//       ->onKeyPress([this](QChar& ch) { ch = ch.toUpper(); })
//       ->onKeyUp([this](int& key, int shift) { ... });
//
// key is a Qt::Key (Qt::Key_Return, Qt::Key_F2, Qt::Key_A ...); shift is a set of the bits
// ShiftKey 1, CtrlKey 2, AltKey 4. Setting key to 0 in the down handler swallows the key (the
// control does not see it and no press handler runs). The press handler gets the typed
// character ('\r' for Enter, '\x1b' for Escape, '\b' for Backspace); setting it to 0 swallows
// it, changing it types the new character instead. Auto-repeat runs down and press again but up
// only once, when the key comes up.
//
// A form that sees keys before its controls (the system's "key preview"):
//   ui::KeyHandlers::preview(this)->onKeyDown([this](int& key, int) { if (key == Qt::Key_F2) ... });
// Its handlers run first for every key sent to any control of the form; setting the key or the
// character to 0 there keeps it from the control, a changed character reaches the control.

#include <QChar>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace ui {

enum KeyShift : int { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

class KeyHandlers : public QObject {
    Q_OBJECT
public:
    using KeyHandler = std::function<void(int& key, int shift)>;
    using CharHandler = std::function<void(QChar& ch)>;

    // The handlers of a widget, created (as the widget's child) on first use.
    static KeyHandlers* of(QWidget* widget);
    // The preview handlers of a window (a form): keys to any of its controls reach them first.
    static KeyHandlers* preview(QWidget* window);

    KeyHandlers* onKeyDown(KeyHandler h) { down_ = std::move(h); return this; }
    KeyHandlers* onKeyPress(CharHandler h) { press_ = std::move(h); return this; }
    KeyHandlers* onKeyUp(KeyHandler h) { up_ = std::move(h); return this; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyHandlers(QWidget* widget, bool preview);
    bool handle(QWidget* receiver, QEvent* event);
    QWidget* widget_;
    bool preview_;
    // Preview: an ignored key is offered to the parents again; it counts once.
    const QEvent* lastEvent_ = nullptr;
    QPointer<QWidget> lastReceiver_;
    KeyHandler down_;
    CharHandler press_;
    KeyHandler up_;
    bool resending_ = false;
};

// Whether the key now coming up went down in widget (or a control inside it): false when its
// press reached another control, e.g. one whose press handler moved the focus here. Every up
// handler of KeyHandlers::of is guarded so; a form's own event filter on key releases checks it
// itself:
//   if (event->type() == QEvent::KeyRelease && ui::pressedIn(box, key)) ...
// Presses are watched from the first KeyHandlers made on.
bool pressedIn(QWidget* widget, int key);
// Whether the key now coming up went down in the window of widget. A release whose press went
// down in another window (a message box the press closed) runs no key-up handler.
bool pressedInWindowOf(QWidget* widget, int key);

// Enter and the keypad's Enter on a focused push button of a form press it (on the key's press,
// after the key handlers, which may swallow it). Every ui::Form switches it on.
void pressButtonsWithEnter();

// For tests and for code that "types" keys: sends the key's press to whatever has the focus,
// then its release to whatever has the focus at that moment (which the press may have moved).
// The focus is the application's focus widget, else the focus widget of the active form.
// text defaults to the key's character for printable keys, Enter, Escape, Tab and Backspace.
void sendKey(int key, int shift = 0, const QString& text = QString());
// Types each character of text as press + release to the focus.
void typeText(const QString& text);
// The widget sendKey would send to.
QWidget* keyTarget();

}  // namespace ui
