#pragma once
// Controls sized to what they must show.
//
//   ui::fitWidthForText(txt_nokk, "0000000000000000");   // sixteen digits stand whole in the box
//
// fitWidthForText gives a line box (or a plain text box) the least width that shows `widest`
// whole in the box's own font, frame and margins included; every digit of `widest` stands for
// the font's widest digit. It only ever widens: a box the form made wider stays so. Call it after
// the box's font is set.
//
// ShrinkLabel: a label whose size comes from the room it keeps (setRoom), never from its text, so
// that a changing figure never moves the controls beside it. A text wider than the label is drawn
// in a smaller type, whole; the label's font stays as set.

#include <QLabel>
#include <QString>

namespace ui {

void fitWidthForText(QWidget* box, const QString& widest);

class ShrinkLabel : public QLabel {
public:
    explicit ShrinkLabel(QWidget* parent = nullptr);

    // The text the label keeps room for, in its own font.
    void setRoom(const QString& widest);
    QString room() const { return room_; }
    // The font the text is drawn in: the label's, or smaller where the text would not fit.
    QFont shownFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int roomForText() const;
    QString room_;
};

}  // namespace ui
