#include "platform/ui/Placement.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "platform/ui/AppFilter.h"

namespace ui {

namespace {

// Each side the larger of the two.
QMargins atLeast(const QMargins& a, const QMargins& b) {
    return QMargins(std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
                    std::max(a.bottom(), b.bottom()));
}

}  // namespace

QRect placeInWorkArea(const QRect& workArea, const QRect& client, const QSize& minimum, const QMargins& frame,
                      bool frameKnown, const QMargins& reserve) {
    const QMargins f = frameKnown ? frame : atLeast(frame, reserve);
    const QSize room(workArea.width() - f.left() - f.right(), workArea.height() - f.top() - f.bottom());
    const QSize size = client.size().boundedTo(room).expandedTo(minimum);
    const QRect outer(client.x() - f.left(), client.y() - f.top(), size.width() + f.left() + f.right(),
                      size.height() + f.top() + f.bottom());
    const int x = std::clamp(outer.x(), workArea.left(), std::max(workArea.left(), workArea.right() + 1 - outer.width()));
    const int y = std::clamp(outer.y(), workArea.top(), std::max(workArea.top(), workArea.bottom() + 1 - outer.height()));
    return QRect(QPoint(x + f.left(), y + f.top()), size);
}

QRect centreInWorkArea(const QRect& workArea, const QSize& client, const QSize& minimum, const QMargins& frame,
                       bool frameKnown, const QMargins& reserve) {
    const QMargins f = frameKnown ? frame : atLeast(frame, reserve);
    const QSize room(workArea.width() - f.left() - f.right(), workArea.height() - f.top() - f.bottom());
    const QSize size = client.boundedTo(room).expandedTo(minimum);
    const int x = workArea.left() + (workArea.width() - size.width() - f.left() - f.right()) / 2;
    const int y = workArea.top() + (workArea.height() - size.height() - f.top() - f.bottom()) / 2;
    return placeInWorkArea(workArea, QRect(QPoint(x + f.left(), y + f.top()), client), minimum, frame, frameKnown,
                           reserve);
}

namespace {

QMargins& largestFrame() {
    static QMargins m;
    return m;
}

}  // namespace

QMargins frameReserve() {
    const QMargins seen = largestFrame();
    if (!seen.isNull()) return seen;
    // Before any window was framed: a title bar as high as title bars draw the program's font, and
    // a thin border.
    const int bar = std::max(QFontMetrics(QGuiApplication::font()).height() + 12, 24);
    return QMargins(4, bar, 4, 4);
}

void noteFrame(const QMargins& frame) {
    largestFrame() = atLeast(largestFrame(), frame);
}

void forgetFrames() {
    largestFrame() = QMargins();
}

namespace {

// ---- what the X server says of a window ------------------------------------------------------

xcb_connection_t* xConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    static std::map<std::string, xcb_atom_t> known;
    if (const auto it = known.find(name); it != known.end()) return it->second;
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    if (a != XCB_ATOM_NONE) known[name] = a;
    return a;
}

// The 32-bit values of a window's property (none when it is not set or the window is gone).
std::vector<uint32_t> values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                             uint32_t count) {
    std::vector<uint32_t> out;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, count), nullptr);
    if (r && r->type == type && r->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        out.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    free(r);
    return out;
}

// Whether a window manager runs: the window it names on the root window names itself (a manager
// that ended leaves its name behind on the root window, but its window is gone).
bool managerRuns(xcb_connection_t* c, xcb_window_t root) {
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> named = values(c, root, check, XCB_ATOM_WINDOW, 1);
    if (named.size() != 1) return false;
    const std::vector<uint32_t> self = values(c, named[0], check, XCB_ATOM_WINDOW, 1);
    return self.size() == 1 && self[0] == named[0];
}

struct Seen {
    bool onScreen = false;   // mapped, with its place on the screen read
    bool manager = false;    // a window manager runs
    bool framed = false;     // the window manager has framed it: `frame` is what it draws
    QMargins frame;
    QRect client;            // where the server has the window (without its frame)
};

QRect scaled(const QRect& r, qreal ratio) {
    if (ratio == 1.0) return r;
    return QRect(qRound(r.x() / ratio), qRound(r.y() / ratio), qRound(r.width() / ratio), qRound(r.height() / ratio));
}

