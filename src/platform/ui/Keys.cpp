#include "platform/ui/Keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/ui/Form.h"

namespace ui {

namespace {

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

}  // namespace

KeyHandlers::KeyHandlers(QWidget* widget) : QObject(widget), widget_(widget) {
    widget->installEventFilter(this);
}

KeyHandlers* KeyHandlers::of(QWidget* widget) {
    for (KeyHandlers* h : widget->findChildren<KeyHandlers*>(Qt::FindDirectChildrenOnly))
        if (h->widget_ == widget) return h;
    return new KeyHandlers(widget);
}

bool KeyHandlers::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_ || resending_) return false;
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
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
                resending_ = true;
                QCoreApplication::sendEvent(widget_, &replaced);
                resending_ = false;
                return true;
            }
        }
        return false;
    }
    if (event->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->isAutoRepeat() || !up_) return false;
        int key = k->key();
        up_(key, shiftBits(k->modifiers()));
        return key == 0;
    }
    return false;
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
