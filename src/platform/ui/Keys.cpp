#include "platform/ui/Keys.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

#include <map>

#include "platform/ui/AppFilter.h"
#include "platform/ui/Form.h"

namespace ui {

namespace {

// A changed character is sent to its control again: the previews have seen it already.
bool resendingAny = false;

int shiftBits(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= ShiftKey;
    if (m & Qt::ControlModifier) s |= CtrlKey;
    if (m & Qt::AltModifier) s |= AltKey;
    return s;
}

Qt::KeyboardModifiers modifiers(int shift) {
    Qt::KeyboardModifiers m;
    if (shift & ShiftKey) m |= Qt::ShiftModifier;
    if (shift & CtrlKey) m |= Qt::ControlModifier;
    if (shift & AltKey) m |= Qt::AltModifier;
    return m;
}

QString textOf(int key, int shift) {
    switch (key) {
    case Qt::Key_Return: case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QString(QChar(0x1b));
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QString(QChar(0x08));
    default: break;
    }
    if (shift & (CtrlKey | AltKey)) return QString();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(shift & ShiftKey ? key : key - Qt::Key_A + 'a'));
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QString(QChar(key));
    return QString();
}

// Where each key went down: the control Qt delivered its press to first, kept per key until
// the key goes down again. A press from the window system reaches the window before any control,
// which tells one press from the next, also across the event loops of message boxes; a key the
// control leaves is offered to its parents again (the same press). Presses sent straight to a
// control (tests, ui::sendKey) are told apart by the event and the receiver.
class PressWatch : public QObject {
public:
    static PressWatch& instance() {
        static PressWatch* watch = [] {
            auto* w = new PressWatch;
            w->setParent(qApp);
            qApp->installEventFilter(w);
            return w;
        }();
        return *watch;
    }
    QWidget* pressedAt(int key) const {
        auto it = where_.find(key);
        return it == where_.end() ? nullptr : it->second.widget.data();
    }
    // The next press of key is a new one, wherever it arrives first.
    void begin(int key) { where_[key] = {nullptr, true}; }
    // Sees every press before the forms' previews (which may keep a key from the control): the
    // filter installed last runs first.
    void first() {
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched->isWindowType()) {
            begin(key);
            return false;
        }
        auto* receiver = qobject_cast<QWidget*>(watched);
        if (!receiver) return false;
        Down& d = where_[key];
        if (d.pending) {
            d = {receiver, false};
        } else {
            QWidget* before = d.widget.data();
            const bool propagated = event == lastDirect_ && before &&
                                    (receiver->isAncestorOf(before) || before->isAncestorOf(receiver));
            if (!propagated) d.widget = receiver;
        }
        lastDirect_ = event;
        return false;
    }

private:
    struct Down {
        QPointer<QWidget> widget;
        bool pending = false;   // a press has begun and no control has had it yet
    };
    std::map<int, Down> where_;
    const QEvent* lastDirect_ = nullptr;
};

// Enter and the keypad's Enter on a focused push button of a form press it, as on the desktop
// (Qt's buttons take only Space outside dialogs). The button takes the key as a dialog's
// auto-default button does: on its press, after the form's and the button's own key handlers
// (which may swallow it), so the Enter a box takes to move the focus onto a button, whose release
// then comes up in the button, presses nothing. Dialogs keep Qt's rule: there an auto-default
// button would also take the Enter typed in any box.
class EnterOnButtons : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::FocusIn && type != QEvent::KeyPress) return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || qobject_cast<QDialog*>(button->window())) return false;
        if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        }
        // On focus as well, so that the focused button shows it takes Enter.
        if (!button->autoDefault()) button->setAutoDefault(true);
        return false;
    }
};

}  // namespace

void pressButtonsWithEnter() { installAppFilterOnce<EnterOnButtons>(); }

bool pressedIn(QWidget* widget, int key) {
    QWidget* at = PressWatch::instance().pressedAt(key);
    return widget && at && (at == widget || widget->isAncestorOf(at));
}

bool pressedInWindowOf(QWidget* widget, int key) {
    QWidget* at = PressWatch::instance().pressedAt(key);
    return widget && at && at->window() == widget->window();
}

