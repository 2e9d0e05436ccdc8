#include "support/Road.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QScreen>

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/ui/Keys.h"
#include "shell/Menu_Utama.h"
#include "support/XInput.h"

namespace road {

namespace {

// The menu a menu item belongs to (the popup it stands in, or the menu bar).
QWidget* holderOf(QAction* a, QWidget* bar) {
    for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o)) return m;
    return bar;
}

QRect geometryIn(QWidget* holder, QAction* a) {
    if (auto* m = qobject_cast<QMenu*>(holder)) return m->actionGeometry(a);
    if (auto* b = qobject_cast<QMenuBar*>(holder)) return b->actionGeometry(a);
    return {};
}

Qt::KeyboardModifiers modifiersOf(int shift) {
    Qt::KeyboardModifiers m;
    if (shift & ui::ShiftKey) m |= Qt::ShiftModifier;
    if (shift & ui::CtrlKey) m |= Qt::ControlModifier;
    if (shift & ui::AltKey) m |= Qt::AltModifier;
    return m;
}

QString nameOf(QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Where the window stands on the screen.
QRect placeOf(QWidget* window) { return QRect(xinput::screenPosition(window), window->size()); }

// Waits until the window stands still: a window the window manager is just restoring, maximising
// or placing moves under the pointer. A person clicks once it has settled.
void waitSteady(QWidget* window) {
    static QHash<QWidget*, QRect> seen;   // where each window stood at its last click
    QRect now = placeOf(window);
    if (seen.value(window) == now) return;
    QElapsedTimer all, still;
    all.start();
    still.start();
    while (still.elapsed() < 80 && all.elapsed() < 2000) {
        QTest::qWait(20);
        const QRect next = placeOf(window);
        if (next != now) {
            now = next;
            still.restart();
        }
    }
    seen.insert(window, now);
}

// Whether the point of the widget is in sight on the screen (no other window over it).
bool inSight(QWidget* w, QPoint at) {
    const QWidget* window = w->window();
    const QPoint p = xinput::screenPosition(w) + w->mapTo(w->window(), at);
    return QGuiApplication::topLevelAt(p) == window->windowHandle();
}

// Waits until the keyboard has come to rest on a window of the program, as a person waits before
// typing: the window manager has dealt with the windows shown and closed so far, and the window
// the program calls active holds the X server's keyboard. Keys typed before that go wherever the
// manager's last word put them (the window under a box just closed, the main window for a moment
// after a gate).
bool keyboardAtRest() {
    xinput::managerCaughtUp();
    return waitFor([] {
        QWidget* w = QApplication::activeWindow();
        return w && xinput::holdsKeyboard(w);
    }, kPatience);
}

bool clickable(QWidget* w) {
    if (!w) {
        ADD_FAILURE() << "a click on nothing";
        return false;
    }
    // A button the form's timer turns on is waited for, as a person waits for it to light up.
    if (!waitFor([w] { return w->isVisible() && w->isEnabled(); }, kPatience)) {
        ADD_FAILURE() << nameOf(w).toStdString() << (w->isVisible() ? " is disabled" : " is not shown");
        return false;
    }
    // What the window manager still has to do about the windows shown and closed (frame, place,
    // raise one) is done before the pointer goes there.
    xinput::managerCaughtUp();
    waitSteady(w->window());
    return true;
}

}  // namespace

bool waitFor(const std::function<bool()>& condition, int ms) { return QTest::qWaitFor(condition, ms); }

bool choose(QMenuBar* bar, const QList<QAction*>& path) {
    if (!clickable(bar)) return false;
    for (int i = 0; i < path.size(); ++i) {
        QAction* a = path[i];
        const std::string name = a ? (a->objectName().isEmpty() ? a->text() : a->objectName()).toStdString() : "?";
        if (!a) {
            ADD_FAILURE() << "no menu item at step " << i;
            return false;
        }
        if (!a->isEnabled() || !a->isVisible()) {
            ADD_FAILURE() << "menu item " << name << (a->isVisible() ? " is disabled" : " is hidden");
            return false;
        }
        QWidget* holder = i == 0 ? bar : holderOf(a, bar);
        if (i > 0 && !waitFor([holder] { return holder->isVisible(); }, kPatience)) {
            ADD_FAILURE() << "the menu holding " << name << " did not open";
            return false;
        }
        const QRect r = geometryIn(holder, a);
        if (!r.isValid()) {
            ADD_FAILURE() << "menu item " << name << " is not shown";
            return false;
        }
        // A menu bar another window covers: its window is brought to the front first, as a
        // person clicks a part of it in sight before going to its menu.
        if (i == 0 && !inSight(bar, r.center())) toFront(bar->window());
        if (!xinput::click(holder, r.center())) {
            ADD_FAILURE() << "the click on menu item " << name << " reached no window";
            return false;
        }
    }
    // The menus close once the item is taken.
    for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
        if (!waitFor([popup] { return !popup->isVisible(); }, kPatience)) break;
    settle();
    return true;
}

