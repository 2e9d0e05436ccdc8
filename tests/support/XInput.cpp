/*
 * Plays a person's keyboard and mouse through the X server's XTest extension, and asks the server
 * about focus, stacking and window properties, over a connection separate from the toolkit's. A
 * stroke or click notes a counter of Arrivals, sends its events, then runs the event loop until
 * the counter has grown, so these calls need a running application and may dispatch any of its
 * pending events. Keys for another process cannot be counted here; they wait for that process to
 * hold the focus instead. The connection, the spare key and the asking window are made once and
 * shared by all later calls.
 */
#include "support/XInput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

#include <algorithm>
#include <vector>

#include <poll.h>

namespace xinput {

namespace {

// Counts what the program took from the X server: keys as the server sends them (a shortcut
// key never reaches a window as a key press), buttons as they reach a window of the program.
class Arrivals : public QObject, public QAbstractNativeEventFilter {
public:
    // Made at the first call and hung on the application object, so the application must exist by
    // then. Both filters are needed: the native one sees keys, the Qt one buttons.
    static Arrivals& instance() {
        static Arrivals* a = [] {
            auto* w = new Arrivals;
            w->setParent(qApp);
            qApp->installEventFilter(w);
            qApp->installNativeEventFilter(w);
            return w;
        }();
        return *a;
    }
    // These only grow. A caller copies the value before sending and waits for a larger one, so
    // nothing has to be reset between strokes.
    int keyPresses = 0, keyReleases = 0, buttonPresses = 0, buttonReleases = 0;

    // Returns false in every case, so the event goes on to the toolkit as usual. The top bit of
    // response_type marks an event sent by another client; masked off, 0x82 counts as the key
    // press 2.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        switch (e->response_type & ~0x80) {
        case XCB_KEY_PRESS: ++keyPresses; break;
        case XCB_KEY_RELEASE: ++keyReleases; break;
        default: break;
        }
        return false;
    }

protected:
    // A filter on the application sees an event again for each object it is handed to. Counting
    // only window objects leaves out the widgets inside, and spontaneous() leaves out events the
    // program made itself. The second press of a quick pair may come as a double click, so that
    // counts as a press too.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!e->spontaneous() || !watched->isWindowType()) return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress: case QEvent::MouseButtonDblClick: ++buttonPresses; break;
        case QEvent::MouseButtonRelease: ++buttonReleases; break;
        default: break;
        }
        return false;
    }
};

}  // namespace
}  // namespace xinput

