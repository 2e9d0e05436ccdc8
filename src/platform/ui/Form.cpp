#include "platform/ui/Form.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>
#include <vector>

#include "platform/ui/Combo.h"
#include "platform/ui/AppFilter.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Placement.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextFromStart.h"
#include "platform/ui/Timer.h"

namespace ui {

bool desktopComposites() {
    // Other platforms compose every window (or draw none, offscreen); an X desktop composes
    // only while a compositing manager holds its screen's selection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    const int screens = xcb_setup_roots_length(xcb_get_setup(c));
    for (int i = 0; i < screens; ++i) {
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(i);
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(name.size()), name.constData()), nullptr);
        if (!atom) continue;
        const xcb_atom_t selection = atom->atom;
        free(atom);
        if (selection == XCB_ATOM_NONE) continue;
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
        const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
        free(owner);
        if (owned) return true;
    }
    return false;
}

namespace {

struct Tracker {
    QPointer<Form> active;
    std::vector<QPointer<Form>> history;   // least recently active first
    int follow = -1;                       // -1: decide from the platform on first use
    // The form just shown and asked to take the keyboard, until the window system hands it
    // over (or a moment has passed): on the way, the window manager may give the keyboard to
    // another window for an instant, which makes no form active.
    QPointer<Form> awaited;
    QElapsedTimer awaitedSince;
};

// How long a form just shown waits for the window system to hand it the keyboard.
constexpr int kAwaitMs = 1000;

Tracker& tracker() {
    static Tracker t;
    return t;
}

void dropFromHistory(Form* form) {
    auto& h = tracker().history;
    h.erase(std::remove_if(h.begin(), h.end(),
                           [form](const QPointer<Form>& p) { return p.isNull() || p == form; }),
            h.end());
}

// The form the window system is asked to give the keyboard to when the one that had it goes: the
// program's active form, else the most recently active one, still on the screen and usable. A
// minimised form is passed over: on an X desktop the request would bring it back from the task
// bar, which only a change of its own window state does (the system's minimised forms stay
// there when another form hands back).
Form* keyboardTaker(const Form* except) {
    const auto takes = [except](Form* f) {
        return f && f != except && f->isVisible() && f->isEnabled() && !f->isMinimized();
    };
    if (Form* f = ActiveForm::current(); takes(f)) return f;
    const auto& h = tracker().history;
    for (auto it = h.rbegin(); it != h.rend(); ++it)
        if (takes(it->data())) return it->data();
    return nullptr;
}

// Keys that reach a form waiting behind another (its window took the keyboard for the moment
// before it hands it on to the form in front, see platformActivated) go to the form in front,
// where the user types: a key typed in that moment is not lost.
class KeysToTheFront : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !event->spontaneous())
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* waiting = widget ? qobject_cast<Form*>(widget->window()) : nullptr;
        if (!waiting || waiting->isEnabled()) return false;
        Form* front = ActiveForm::current();
        if (!front || front == waiting || !front->isVisible() || !front->isEnabled()) return false;
        QWidget* to = front->focusWidget() ? front->focusWidget() : front;
        std::unique_ptr<QEvent> copy(event->clone());
        QCoreApplication::sendEvent(to, copy.get());
        event->accept();   // taken: not offered to the waiting form's parents as well
        return true;
    }
};

}  // namespace

// ---- ActiveForm --------------------------------------------------------------------------

Form* ActiveForm::current() {
    return tracker().active.data();
}

void ActiveForm::activate(Form* form) {
    Tracker& t = tracker();
    Form* previous = t.active.data();
    if (previous == form) return;
    t.active = form;
    if (form) {
        dropFromHistory(form);
        t.history.push_back(form);
    }
    if (previous && !previous->unloading_) previous->Form_Deactivate();
    // A deactivation handler may have shown another form; that one won.
    if (form && t.active == form) form->Form_Activate();
}

void ActiveForm::keyboardBack() {
    Form* form = current();
    if (!form || !followsPlatform() || !form->isVisible() || !form->isEnabled() || form->isMinimized()) return;
    form->raise();
    form->activateWindow();
    Tracker& t = tracker();
    t.awaited = form;
    t.awaitedSince.start();
}

void ActiveForm::setFollowPlatform(bool follow) {
    tracker().follow = follow ? 1 : 0;
}

bool ActiveForm::followsPlatform() {
    Tracker& t = tracker();
    if (t.follow < 0) {
        const QString platform = QGuiApplication::platformName();
        t.follow = (platform == "offscreen" || platform == "minimal") ? 0 : 1;
    }
    return t.follow == 1;
}