bool choose(Menu_Utama* menu, const QStringList& path) {
    QList<QAction*> items;
    for (const QString& name : path) {
        QAction* a = menu->menuItem(name);
        if (!a) {
            ADD_FAILURE() << "no menu item " << name.toStdString();
            return false;
        }
        items << a;
    }
    return choose(menu->MenuBar, items);
}

void click(QWidget* w) {
    if (!clickable(w)) return;
    EXPECT_TRUE(xinput::click(w)) << "the click on " << nameOf(w).toStdString() << " reached no window";
}

void click(QWidget* w, QPoint at) {
    if (!clickable(w)) return;
    EXPECT_TRUE(xinput::click(w, at)) << "the click on " << nameOf(w).toStdString() << " reached no window";
}

void doubleClick(QWidget* w, QPoint at) {
    if (!clickable(w)) return;
    EXPECT_TRUE(xinput::doubleClick(w, at)) << "the click on " << nameOf(w).toStdString() << " reached no window";
}

void rightClick(QWidget* w) {
    if (!clickable(w)) return;
    EXPECT_TRUE(xinput::click(w, QPoint(-1, -1), Qt::RightButton))
        << "the click on " << nameOf(w).toStdString() << " reached no window";
}

bool clickItem(QMenu* popup, QAction* item) {
    if (!waitFor([popup] { return popup->isVisible(); }, kPatience)) {
        ADD_FAILURE() << nameOf(popup).toStdString() << " is not open";
        return false;
    }
    if (!item || !item->isEnabled()) {
        ADD_FAILURE() << "the popup's item is " << (item ? "disabled" : "missing");
        return false;
    }
    const bool took = xinput::click(popup, popup->actionGeometry(item).center());
    EXPECT_TRUE(took) << "the click on the popup's item reached no window";
    waitFor([popup] { return !popup->isVisible(); }, kPatience);
    settle();
    return took;
}

void type(QWidget* box, const QString& text, bool keep) {
    click(box);
    if (!keep) {
        // Everything selected and typed over: the box is never empty in between (a form's timer
        // fills an empty box with its default, as it would under a person's pause).
        key(Qt::Key_A, ui::CtrlKey);
        if (text.isEmpty()) key(Qt::Key_Backspace);
    }
    keys(text);
}

void keys(const QString& text) {
    keyboardAtRest();
    EXPECT_TRUE(xinput::type(text)) << "a key of \"" << text.toStdString() << "\" reached no window";
}

void enter() { key(Qt::Key_Return); }

void key(int k, int shift) {
    // A person types once a window of the program has the keyboard (a box that just closed hands
    // it back through the window manager, a moment later).
    keyboardAtRest();
    EXPECT_TRUE(xinput::key(k, modifiersOf(shift)))
        << "key " << QKeySequence(k).toString().toStdString() << " reached no window of the program";
}

bool pick(QComboBox* box, const QString& entry) {
    const int target = box->findText(entry, Qt::MatchFixedString);
    if (target < 0) {
        QStringList listed;
        for (int i = 0; i < box->count(); ++i) listed << box->itemText(i);
        ADD_FAILURE() << box->objectName().toStdString() << " does not list " << entry.toStdString()
                      << " (it lists: " << listed.join(", ").toStdString() << ")";
        return false;
    }
    if (!clickable(box)) return false;
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, box);
    xinput::click(box, arrow.center());
    QAbstractItemView* list = box->view();
    if (!waitFor([list] { return list->isVisible(); }, kPatience)) {
        ADD_FAILURE() << "the list of " << box->objectName().toStdString() << " did not open";
        return false;
    }
    const QModelIndex index = list->model()->index(target, box->modelColumn(), list->rootIndex());
    // An entry out of sight is brought into view with the arrow keys, as a person scrolls.
    for (int guard = 0; !list->viewport()->rect().contains(list->visualRect(index)) && guard < box->count() + 2; ++guard)
        key(list->currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
    xinput::click(list->viewport(), list->visualRect(index).center());
    waitFor([list] { return !list->isVisible(); }, kPatience);
    settle();
    EXPECT_EQ(box->currentText(), box->itemText(target)) << box->objectName().toStdString();
    return box->currentText() == box->itemText(target);
}