// Xlib's names (KeyPress, None, ...) are macros: it comes after every use of Qt's.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace xinput {
namespace {

// Opened once from the DISPLAY setting; a failure, or a server without XTest, is remembered as
// null for the rest of the process. The functions below check for null before they use it.
Display* display() {
    static Display* d = [] {
        Display* opened = XOpenDisplay(nullptr);
        int event = 0, error = 0, major = 0, minor = 0;
        if (opened && !XTestQueryExtension(opened, &event, &error, &major, &minor)) {
            XCloseDisplay(opened);
            opened = nullptr;
        }
        return opened;
    }();
    return d;
}

// Waits until count passes before (the program took the event); false after the time is up.
bool arrived(const int& count, int before, int ms) {
    // count is a reference to a live counter: the wait runs the event loop, the filters raise the
    // counter from there, and the test sees the new value.
    return QTest::qWaitFor([&] { return count > before; }, ms);
}

// Lets what the event set going (posted events, deferred deletes, layouts) run.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

KeySym symOfKey(int k) {
    switch (k) {
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Enter: return XK_KP_Enter;
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Tab: case Qt::Key_Backtab: return XK_Tab;
    case Qt::Key_Backspace: return XK_BackSpace;
    case Qt::Key_Delete: return XK_Delete;
    case Qt::Key_Insert: return XK_Insert;
    case Qt::Key_Home: return XK_Home;
    case Qt::Key_End: return XK_End;
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Down: return XK_Down;
    case Qt::Key_PageUp: return XK_Prior;
    case Qt::Key_PageDown: return XK_Next;
    case Qt::Key_Space: return XK_space;
    case Qt::Key_Shift: return XK_Shift_L;
    case Qt::Key_Control: return XK_Control_L;
    case Qt::Key_Alt: return XK_Alt_L;
    default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return XK_F1 + (k - Qt::Key_F1);
    // Qt's letter keys carry the code of the capital, but the small letter's symbol is sent, so no
    // Shift is added: Key_A with Control is Ctrl+A, not Ctrl+Shift+A.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return XK_a + (k - Qt::Key_A);
    if (k >= 0x20 && k <= 0xff) return KeySym(k);   // Latin-1: Qt's key is the keysym
    return NoSymbol;
}

// Line breaks, tabs and the like become the keys a person would press, so a newline inside typed
// text presses Return.
KeySym symOfChar(QChar ch) {
    switch (ch.unicode()) {
    case '\r': case '\n': return XK_Return;
    case '\t': return XK_Tab;
    case 0x08: return XK_BackSpace;
    case 0x1b: return XK_Escape;
    default: break;
    }
    if (ch.unicode() >= 0x20 && ch.unicode() <= 0xff) return KeySym(ch.unicode());
    // Beyond Latin-1 a keysym is the Unicode number with 0x01000000 added: U+20AC becomes
    // 0x010020AC.
    return KeySym(0x01000000 | ch.unicode());
}

// A key of the keyboard that gives sym, and whether Shift is needed for it. A symbol the keyboard
// lacks is put on a spare key first (as a keyboard layout switch would).
struct KeyOnBoard {
    // 0 is no valid key code: it means that no key gives the symbol and none was free to take it.
    KeyCode code = 0;
    bool shift = false;
};

// Searches once and keeps the answer: after its first use the key is no longer empty, and a new
// search would take another one each time. Symbols the keyboard lacks therefore take turns on the
// same key.
KeyCode spareKey(Display* d) {
    static KeyCode spare = [d] {
        int min = 0, max = 0, per = 0;
        XDisplayKeycodes(d, &min, &max);
        KeySym* syms = XGetKeyboardMapping(d, KeyCode(min), max - min + 1, &per);
        KeyCode found = 0;
        for (int c = max; c >= min && !found; --c) {
            bool empty = true;
            // The table holds per symbols for each key, starting at key min. With min 8 and per 7,
            // key 10 has entries 14 to 20; all must be empty.
            for (int i = 0; i < per; ++i) empty = empty && syms[(c - min) * per + i] == NoSymbol;
            if (empty) found = KeyCode(c);
        }
        XFree(syms);
        return found;
    }();
    return spare;
}

// For "A" the server's table names the key of "a": column 0 does not match, column 1 does, so
// Shift is set. A symbol found only in a further column of a key goes to the spare key as well.
KeyOnBoard keyFor(Display* d, KeySym sym) {
    KeyOnBoard k;
    k.code = XKeysymToKeycode(d, sym);
    if (k.code != 0) {
        if (XkbKeycodeToKeysym(d, k.code, 0, 0) == sym) return k;
        if (XkbKeycodeToKeysym(d, k.code, 0, 1) == sym) {
            k.shift = true;
            return k;
        }
    }
    k.code = spareKey(d);
    if (k.code == 0) return k;
    // The symbol fills both the plain and the shifted column, so it comes out the same whether or
    // not the caller holds Shift.
    KeySym both[2] = {sym, sym};
    // This changes the keyboard of the whole server, for every client, and stays until the spare
    // key is given another symbol.
    XChangeKeyboardMapping(d, k.code, 2, both, 1);
    XSync(d, False);
    // The program reads the changed keyboard before the key comes.
    QTest::qWait(50);
    return k;
}

// The last argument is a delay in milliseconds; CurrentTime is 0, so the event goes without one.
void fake(Display* d, KeyCode code, bool down) { XTestFakeKeyEvent(d, code, down ? True : False, CurrentTime); }

// Listed in the order they are pressed. Shift enters once even when both the symbol and the caller
// want it; modifiers other than Shift, Control and Alt add no key.
std::vector<KeyCode> modifierKeys(Display* d, Qt::KeyboardModifiers m, bool shift) {
    std::vector<KeyCode> keys;
    if (shift || (m & Qt::ShiftModifier)) keys.push_back(XKeysymToKeycode(d, XK_Shift_L));
    if (m & Qt::ControlModifier) keys.push_back(XKeysymToKeycode(d, XK_Control_L));
    if (m & Qt::AltModifier) keys.push_back(XKeysymToKeycode(d, XK_Alt_L));
    return keys;
}

// The process whose window has the server's keyboard focus (the window's or an ancestor's
// _NET_WM_PID), 0 when none does.
qint64 focusedProcess(Display* d) {
    ::Window w = None;
    int revert = 0;
    XGetInputFocus(d, &w, &revert);
    // Asked for without creating it: when the name is unknown to the server, no window can carry a
    // process id.
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
    if (pidAtom == None) return 0;
    // PointerRoot is a special focus value, not a window, so it ends the climb like the root does.
    while (w != None && w != PointerRoot && w != DefaultRootWindow(d)) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        qint64 pid = 0;
        // Xlib hands over 32-bit property items as C longs, 8 bytes each on a 64-bit system. The
        // data must be read as unsigned long, here and in the other such reads below.
        if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                               &after, &data) == Success &&
            type == XA_CARDINAL && items == 1 && data)
            pid = qint64(*reinterpret_cast<const unsigned long*>(data));
        if (data) XFree(data);
        if (pid) return pid;
        ::Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &count)) return 0;
        // Only the parent is wanted, but the server's list of children is allocated at each step
        // and has to be freed.
        if (children) XFree(children);
        w = parent;
    }
    return 0;
}