void ActiveForm::reset() {
    Tracker& t = tracker();
    t.active = nullptr;
    t.history.clear();
    t.awaited = nullptr;
}

void ActiveForm::formHidden(Form* form) {
    Tracker& t = tracker();
    if (t.active != form) return;
    // The most recently active form still on screen and usable takes over.
    for (auto it = t.history.rbegin(); it != t.history.rend(); ++it) {
        Form* f = it->data();
        if (f && f != form && !f->unloading_ && f->isVisible() && f->isEnabled()) {
            activate(f);
            return;
        }
    }
    activate(nullptr);
}

void ActiveForm::formDestroyed(Form* form) {
    Tracker& t = tracker();
    if (t.active == form) t.active = nullptr;
    dropFromHistory(form);
}

void ActiveForm::platformActivated(Form* form) {
    if (tracker().awaited == form) tracker().awaited = nullptr;
    if (!followsPlatform() || current() == form) return;
    // Activation events can arrive late (a form shown and another right after): act only when
    // the window is still the active one once the queue is drained.
    QPointer<Form> guard(form);
    QTimer::singleShot(0, form, [guard] {
        Form* f = guard.data();
        if (!f || QApplication::activeWindow() != f || !f->isVisible() || f->unloading_) return;
        if (!f->isEnabled()) {
            // A form waiting behind another (a gate, a picker) keeps no keyboard: it goes on to
            // the program's active form, which a late activation of the waiting one would leave
            // deaf.
            // A minimised one is left on the task bar (see keyboardTaker).
            if (Form* front = current(); front && front != f && front->isVisible() && front->isEnabled() &&
                                         !front->isMinimized())
                front->activateWindow();
            return;
        }
        Tracker& t = tracker();
        if (Form* awaited = t.awaited.data(); awaited && awaited != f && awaited == current() &&
                                              awaited->isVisible() && t.awaitedSince.elapsed() < kAwaitMs)
            return;   // passing through on the way to the form just shown
        activate(f);
    });
}

// ---- Form --------------------------------------------------------------------------------

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    installAppFilterOnce<KeysToTheFront>();
    setAttribute(Qt::WA_DeleteOnClose, false);
    pressButtonsWithEnter();
    // The size the forms ask for is the whole window's, title bar and frame included, as the
    // system gives it: the window never stands past the screen's edge. A form that gives itself
    // no place opens in the middle of the screen's work area.
    keepPlacedOnScreen(this, [this](int height) { tightenRows(height); }, FirstPlace::Centred);
    clicksPassOpenLists();
}

Form::~Form() {
    ActiveForm::formDestroyed(this);
    forms::forget(this);
}