KeyHandlers::KeyHandlers(QWidget* widget, bool preview)
    : QObject(widget), widget_(widget), preview_(preview) {
    PressWatch::instance();
    if (preview) {
        qApp->installEventFilter(this);
        PressWatch::instance().first();
    } else
        widget->installEventFilter(this);
}

KeyHandlers* KeyHandlers::of(QWidget* widget) {
    for (KeyHandlers* h : widget->findChildren<KeyHandlers*>(Qt::FindDirectChildrenOnly))
        if (h->widget_ == widget && !h->preview_) return h;
    return new KeyHandlers(widget, false);
}

KeyHandlers* KeyHandlers::preview(QWidget* window) {
    for (KeyHandlers* h : window->findChildren<KeyHandlers*>(Qt::FindDirectChildrenOnly))
        if (h->widget_ == window && h->preview_) return h;
    return new KeyHandlers(window, true);
}

bool KeyHandlers::eventFilter(QObject* watched, QEvent* event) {
    if (resending_) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    if (!preview_) return watched == widget_ && handle(widget_, event);
    if (resendingAny) return false;
    // Preview: keys sent to the form or any control in it.
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!receiver || receiver->window() != widget_) return false;
    QWidget* last = lastReceiver_.data();
    const bool propagated =
        event == lastEvent_ && last && receiver != last && receiver->isAncestorOf(last);
    lastEvent_ = event;
    lastReceiver_ = receiver;
    if (propagated) return false;
    return handle(receiver, event);
}

bool KeyHandlers::handle(QWidget* receiver, QEvent* event) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress) {
        // Tab moves the focus before any handler of the box sees it; only its release arrives
        // (in the box that then has the focus).
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
        if (down_) {
            int key = k->key();
            down_(key, shiftBits(k->modifiers()));
            if (key == 0) return true;
        }
        if (press_ && !k->text().isEmpty()) {
            const QChar typed = k->text().at(0);
            QChar ch = typed;
            press_(ch);
            if (ch.isNull()) return true;
            if (ch != typed) {
                QKeyEvent replaced(QEvent::KeyPress, k->key(), k->modifiers(), QString(ch),
                                   k->isAutoRepeat(), ushort(k->count()));
                const bool outer = resendingAny;
                resending_ = true;
                resendingAny = true;
                QCoreApplication::sendEvent(receiver, &replaced);
                resending_ = false;
                resendingAny = outer;
                return true;
            }
        }
        return false;
    }
    if (k->isAutoRepeat() || !up_) return false;
    // A key acts where it went down. Its release in another box than the one it went down in
    // (the box its press moved the focus to: the Enter that moved on from the box before) runs
    // none of this box's handlers; a form's preview takes the keys that went down in its window
    // (not those of the message box the press closed).
    if (preview_ ? !pressedInWindowOf(receiver, k->key()) : !pressedIn(widget_, k->key())) return false;
    int key = k->key();
    up_(key, shiftBits(k->modifiers()));
    return key == 0;
}

QWidget* keyTarget() {
    if (Form* form = ActiveForm::current())
        if (QWidget* w = form->focusWidget()) return w;
    if (QWidget* w = QApplication::focusWidget()) return w;
    if (QWidget* window = QApplication::activeWindow()) return window->focusWidget();
    return nullptr;
}

void sendKey(int key, int shift, const QString& text) {
    const QString t = text.isNull() ? textOf(key, shift) : text;
    PressWatch::instance().begin(key);
    if (QWidget* target = keyTarget()) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers(shift), t);
        QCoreApplication::sendEvent(target, &press);
    }
    // The press may have moved the focus: the release goes where the focus is now.
    if (QWidget* target = keyTarget()) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers(shift), t);
        QCoreApplication::sendEvent(target, &release);
    }
}

void typeText(const QString& text) {
    for (const QChar ch : text) {
        int key = ch.unicode();
        if (ch.isLetter() && ch.unicode() < 128) key = ch.toUpper().unicode();
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) key = Qt::Key_Return;
        if (ch == QLatin1Char('\t')) key = Qt::Key_Tab;
        if (ch == QChar(0x08)) key = Qt::Key_Backspace;
        const int shift = ch.isUpper() ? ShiftKey : 0;
        sendKey(key, shift, QString(ch));
    }
}

}  // namespace ui