// The process of a window (_NET_WM_PID), 0 when it names none.
qint64 processOf(Display* d, ::Window w) {
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
    if (pidAtom == None) return 0;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    qint64 pid = 0;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        type == XA_CARDINAL && items == 1 && data)
        pid = qint64(*reinterpret_cast<const unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

QString titleOf(Display* d, ::Window w) {
    const Atom name = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    QString title;
    // The length counts 4-byte units, so up to 4096 bytes of title are read. A window without a
    // UTF-8 title gives an empty string.
    if (XGetWindowProperty(d, w, name, 0, 1024, False, utf8, &type, &format, &items, &after, &data) ==
            Success &&
        data && format == 8)
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), int(items));
    if (data) XFree(data);
    return title;
}

// The client windows of the window manager's list.
std::vector<::Window> clients(Display* d) {
    std::vector<::Window> out;
    // The window manager keeps this list on the root window. Without a manager that does so the
    // result is empty, and windowsOf finds nothing.
    const Atom list = XInternAtom(d, "_NET_CLIENT_LIST", True);
    if (list == None) return out;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, DefaultRootWindow(d), list, 0, 4096, False, XA_WINDOW, &type, &format,
                           &items, &after, &data) == Success &&
        data && format == 32) {
        const auto* w = reinterpret_cast<const unsigned long*>(data);
        out.assign(w, w + items);
    }
    if (data) XFree(data);
    return out;
}

// Down leaves the key and its modifiers held on the server, for whatever comes next, until an Up
// with the same modifiers lets them go.
enum class Stroke { Both, Down, Up };

