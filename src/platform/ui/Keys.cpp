#include "platform/ui/Keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <map>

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

// Where each key went down: the first control its press reached (a key the control leaves
// is offered to its parents again, and controls such as editable lists hand it to their inner
// box: those are the same press).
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
        return it == where_.end() ? nullptr : it->second.data();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* receiver = qobject_cast<QWidget*>(watched);
        if (!receiver) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        QWidget* before = pressedAt(key);
        const bool samePress = event == last_ && before &&
                               (receiver->isAncestorOf(before) || before->isAncestorOf(receiver));
        last_ = event;
        if (!samePress) where_[key] = receiver;
        return false;
    }

private:
    std::map<int, QPointer<QWidget>> where_;
    const QEvent* last_ = nullptr;
};

}  // namespace

bool pressedIn(QWidget* widget, int key) {
    QWidget* at = PressWatch::instance().pressedAt(key);
    return widget && at && (at == widget || widget->isAncestorOf(at));
}

KeyHandlers::KeyHandlers(QWidget* widget, bool preview)
    : QObject(widget), widget_(widget), preview_(preview) {
    PressWatch::instance();
    if (preview)
        qApp->installEventFilter(this);
    else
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