void date(const QString& digits) {
    key(Qt::Key_A, ui::CtrlKey);
    keys(digits);
}

void fromTaskbar(QWidget* window);   // below: Xlib's names clash with Qt's

void toFront(QWidget* window) {
    window = window->window();
    // A window just shown comes to the front by itself; a person waits a moment for it.
    if (waitFor([window] { return QApplication::activeWindow() == window; }, 300)) return;
    const xinput::Frame frame = xinput::frameOf(window);
    // A part of the title bar in sight (another window may cover the rest), away from its
    // buttons: the window manager's, so the program sees no click, only its window coming up.
    const QPoint corner = xinput::screenPosition(window);
    int x = -1;
    for (int at = window->width() - 4 * frame.top; at > frame.top && x < 0; at -= 8)
        if (QGuiApplication::topLevelAt(corner + QPoint(at, 2)) == window->windowHandle()) x = at;
    if (x >= 0 && frame.top > 0)
        xinput::click(window, QPoint(x, -std::max(1, frame.top / 2)));
    else
        fromTaskbar(window);   // covered: its entry on the desktop's task bar
    EXPECT_TRUE(waitFor([window] { return QApplication::activeWindow() == window; }, kPatience))
        << nameOf(window).toStdString() << " did not come to the front";
}

void closeWindow(QWidget* window) {
    window = window->window();
    if (!clickable(window)) return;
    toFront(window);
    const xinput::Frame frame = xinput::frameOf(window);
    if (frame.top <= 0) {
        ADD_FAILURE() << nameOf(window).toStdString() << " has no title bar to close it with";
        return;
    }
    // The close box stands at the right end of the title bar, as wide as the bar is high.
    const QPoint box(window->width() + frame.right - frame.top / 2 - 1, -frame.top / 2);
    const std::string name = nameOf(window).toStdString();
    QPointer<QWidget> closing = window;   // a form is deleted once it is unloaded
    xinput::click(window, box);
    EXPECT_TRUE(waitFor([closing] { return !closing || !closing->isVisible(); }, kPatience)) << name << " did not close";
    settle();
}

namespace {

// One step of the scroll bar towards its end (forward) or start: a click on its groove beside the
// handle (a page), or on its arrow where the handle touches the groove's end. Whether it moved.
bool scrollStep(QScrollBar* bar, bool forward) {
    if (!bar || !bar->isVisible()) return false;
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    QStyle* st = bar->style();
    const QRect handle = st->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = st->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, bar);
    const bool across = bar->orientation() == Qt::Horizontal;
    const int from = forward ? (across ? handle.right() : handle.bottom()) : (across ? groove.left() : groove.top());
    const int to = forward ? (across ? groove.right() : groove.bottom()) : (across ? handle.left() : handle.top());
    QPoint at;
    if (to - from > 4) {
        const int mid = (from + to) / 2;
        at = across ? QPoint(mid, groove.center().y()) : QPoint(groove.center().x(), mid);
    } else {
        at = st->subControlRect(QStyle::CC_ScrollBar, &opt,
                                forward ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine, bar)
                 .center();
    }
    const int before = bar->value();
    xinput::click(bar, at);
    settle();
    return bar->value() != before;
}

