#pragma once
// A person's keyboard and mouse: keys and clicks made by the X server itself (the XTest
// extension), so they reach whatever window the server has focused and go through everything a
// real key goes through (the window manager, Qt's shortcut override, focus proxies, propagation to
// parents, message boxes with their own event loops). Nothing is handed to a widget.
//
// Each call returns once the program has taken the events in (or after four seconds when no
// window of the program got them). Needs a display with XTest (xsession::startIfAsked).
//
//   xinput::key(Qt::Key_Return);
//   xinput::key(Qt::Key_A, Qt::ControlModifier);
//   xinput::type("Budi 17");
//   xinput::click(form->Simpan);                            // the middle of the button
//   xinput::click(list->viewport(), rect.center());

#include <QPoint>
#include <QStringList>
#include <QString>
#include <Qt>

#include <vector>

class QWidget;

namespace xinput {

// Whether keys and clicks can be sent (a display with XTest).
bool available();

// A round trip through the window manager: returns once it has dealt with everything the X server
// told it before (windows shown and closed, clicks it took), so that what it does about them
// (framing and placing a window, giving the keyboard to one) is done; a person sees the screen
// settle before going on. At most `ms`; true at once on a display without a manager. False when
// the manager did not answer in time.
bool managerCaughtUp(int ms = 4000);
// Whether the X server has the keyboard on the window (its own X window, or one inside it): the
// window manager gave it the focus, so a key typed now reaches it. The toolkit may call a window
// active before that, once it has asked the manager for it.
bool holdsKeyboard(QWidget* window);

// One key pressed and released with the modifiers held. false when no window of the program
// took the press (the server had none of them focused).
bool key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key pressed and held, and its release, for roads that look between the two.
bool press(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
bool release(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Each character as a key (with Shift where the keyboard needs it; "\r" and "\n" are Enter,
// "\t" Tab). false when a key reached no window of the program.
bool type(const QString& text);

// The same for a program running as a process of its own (pid), whose events this process never
// sees: each key goes once the server has a window of that process focused (up to four seconds),
// which is where the server delivers it. false, and nothing more sent, when none of its windows
// got the focus.
bool keyTo(qint64 pid, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
bool typeTo(qint64 pid, const QString& text);
// The windows of that process the window manager lists (_NET_CLIENT_LIST), with their titles as
// the server holds them (_NET_WM_NAME), and the one of them the server has focused (id 0 when
// none has): what a person sees of another program on the screen.
struct ForeignWindow {
    unsigned long id = 0;
    QString title;
};
std::vector<ForeignWindow> windowsOf(qint64 pid);
ForeignWindow focusedWindowOf(qint64 pid);

// The pointer moved over the point (widget coordinates; default: the middle) and a button pressed
// and released there. false when no window of the program took the press.
bool click(QWidget* widget, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton);
bool doubleClick(QWidget* widget, QPoint at = QPoint(-1, -1));
// The pointer moved over the point, nothing pressed.
void moveTo(QWidget* widget, QPoint at = QPoint(-1, -1));
// The window moved by hand: the pointer pressed on the middle of its title bar, carried `by`
// pixels in small steps and let go there, as a person drags a window; the window manager moves it.
void dragByTitleBar(QWidget* window, QPoint by);

// Where the X server has the window of the widget: its top-left corner on the screen, and the
// frame the window manager put around it (title bar included), in screen coordinates.
QPoint screenPosition(QWidget* widget);
struct Frame {
    int left = 0, top = 0, right = 0, bottom = 0;   // widths of the frame's sides
};
Frame frameOf(QWidget* window);

// Whether the window of `upper` stands above the window of `lower` on the screen: the X server's
// stacking of the top-level windows (the window manager's frames, where it frames them). False
// when either is not on the screen.
bool standsAbove(QWidget* upper, QWidget* lower);

// The names in an atom-list property of the window as the X server holds it, e.g. the actions
// the window manager offers on its frame ("_NET_WM_ALLOWED_ACTIONS": "_NET_WM_ACTION_MAXIMIZE_HORZ",
// ...) or the window's type ("_NET_WM_WINDOW_TYPE"). Empty when the property is not set.
QStringList atomsOf(QWidget* window, const char* property);
// True when the window asks the window manager for a minimise or a maximise button or action
// (its _MOTIF_WM_HINTS; none set asks for all of them). Some managers add them all the same:
// this is what the program asks for, the same hints a Windows frame follows.
bool asksForMinimiseOrMaximise(QWidget* window);

}  // namespace xinput