// One key through the server; waits until the program took it. For a program of its own process
// (pid), whose events this one never sees, the key goes only once the server has one of its
// windows focused: the server hands a key to the focused window, in the order sent.
bool stroke(KeySym sym, Qt::KeyboardModifiers mods, Stroke what, qint64 pid = 0) {
    Display* d = display();
    if (!d || sym == NoSymbol) return false;
    Arrivals& seen = Arrivals::instance();
    const KeyOnBoard k = keyFor(d, sym);
    if (k.code == 0) return false;
    if (pid && !QTest::qWaitFor([&] { return focusedProcess(d) == pid; }, 4000)) return false;
    const std::vector<KeyCode> held = modifierKeys(d, mods, k.shift);
    // Read after the waits above, which run the event loop and may count other keys, and before
    // anything is sent.
    const int presses = seen.keyPresses, releases = seen.keyReleases;
    if (what != Stroke::Up) {
        // Modifiers go down before the key and come up after it in reverse: Control down, A down,
        // A up, Control up.
        for (KeyCode m : held) fake(d, m, true);
        fake(d, k.code, true);
    }
    if (what != Stroke::Down) {
        fake(d, k.code, false);
        for (auto m = held.rbegin(); m != held.rend(); ++m) fake(d, *m, false);
    }
    XSync(d, False);
    // For another process true means that the server has the key, not that the program has dealt
    // with it.
    if (pid) return true;
    bool took = true;
    if (what != Stroke::Up) took = arrived(seen.keyPresses, presses, 4000);
    // The release goes where the focus is once the press is done; it may reach no window of the
    // program (the press closed the last one).
    if (took && what != Stroke::Down) arrived(seen.keyReleases, releases, took ? 500 : 0);
    if (!took && what == Stroke::Up) took = arrived(seen.keyReleases, releases, 4000);
    settle();
    return took;
}

// (-1, -1) stands for the middle: in a widget of 100 by 20 that is (49, 9).
QPoint middleOr(QWidget* w, QPoint at) { return at == QPoint(-1, -1) ? w->rect().center() : at; }

QPoint onScreen(QWidget* w, QPoint at) {
    QWidget* window = w->window();
    return screenPosition(window) + w->mapTo(window, middleOr(w, at));
}

// The window the manager is asked about at each round trip: one of our own, never shown.
::Window askingWindow(Display* d) {
    // Without PropertyChangeMask the server would not tell this connection that the manager has
    // set a property on the window, and managerCaughtUp would wait in vain.
    static ::Window w = [d] {
        XSetWindowAttributes attrs{};
        attrs.event_mask = PropertyChangeMask;
        const ::Window made = XCreateWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, CopyFromParent, InputOutput,
                                            CopyFromParent, CWEventMask, &attrs);
        XSync(d, False);
        return made;
    }();
    return w;
}

// Whether a window manager runs that answers a request for a window's frame extents.
bool managerAnswers(Display* d) {
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    const Atom supported = XInternAtom(d, "_NET_SUPPORTED", True);
    const Atom request = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", True);
    // Any of the three names unknown to the server means that no manager can have announced the
    // request.
    if (check == None || supported == None || request == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    bool running = false;
    if (XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &items, &after,
                           &data) == Success &&
        data && items == 1)
        running = *reinterpret_cast<const ::Window*>(data) != None;
    if (data) XFree(data);
    if (!running) return false;
    data = nullptr;
    bool answers = false;
    if (XGetWindowProperty(d, DefaultRootWindow(d), supported, 0, 1024, False, XA_ATOM, &type, &format, &items, &after,
                           &data) == Success &&
        data) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        answers = std::find(atoms, atoms + items, request) != atoms + items;
    }
    if (data) XFree(data);
    return answers;
}

}  // namespace

bool available() { return display() != nullptr; }