// The window's frame and place as the X server has them now (not as the toolkit last heard).
Seen look(QWindow* window) {
    Seen s;
    xcb_connection_t* c = xConnection();
    if (!c) {
        // Another window system: the toolkit's word is all there is.
        s.onScreen = window->isExposed();
        s.framed = true;
        s.frame = window->frameMargins();
        s.client = window->geometry();
        return s;
    }
    const xcb_window_t id = xcb_window_t(window->winId());
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
    if (!tree) return s;
    const xcb_window_t root = tree->root;
    const xcb_window_t parent = tree->parent;
    free(tree);
    s.manager = managerRuns(c, root);
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    xcb_translate_coordinates_reply_t* at =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr);
    if (g && at) s.client = QRect(at->dst_x, at->dst_y, g->width, g->height);
    free(g);
    free(at);
    const qreal ratio = window->devicePixelRatio();
    s.client = scaled(s.client, ratio);
    s.onScreen = window->isExposed() && !s.client.isEmpty();
    // The frame: the extents the manager announces (a manager that ended may leave them behind on
    // a window it no longer frames), else the window the manager put around it.
    const std::vector<uint32_t> extents =
        values(c, id, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    const bool reparented = parent != root && parent != XCB_WINDOW_NONE;
    if (extents.size() == 4 && (s.manager || reparented)) {
        s.framed = true;
        s.frame = QMargins(qRound(extents[0] / ratio), qRound(extents[2] / ratio), qRound(extents[1] / ratio),
                           qRound(extents[3] / ratio));
    } else if (reparented) {
        // The outermost window below the root is the frame.
        xcb_window_t frame = parent;
        for (int depth = 0; depth < 8; ++depth) {
            xcb_query_tree_reply_t* up = xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr);
            if (!up) break;
            const xcb_window_t above = up->parent;
            free(up);
            if (above == root || above == XCB_WINDOW_NONE) break;
            frame = above;
        }
        xcb_get_geometry_reply_t* fg = xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr);
        xcb_translate_coordinates_reply_t* fat =
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, frame, root, 0, 0), nullptr);
        if (fg && fat) {
            const QRect outer = scaled(QRect(fat->dst_x - fg->border_width, fat->dst_y - fg->border_width,
                                             fg->width + 2 * fg->border_width, fg->height + 2 * fg->border_width),
                                       ratio);
            s.framed = true;
            s.frame = QMargins(s.client.left() - outer.left(), s.client.top() - outer.top(),
                               outer.right() - s.client.right(), outer.bottom() - s.client.bottom());
        }
        free(fg);
        free(fat);
    }
    return s;
}

// ---- placing a window ------------------------------------------------------------------------

// How often a window being placed is looked at, how long it waits for its frame, how long it stands
// whole with its frame before it is left to the clerk, and how long a window on a desktop without a
// window manager is followed for a manager that starts.
constexpr int kLookMs = 100;
constexpr int kFrameWaitMs = 2000;
constexpr int kWholeLooks = 3;
constexpr int kFollowMs = 5000;

bool screenToFit() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

