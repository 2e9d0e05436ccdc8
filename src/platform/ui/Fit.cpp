/*
 * Measures text in a control's own font, either to widen a box until a sample text fits or to
 * shrink a label's type until its text fits. ShrinkLabel takes its size from the kept room alone,
 * and works out the drawn font afresh at each paint, so no fitted size is stored.
 */
#include "platform/ui/Fit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Digits can differ in width in a proportional font. If "8" is the widest, "2024" is measured as
// "8888", so other figures of that length fit too.
QString withWidestDigit(const QFontMetrics& fm, QString text) {
    QChar widest = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        if (fm.horizontalAdvance(QLatin1Char(d)) > fm.horizontalAdvance(widest)) widest = QLatin1Char(d);
    for (QChar& c : text)
        if (c.isDigit()) c = widest;
    return text;
}

}  // namespace

void fitWidthForText(QWidget* box, const QString& widest) {
    if (!box) return;
    const QFontMetrics fm(box->font());
    const int text = fm.horizontalAdvance(withWidestDigit(fm, widest));
    // Stays 0 for other kinds of widget, which are then left as they are.
    int need = 0;
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        // The box's own size hint is seventeen 'x' plus what lies around the text (frame, inner
        // and text margins); the cursor takes one pixel after the text.
        const int around = line->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
        need = text + 1 + around;
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
        const int margin = int(std::ceil(edit->document()->documentMargin()));
        need = text + 2 * margin + 2 * edit->frameWidth() + edit->cursorWidth() + 2;
    }
    if (need > box->minimumWidth()) box->setMinimumWidth(need);
}

// ---- ShrinkLabel -------------------------------------------------------------------------

ShrinkLabel::ShrinkLabel(QWidget* parent) : QLabel(parent) {}

void ShrinkLabel::setRoom(const QString& widest) {
    room_ = widest;
    // Makes the layout ask for the size hint again; it would otherwise keep the old one.
    updateGeometry();
}

QSize ShrinkLabel::sizeHint() const {
    const QFontMetrics fm(font());
    const QMargins m = contentsMargins();
    const int w = fm.horizontalAdvance(room_) + 2 * margin() + m.left() + m.right();
    const int h = fm.height() + 2 * margin() + m.top() + m.bottom();
    return {w, h};
}

// The same as the hint, so that a layout does not squeeze the label below its room.
QSize ShrinkLabel::minimumSizeHint() const { return sizeHint(); }

int ShrinkLabel::roomForText() const { return contentsRect().width() - 2 * margin() - std::max(0, indent()); }

QFont ShrinkLabel::shownFont() const {
    QFont f = font();
    const QString t = text();
    const int room = roomForText();
    const int w = QFontMetrics(f).horizontalAdvance(t);
    // A font set in pixels has a point size of -1 and is returned unshrunk.
    if (t.isEmpty() || room <= 0 || w <= room || f.pointSizeF() <= 0) return f;
    // A first guess by proportion: 10 points, 150 pixels of text and 100 of room give about 6.7.
    // Text width does not scale exactly with type size, so the loop takes off half points until it
    // fits or the size is down to 1.
    qreal size = f.pointSizeF() * room / w;
    f.setPointSizeF(size);
    while (size > 1 && QFontMetrics(f).horizontalAdvance(t) > room) {
        size -= 0.5;
        f.setPointSizeF(size);
    }
    return f;
}

void ShrinkLabel::paintEvent(QPaintEvent* event) {
    const QFont f = shownFont();
    if (f == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setFont(f);
    p.setPen(palette().color(foregroundRole()));
    // As wide as roomForText() by the same sums; the two must change together, or the fitted text
    // is cut.
    const QRect r = contentsRect().adjusted(margin() + std::max(0, indent()), margin(), -margin(), -margin());
    p.drawText(r, int(alignment()), text());
}

}  // namespace ui