bool managerCaughtUp(int ms) {
    Display* d = display();
    // With nobody to answer there is nothing to wait for, so this counts as caught up; false comes
    // only when the time runs out.
    if (!d || !managerAnswers(d)) return true;
    // The manager deals with the X server's news in the order they came: it answers this request
    // (by setting the window's frame extents) after everything before it. Only this connection
    // waits, the program's own events wait for it; nothing of the program is asked meanwhile.
    const ::Window w = askingWindow(d);
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    XEvent e{};
    while (XCheckTypedWindowEvent(d, w, PropertyNotify, &e)) {}   // answers to earlier asks
    XEvent ask{};
    ask.xclient.type = ClientMessage;
    ask.xclient.window = w;
    ask.xclient.message_type = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    ask.xclient.format = 32;
    // Addressed to the root with the two masks a window manager listens with, which is how a
    // client's request reaches it.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
    XSync(d, False);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) {
        // The queue is emptied before the sleep: an event Xlib has already read no longer makes
        // the socket readable, and poll would not wake for it. After at most 5 ms XEventsQueued
        // fetches what has come, without blocking.
        while (XCheckTypedWindowEvent(d, w, PropertyNotify, &e))
            if (e.xproperty.atom == extents) return true;
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, 5);
        XEventsQueued(d, QueuedAfterReading);
    }
    return false;
}

bool holdsKeyboard(QWidget* window) {
    Display* d = display();
    // A widget with no window handle has no X window yet, and winId() would create one just by
    // being asked.
    if (!d || !window || !window->windowHandle()) return false;
    ::Window w = None;
    int revert = 0;
    XGetInputFocus(d, &w, &revert);
    const ::Window own = ::Window(window->window()->winId());
    // The focus may rest on a window inside it.
    while (w != None && w != PointerRoot && w != DefaultRootWindow(d)) {
        if (w == own) return true;
        ::Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        w = parent;
    }
    return false;
}

bool key(int qtKey, Qt::KeyboardModifiers modifiers) {
    // The keyboard has no key of its own for this: symOfKey gives Tab, and Shift makes it go
    // backwards. press and release leave that Shift to the caller.
    if (qtKey == Qt::Key_Backtab) modifiers |= Qt::ShiftModifier;
    return stroke(symOfKey(qtKey), modifiers, Stroke::Both);
}

bool press(int qtKey, Qt::KeyboardModifiers modifiers) {
    return stroke(symOfKey(qtKey), modifiers, Stroke::Down);
}

bool release(int qtKey, Qt::KeyboardModifiers modifiers) {
    return stroke(symOfKey(qtKey), modifiers, Stroke::Up);
}

bool type(const QString& text) {
    bool all = true;
    // stroke stands before "&& all" so that the remaining characters are still typed after one has
    // failed. Empty text gives true.
    for (const QChar ch : text) all = stroke(symOfChar(ch), Qt::NoModifier, Stroke::Both) && all;
    return all;
}

bool keyTo(qint64 pid, int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey == Qt::Key_Backtab) modifiers |= Qt::ShiftModifier;
    return stroke(symOfKey(qtKey), modifiers, Stroke::Both, pid);
}

bool typeTo(qint64 pid, const QString& text) {
    // Stops at the first failure, unlike type: each further character could wait another four
    // seconds for the focus.
    for (const QChar ch : text)
        if (!stroke(symOfChar(ch), Qt::NoModifier, Stroke::Both, pid)) return false;
    return true;
}

std::vector<ForeignWindow> windowsOf(qint64 pid) {
    std::vector<ForeignWindow> out;
    Display* d = display();
    if (!d) return out;
    // A window that names no process counts as process 0, so pid has to be a real process id.
    for (::Window w : clients(d))
        if (processOf(d, w) == pid) out.push_back({w, titleOf(d, w)});
    return out;
}

ForeignWindow focusedWindowOf(qint64 pid) {
    Display* d = display();
    if (!d || focusedProcess(d) != pid) return {};
    ::Window w = None;
    int revert = 0;
    XGetInputFocus(d, &w, &revert);
    // The focus may rest on a child of the program's window: the window listed is its top-level.
    const std::vector<::Window> listed = clients(d);
    while (w != None && w != PointerRoot && w != DefaultRootWindow(d)) {
        // On the way up the program's own window comes before the manager's frame, which the list
        // does not hold, so the first match is the right one.
        if (std::find(listed.begin(), listed.end(), w) != listed.end()) return {w, titleOf(d, w)};
        ::Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &count)) break;
        if (children) XFree(children);
        w = parent;
    }
    return {};
}