class Placer : public QObject {
public:
    Placer(QWidget* window, std::function<void(int)> tighten, FirstPlace first)
        : QObject(window), window_(window), tighten_(std::move(tighten)), first_(first) {
        look_.setInterval(kLookMs);
        connect(&look_, &QTimer::timeout, this, [this] { check(); });
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || fitting_) return false;
        switch (event->type()) {
        case QEvent::Show:
            // Placed anew: shown for the first time where the program gave it no place. Shown
            // again (back from the task bar, or shown by the program after it hid it): it comes
            // back where it stood, whatever the manager shows on its way (a window being restored
            // from the task bar passes below the screen's edge as the manager draws it rising).
            anew_ = first_ == FirstPlace::Centred && !shownBefore_ && !window_->testAttribute(Qt::WA_Moved);
            back_ = shownBefore_ ? window_->geometry() : QRect();
            shownBefore_ = true;
            prepare();
            begin();
            break;
        case QEvent::Hide:
            stop();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // Moves and sizes from the window system (the manager placing it, the clerk dragging it)
            // are looked at only while it is being placed; the program's own start a placing again.
            if (!event->spontaneous() && back_.isValid()) back_ = window_->geometry();   // the program's own place
            if (placing_) check();
            else if (!event->spontaneous() && window_->isVisible()) begin();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A minimised window is left alone (moving it would map it again, over the form that minimised
    // it), and so is one the manager fills the screen with.
    bool leftAlone() const {
        return window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    }

    void begin() {
        placing_ = true;
        whole_ = 0;
        since_.start();
        look_.start();
    }

    void stop() {
        placing_ = false;
        anew_ = false;
        back_ = QRect();
        look_.stop();
    }

    // Before the window reaches the screen: small enough for the work area with the frame it will
    // get (or the frame reserved for it), so that the manager places a window that fits.
    void prepare() {
        QWindow* w = window_->windowHandle();
        const QScreen* screen = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
        if (!w || !screen || leftAlone()) return;
        const Seen seen = look(w);
        const bool known = seen.framed || !seen.manager;
        const QMargins f = known ? seen.frame : atLeast(seen.frame, frameReserve());
        const QRect room = screen->availableGeometry();
        const QSize most(room.width() - f.left() - f.right(), room.height() - f.top() - f.bottom());
        fitting_ = true;
        if (tighten_ && window_->minimumSizeHint().height() > most.height()) tighten_(most.height());
        const QSize size = window_->size().boundedTo(most).expandedTo(window_->minimumSize());
        if (size != window_->size()) window_->resize(size);
        // In the middle of the work area before the manager places it anywhere else.
        if (anew_)
            window_->setGeometry(
                centreInWorkArea(room, window_->size(), window_->minimumSize(), seen.frame, known, frameReserve()));
        fitting_ = false;
    }

    void check() {
        if (!placing_ || fitting_) return;
        QWindow* w = window_->windowHandle();
        const qint64 waited = since_.elapsed();
        if (!w || !window_->isVisible() || leftAlone() || waited >= kFollowMs) {
            stop();
            return;
        }
        const QScreen* screen = w->screen();
        if (!screen) return;
        // Where the window stands as the X server has it now: the toolkit may not have heard yet.
        const Seen seen = look(w);
        if (!seen.onScreen) return;
        if (seen.framed) noteFrame(seen.frame);
        const bool known = seen.framed || !seen.manager;
        // The frame is on its way: the window is placed once it is known, in one step.
        if (!known && waited < kFrameWaitMs) return;
        const QRect room = screen->availableGeometry();
        const QMargins reserve = frameReserve();
        const QMargins f = known ? seen.frame : atLeast(seen.frame, reserve);
        fitting_ = true;
        const int most = room.height() - f.top() - f.bottom();
        if (tighten_ && window_->minimumSizeHint().height() > most) tighten_(most);
        const QRect at = back_.isValid() ? QRect(back_.topLeft(), seen.client.size()) : seen.client;
        const QRect to = anew_ ? centreInWorkArea(room, at.size(), window_->minimumSize(), seen.frame, known, reserve)
                               : placeInWorkArea(room, at, window_->minimumSize(), seen.frame, known, reserve);
        // Asked for already (the manager has yet to carry it out), or asked for now.
        if (to != seen.client && to != window_->geometry()) window_->setGeometry(to);
        fitting_ = false;
        if (to != seen.client) {
            whole_ = 0;
            return;
        }
        // Whole with its frame for a moment: placed. On a desktop without a manager it is followed a
        // little longer, for a manager that starts and frames it.
        if (seen.framed && ++whole_ >= kWholeLooks) stop();
    }

    QPointer<QWidget> window_;
    std::function<void(int)> tighten_;
    FirstPlace first_;
    bool shownBefore_ = false;
    bool anew_ = false;      // being placed anew in the middle of the work area
    QRect back_;             // shown again: where it stood (its client area), valid while it is placed
    QTimer look_;
    QElapsedTimer since_;
    bool placing_ = false;
    bool fitting_ = false;   // the window is being resized or moved here
    int whole_ = 0;          // looks in a row that found it whole with its frame
};

Placer* placerOf(QWidget* window) {
    for (QObject* child : window->children())
        if (auto* p = dynamic_cast<Placer*>(child)) return p;
    return nullptr;
}

// The program's boxes and choosers (dialogs of the toolkit) are kept on the screen as forms are.
class PlaceDialogs : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Polish) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isWindow()) keepPlacedOnScreen(dialog);
        return false;
    }
};

}  // namespace

void keepPlacedOnScreen(QWidget* window, std::function<void(int height)> tighten, FirstPlace first) {
    if (!window || !screenToFit() || placerOf(window)) return;
    installAppFilterOnce<PlaceDialogs>();
    new Placer(window, std::move(tighten), first);
}

}  // namespace ui
