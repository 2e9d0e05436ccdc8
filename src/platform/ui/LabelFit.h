#pragma once
// A label whose text must stand whole in its box (a title built of region names, which run to
// some thirty letters each): its lines wrap at word breaks, and a face too large for the whole
// text steps down in half points until every word and every line stands inside the box.

#include <QFont>

class QLabel;

namespace ui {

// The largest face from `face` down (not below 6 points) at which the label's text, wrapped at
// word breaks, stands whole inside its contents; `face` itself when it fits.
QFont fittingFace(const QLabel* label, const QFont& face);

// The label gets that face.
void fitWhole(QLabel* label, const QFont& face);

}  // namespace ui