void moveTo(QWidget* widget, QPoint at) {
    Display* d = display();
    if (!d || !widget) return;
    const QPoint p = onScreen(widget, at);
    // Screen -1 is the one the pointer is on.
    XTestFakeMotionEvent(d, -1, p.x(), p.y(), CurrentTime);
    XSync(d, False);
    // Lets the program take the move, and any enter event it causes, before a click follows.
    QTest::qWait(5);
}

bool click(QWidget* widget, QPoint at, Qt::MouseButton button) {
    Display* d = display();
    if (!d || !widget) return false;
    (void)QTest::qWaitForWindowExposed(widget->window(), 8000);   // the click below tells whether it arrived
    moveTo(widget, at);
    Arrivals& seen = Arrivals::instance();
    const int presses = seen.buttonPresses, releases = seen.buttonReleases;
    // X numbers the buttons 1 left, 2 middle, 3 right; a button other than right or middle is sent
    // as left.
    const unsigned int x = button == Qt::RightButton ? 3 : button == Qt::MiddleButton ? 2 : 1;
    XTestFakeButtonEvent(d, x, True, CurrentTime);
    XTestFakeButtonEvent(d, x, False, CurrentTime);
    XSync(d, False);
    // Any window of the program that takes a press satisfies this. The release gets a shorter wait
    // and no say in the result, since the press may have closed the window.
    const bool took = arrived(seen.buttonPresses, presses, 4000);
    if (took) arrived(seen.buttonReleases, releases, 500);
    settle();
    return took;
}

void dragByTitleBar(QWidget* window, QPoint by) {
    Display* d = display();
    if (!d || !window) return;
    const Frame f = frameOf(window);
    // Half the title bar's height above the client area: a window 400 wide with a top frame of 24
    // is gripped at (200, -12) from its corner. At least one pixel is kept, so an unknown frame
    // height still gives a point above the window.
    const QPoint from = screenPosition(window) + QPoint(window->width() / 2, -std::max(1, f.top / 2));
    XTestFakeMotionEvent(d, -1, from.x(), from.y(), CurrentTime);
    XSync(d, False);
    QTest::qWait(50);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XSync(d, False);
    constexpr int steps = 20;
    // The title bar belongs to the manager, so no arrival can be counted and fixed pauses let it
    // follow. Each point is worked out from the start, so rounding does not add up: a drag by 100
    // moves 5 at a time, and step 20 lands exactly on the target.
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + by * i / steps;
        XTestFakeMotionEvent(d, -1, p.x(), p.y(), CurrentTime);
        XSync(d, False);
        QTest::qWait(20);
    }
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
    settle();
}

bool doubleClick(QWidget* widget, QPoint at) {
    const bool first = click(widget, at);
    // The second click is made even when the first did not arrive; the result needs both.
    return click(widget, at) && first;
}

// The corner of the top-level window that holds the widget, not of the widget itself. The server
// is asked where the window really is; Qt's own answer serves only when there is no X window.
QPoint screenPosition(QWidget* widget) {
    Display* d = display();
    QWidget* window = widget->window();
    if (!d || !window->windowHandle()) return window->mapToGlobal(QPoint(0, 0));
    ::Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(d, ::Window(window->winId()), DefaultRootWindow(d), 0, 0, &x, &y, &child);
    return {x, y};
}

Frame frameOf(QWidget* window) {
    Frame f;
    Display* d = display();
    if (!d || !window->windowHandle()) return f;
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", True);
    if (extents == None) return f;
    // The manager's frame is the parent of the program's window; the extents are on the latter.
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, ::Window(window->winId()), extents, 0, 4, False, XA_CARDINAL, &type,
                           &format, &items, &after, &data) == Success &&
        type == XA_CARDINAL && items == 4 && data) {
        const auto* v = reinterpret_cast<const long*>(data);
        // The property lists left, right, top, bottom, so the middle two change places: 2, 3, 24,
        // 4 is stored as 2, 24, 3, 4.
        f = {int(v[0]), int(v[2]), int(v[1]), int(v[3])};
    }
    if (data) XFree(data);
    return f;
}