void Form::load() {
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

void Form::setVisible(bool visible) {
    if (!visible) {
        const bool hadKeyboard = QApplication::activeWindow() == this;
        QWidget::setVisible(false);
        ActiveForm::formHidden(this);
        // The keyboard goes back to the program's active form: a desktop without a window manager
        // would hand it to nobody, and the form would take no key until clicked.
        if (hadKeyboard && ActiveForm::followsPlatform())
            if (Form* f = keyboardTaker(this)) f->activateWindow();
        return;
    }
    if (unloading_) return;
    load();
    if (unloading_) return;   // Form_Load unloaded it
    if (!tabOrdered_) {
        tabOrdered_ = true;
        QList<QWidget*> first;
        for (const QPointer<QWidget>& w : entryOrder_)
            if (w) first << w.data();
        applyTabOrder(this, first);
        for (QComboBox* box : findChildren<QComboBox*>()) fitLongestEntry(box);
        for (QLineEdit* box : findChildren<QLineEdit*>())
            if (!qobject_cast<QAbstractSpinBox*>(box->parentWidget())) showTextFromStart(box);
    }
    QWidget::setVisible(true);
    if (!isEnabled()) return;   // a disabled window cannot become the active one
    // A minimised form shown again stays on the task bar, as the system's forms do (the login
    // shows the main window last, after the first login's settings minimised it): asking the
    // window manager for the keyboard would bring it back over the forms in front.
    if (ActiveForm::followsPlatform() && !isMinimized()) {
        raise();
        activateWindow();
        if (QApplication::activeWindow() != this) {
            tracker().awaited = this;
            tracker().awaitedSince.start();
        }
    }
    ActiveForm::activate(this);
}

void Form::showFrom(Form* caller) {
    if (caller && caller != this) {
        caller->setEnabled(false);
        caller_ = caller;
    }
    show();
}

void Form::returnToCaller() {
    Form* c = caller_.data();
    caller_ = nullptr;
    if (!c) return;
    c->setEnabled(true);
    c->show();
}

bool Form::unload(UnloadMode mode) {
    if (unloading_ || closing_) return false;
    if (!programEnded()) {
        closing_ = true;
        int cancel = 0;
        Form_QueryUnload(cancel, mode);
        if (!cancel) Form_Unload(cancel);
        closing_ = false;
        if (cancel) return false;
    }
    unloading_ = true;
    for (Timer* t : timers()) t->setEnabled(false);
    forms::forget(this);
    // A caller disabled by showFrom never stays disabled once this form is gone.
    if (Form* c = caller_.data()) {
        caller_ = nullptr;
        c->setEnabled(true);
    }
    hide();
    deleteLater();
    return true;
}

void Form::activate() {
    if (unloading_ || !isEnabled()) return;
    if (!isVisible()) {
        show();
        return;
    }
    if (ActiveForm::followsPlatform()) {
        raise();
        activateWindow();
    }
    ActiveForm::activate(this);
}

bool Form::isActiveForm() const {
    return ActiveForm::current() == this;
}

void Form::setCaption(const QString& caption) {
    setWindowTitle(caption);
    // A minimised window is named by its icon text (on the task bar and to a screen reader):
    // the form keeps its caption there too, as on the system's own desktop.
    setWindowIconText(caption);
}

QString Form::caption() const {
    return windowTitle();
}

void Form::setFormState(WindowState state) {
    Qt::WindowStates s = windowState();
    if (state == WindowState::Minimized) {
        // Minimised, a maximised window stays maximised: it comes back from the task bar as large
        // as it was.
        s |= Qt::WindowMinimized;
    } else {
        s &= ~(Qt::WindowMinimized | Qt::WindowMaximized);
        if (state == WindowState::Maximized) s |= Qt::WindowMaximized;
    }
    setWindowState(s);
}

WindowState Form::formState() const {
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized) return WindowState::Minimized;
    if (s & Qt::WindowMaximized) return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::setOpacity(double opacity) {
    opacity_ = std::clamp(opacity, 0.0, 1.0);
    setWindowOpacity(opacity_);
}

void Form::setSeeThroughColor(const QColor& key) {
    seeThrough_ = key;
    // Qt has no colour key: the form's own background (the key colour in the system's use)
    // is left unpainted so the desktop shows through it; controls are still drawn. A desktop
    // that composes no windows would show the unpainted background black: there the form
    // keeps its background colour.
    const bool through = key.isValid() && desktopComposites();
    setAttribute(Qt::WA_TranslucentBackground, through);
    setAutoFillBackground(!through);
}

void Form::setEntryOrder(const QList<QWidget*>& order) {
    entryOrder_.clear();
    for (QWidget* w : order) entryOrder_ << w;
    if (tabOrdered_) applyTabOrder(this, order);
}

QList<Timer*> Form::timers() const {
    return findChildren<Timer*>();
}

void Form::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        event->accept();
        return;
    }
    if (unload(UnloadMode::ControlMenu))
        event->accept();
    else
        event->ignore();
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) ActiveForm::platformActivated(this);
    return QWidget::event(event);
}

void Form::tightenRows(int room) {
    // A tall form on a short work area (a laptop screen above a task bar): the rows move closer
    // together, step by step, until the form fits; nothing is left out.
    QLayout* top = layout();
    if (!top) return;
    const QList<QLayout*> all = findChildren<QLayout*>();
    for (const auto& [spacing, margin] : {std::pair{4, 6}, std::pair{2, 4}, std::pair{1, 2}, std::pair{0, 1}}) {
        for (QLayout* l : all) {
            if (auto* grid = qobject_cast<QGridLayout*>(l)) {
                grid->setVerticalSpacing(std::min(grid->verticalSpacing(), spacing));
            } else if (auto* box = qobject_cast<QBoxLayout*>(l)) {
                if (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop)
                    box->setSpacing(std::min(box->spacing(), spacing));
            }
            QMargins m = l->contentsMargins();
            m.setTop(std::min(m.top(), margin));
            m.setBottom(std::min(m.bottom(), margin));
            l->setContentsMargins(m);
            l->invalidate();
        }
        top->activate();
        if (minimumSizeHint().height() <= room) return;
    }
}

void centreOnScreen(QWidget* window) {
    QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QSize size = window->size().expandedTo(window->minimumSizeHint());
    const QRect area = s->availableGeometry();
    window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

}  // namespace ui
