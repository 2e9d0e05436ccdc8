/*
 * Shrinks a label's font in half-point steps until its wrapped text fits, measuring with font
 * metrics before the label itself is touched.
 */
#include "platform/ui/LabelFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>

namespace ui {

QFont fittingFace(const QLabel* label, const QFont& face) {
    QFont f = face;
    const QRect room = label->contentsRect();
    const QStringList words =
        label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // From 8 points it tries 8, 7.5, 7 and 6.5, and returns 6.5 even if nothing fitted. A face
    // sized in pixels reports -1 and comes back unchanged.
    for (qreal points = f.pointSizeF(); points > 6; points -= 0.5) {
        f.setPointSizeF(points);
        const QFontMetrics fm(f);
        const QRect need = fm.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
        // Word wrap doesn't split a word, so one wider than the box could still pass the height
        // test.
        const bool wordsFit = std::all_of(words.begin(), words.end(), [&](const QString& w) {
            return fm.horizontalAdvance(w) <= room.width();
        });
        if (wordsFit && need.height() <= room.height()) break;
    }
    return f;
}

void fitWhole(QLabel* label, const QFont& face) {
    const QFont f = fittingFace(label, face);
    if (label->font() != f) label->setFont(f);
}

}  // namespace ui