namespace {

// The child of the root that holds the window (its frame, or itself unframed); None when it has
// no X window.
::Window topLevelOf(Display* d, QWidget* widget) {
    QWidget* window = widget ? widget->window() : nullptr;
    if (!window || !window->windowHandle()) return None;
    ::Window w = ::Window(window->winId());
    const ::Window rootWindow = DefaultRootWindow(d);
    while (w != None) {
        ::Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &count)) return None;
        if (children) XFree(children);
        // A manager that frames windows puts the frame under the root and the program's window
        // inside it. Only the root's children can be compared in stacking order, hence the climb.
        if (parent == rootWindow) return w;
        w = parent;
    }
    return None;
}

}  // namespace

bool standsAbove(QWidget* upper, QWidget* lower) {
    Display* d = display();
    if (!d) return false;
    XSync(d, False);
    const ::Window up = topLevelOf(d, upper), low = topLevelOf(d, lower);
    // Two widgets of the same top-level window do not stand above one another.
    if (up == None || low == None || up == low) return false;
    ::Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return false;
    // The root's children come bottom first.
    int upAt = -1, lowAt = -1;
    for (unsigned int i = 0; i < count; ++i) {
        if (children[i] == up) upAt = int(i);
        if (children[i] == low) lowAt = int(i);
    }
    if (children) XFree(children);
    // With the lower window at place 0 and the upper at 2 this is true. Only the order counts;
    // whether the two overlap is not looked at.
    return upAt >= 0 && lowAt >= 0 && upAt > lowAt;
}

QStringList atomsOf(QWidget* window, const char* property) {
    QStringList out;
    Display* d = display();
    if (!d || !window->windowHandle()) return out;
    XSync(d, False);
    const Atom name = XInternAtom(d, property, True);
    if (name == None) return out;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, ::Window(window->winId()), name, 0, 64, False, XA_ATOM, &type,
                           &format, &items, &after, &data) == Success &&
        type == XA_ATOM && data) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < items; ++i) {
            // The name is allocated by Xlib and freed once copied.
            if (char* n = XGetAtomName(d, atoms[i])) {
                out << QString::fromLatin1(n);
                XFree(n);
            }
        }
    }
    if (data) XFree(data);
    return out;
}

bool asksForMinimiseOrMaximise(QWidget* window) {
    Display* d = display();
    if (!d || !window->windowHandle()) return true;
    XSync(d, False);
    const Atom name = XInternAtom(d, "_MOTIF_WM_HINTS", True);
    if (name == None) return true;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // Without readable hints the window restricts nothing, which counts as asking for both.
    bool asks = true;
    if (XGetWindowProperty(d, ::Window(window->winId()), name, 0, 5, False, AnyPropertyType, &type,
                           &format, &items, &after, &data) == Success &&
        format == 32 && items >= 3 && data) {
        // flags, functions, decorations; bit 0 of the latter two means "all".
        const auto* v = reinterpret_cast<const unsigned long*>(data);
        constexpr unsigned long kFunctions = 1, kDecorations = 2, kAll = 1;
        constexpr unsigned long kFuncMinimize = 8, kFuncMaximize = 16;
        constexpr unsigned long kDecorMinimize = 32, kDecorMaximize = 64;
        // A part whose flag is unset is unrestricted and so asks. With flags 3, functions 36 and
        // decorations 10, neither the "all" bit nor a minimise or maximise bit is set, and the
        // answer is false; decorations 42 include 32, minimise, and make it true.
        const bool funcs = !(v[0] & kFunctions) || (v[1] & kAll) || (v[1] & (kFuncMinimize | kFuncMaximize));
        const bool decor = !(v[0] & kDecorations) || (v[2] & kAll) || (v[2] & (kDecorMinimize | kDecorMaximize));
        asks = funcs || decor;
    }
    if (data) XFree(data);
    return asks;
}

}  // namespace xinput