// Brings the entry into sight with the list's scroll bars, as a person scrolls; whether it is
// within `ms`. An entry not laid out yet (its folder just read, or sorted in the background), or a
// list that did not move at a click on its scroll bar (it was laying itself out), is looked at
// again a moment later; one inside a closed folder never comes into sight.
bool bringIntoView(QAbstractItemView* list, const QPersistentModelIndex& index, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (index.isValid()) {
        const QRect r = list->visualRect(index);
        const QRect in = list->viewport()->rect();
        if (r.isValid() && in.contains(r.center())) return true;
        bool moved = false;
        if (!r.isValid())
            moved = false;
        else if (r.center().y() < in.top() || r.center().y() > in.bottom())
            moved = scrollStep(list->verticalScrollBar(), r.center().y() > in.bottom());
        else
            moved = scrollStep(list->horizontalScrollBar(), r.center().x() > in.right());
        if (waited.elapsed() >= ms) return false;
        if (!moved) QTest::qWait(20);
    }
    return false;
}

// How long an entry stands in one place before the click: a person's look at it.
constexpr int kLook = 50;

// Waits until the entry has stood in one place in sight for a look: a folder read or sorted in
// the background, or entries coming and going above it, move it under the pointer. Where it
// stands; empty when it did not stand still within `ms` or went out of sight.
QRect standingPlace(QAbstractItemView* list, const QPersistentModelIndex& index, int ms) {
    QElapsedTimer all, still;
    all.start();
    still.start();
    QRect was = index.isValid() ? list->visualRect(index) : QRect();
    while (all.elapsed() < ms) {
        QTest::qWait(10);
        const QRect now = index.isValid() ? list->visualRect(index) : QRect();
        if (!now.isValid() || !list->viewport()->rect().contains(now.center())) return {};
        if (now != was) {
            was = now;
            still.restart();
        } else if (still.elapsed() >= kLook) {
            return now;
        }
    }
    return {};
}

// Where the presses on a list land: the entry under the pointer as the list takes each press
// (an editor open over a cell belongs to its cell), which is the entry the list acts on.
class Presses : public QObject {
public:
    Presses(QAbstractItemView* list, const QPersistentModelIndex& target) : list_(list), target_(target) {
        qApp->installEventFilter(this);
    }
    ~Presses() override { qApp->removeEventFilter(this); }
    void clear() {
        onTarget = 0;
        elsewhere = 0;
    }
    int onTarget = 0, elsewhere = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!list_ || !w) return false;
        QWidget* viewport = list_->viewport();
        if (w != viewport && !viewport->isAncestorOf(w)) return false;
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->timestamp() == last_) return false;   // the same press passed on to a parent
        last_ = me->timestamp();
        const QModelIndex hit = list_->indexAt(viewport->mapFromGlobal(me->globalPosition().toPoint()));
        ++(target_.isValid() && hit == QModelIndex(target_) ? onTarget : elsewhere);
        return false;
    }

private:
    QPointer<QAbstractItemView> list_;
    QPersistentModelIndex target_;
    quint64 last_ = ~quint64(0);
};

}  // namespace

bool clickIndex(QAbstractItemView* list, const QModelIndex& entry, bool twice) {
    if (!clickable(list)) return false;
    const std::string name = nameOf(list).toStdString();
    const QPersistentModelIndex index(entry);
    const QPointer<QAbstractItemView> alive = list;   // a double click may close its window
    Presses presses(list, index);
    QElapsedTimer waited;
    waited.start();
    // A person looks at the entry, clicks it, and sees whether the list took it; an entry that
    // moved under the pointer meanwhile (a list that changes as it is read) is clicked again.
    for (int attempt = 1;; ++attempt) {
        if (!index.isValid()) {
            ADD_FAILURE() << name << ": the entry left the list before it was clicked";
            return false;
        }
        if (!bringIntoView(list, index, std::max(2000, kPatience - int(waited.elapsed())))) {
            ADD_FAILURE() << name << ": row " << index.row() << " cannot be brought into view";
            return false;
        }
        const QRect place = standingPlace(list, index, kPatience - int(waited.elapsed()));
        if (place.isValid()) {
            presses.clear();
            const QPoint at = place.center();
            bool took = xinput::click(list->viewport(), at);
            // The second click of a double click only on the entry the first one took: a double
            // click on the entry beside it would open that one.
            if (took && twice && alive && presses.onTarget == 1 && presses.elsewhere == 0)
                took = xinput::click(list->viewport(), at);
            EXPECT_TRUE(took) << "the click on " << name << " reached no window";
            if (!took) return false;
            if (alive) settle();
            if (presses.onTarget == (twice ? 2 : 1) && presses.elsewhere == 0) return true;
            if (!alive) {
                ADD_FAILURE() << name << " went away after a click beside the entry";
                return false;
            }
        }
        if (waited.elapsed() >= kPatience) {
            ADD_FAILURE() << name << ": the entry " << index.data().toString().toStdString()
                          << (place.isValid() ? " moved under the pointer at each of " : " did not stand still in sight for ")
                          << attempt << " clicks";
            return false;
        }
    }
}

bool clickEntry(QAbstractItemView* list, const QString& text, bool twice) {
    return clickEntry(list, list->rootIndex(), text, twice);
}

bool clickEntry(QAbstractItemView* list, const QModelIndex& parent, const QString& text, bool twice) {
    QAbstractItemModel* model = list->model();
    QStringList listed;
    for (int r = 0; model && r < model->rowCount(parent); ++r) {
        const QModelIndex i = model->index(r, 0, parent);
        const QString shown = i.data().toString();
        if (shown == text) return clickIndex(list, i, twice);
        listed << shown;
    }
    ADD_FAILURE() << nameOf(list).toStdString() << " does not list " << text.toStdString() << " (it lists: "
                  << listed.join(", ").toStdString() << ")";
    return false;
}

bool clickCell(QAbstractItemView* grid, int row, int column, bool twice) {
    QAbstractItemModel* model = grid->model();
    const QModelIndex i = model ? model->index(row, column, grid->rootIndex()) : QModelIndex();
    if (!i.isValid()) {
        ADD_FAILURE() << nameOf(grid).toStdString() << " has no cell " << row << "," << column;
        return false;
    }
    return clickIndex(grid, i, twice);
}

void clickTab(QTabWidget* tabs, int index) {
    QTabBar* bar = tabs->tabBar();
    if (!clickable(bar)) return;
    EXPECT_TRUE(xinput::click(bar, bar->tabRect(index).center())) << "the click on the tab reached no window";
    EXPECT_TRUE(waitFor([tabs, index] { return tabs->currentIndex() == index; }, kPatience))
        << nameOf(tabs).toStdString() << " did not show tab " << index;
}

void shortcut(QWidget* window, int k, int shift) {
    toFront(window);
    key(k, shift);
}

QWidget* focus() {
    keyboardAtRest();
    return QApplication::focusWidget();
}

bool hasTheKeyboard(QWidget* window) {
    return window && QApplication::activeWindow() == window->window() && xinput::managerCaughtUp() &&
           xinput::holdsKeyboard(window);
}

void settle(int ms) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (ms > 0) QTest::qWait(ms);
}

void shot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("RUKAMA_SHOTS");
    if (dir.isEmpty() || !w) return;
    QDir().mkpath(dir);
    EXPECT_TRUE(w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")))) << name.toStdString();
}

QRect settledFrame(QWidget* window) {
    settle(100);   // the window manager frames and places it
    QPoint at = xinput::screenPosition(window);
    waitFor([&] {
        settle(50);
        const QPoint now = xinput::screenPosition(window);
        const bool still = now == at;
        at = now;
        return still;
    }, 2000);
    const xinput::Frame f = xinput::frameOf(window);
    return QRect(at.x() - f.left, at.y() - f.top, window->width() + f.left + f.right,
                 window->height() + f.top + f.bottom);
}

QString offCentre(const QRect& frame, const QRect& room, const QSize& slack) {
    const int left = frame.left() - room.left(), right = room.right() - frame.right();
    const int top = frame.top() - room.top(), bottom = room.bottom() - frame.bottom();
    if (std::abs(left - right) <= slack.width() && std::abs(top - bottom) <= slack.height()) return {};
    return QStringLiteral("%1x%2 at %3,%4, %5 px from the left, %6 from the right, %7 from the top, %8 above the "
                          "work area's bottom")
        .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())
        .arg(left).arg(right).arg(top).arg(bottom);
}

}  // namespace road

// The desktop's task bar asks the window manager to bring the window up, as a click on its entry
// does (_NET_ACTIVE_WINDOW from a pager).
#include <X11/Xlib.h>

namespace road {

void fromTaskbar(QWidget* window) {
    static Display* d = XOpenDisplay(nullptr);
    if (!d || !window->windowHandle()) {
        ADD_FAILURE() << "no task bar: the window cannot be brought up";
        return;
    }
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = ::Window(window->winId());
    e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;   // the request comes from a pager or task bar
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
}

}  // namespace road
