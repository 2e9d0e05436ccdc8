/*
 * Creates a form's controls as children of that form, so Qt deletes them with it and the pointers
 * handed out must not be deleted separately. Named controls pass through one helper that sets the
 * object name and tool tip. Overloads that take a table layout build the box through a plain
 * overload first, then bind it to the field. Placing a control is left to the form's layout.
 */
#include "platform/ui/FormBuilder.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/Controls.h"
#include "platform/ui/FieldBox.h"

namespace ui {

namespace {

// Returns the pointer with its concrete type, so a caller can wrap the new expression and still
// reach that class's own setters. An empty tip leaves the tool tip untouched.
template <class W>
W* named(W* w, const char* name, const QString& tip = {}) {
    w->setObjectName(QString::fromUtf8(name));
    if (!tip.isEmpty()) w->setToolTip(tip);
    return w;
}

class ClockLabel final : public QLabel {
public:
    ClockLabel(const QString& prefix, QWidget* parent) : QLabel(parent), prefix_(prefix) {}
    QSize sizeHint() const override { return roomy(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return roomy(QLabel::minimumSizeHint()); }

private:
    // Both size hints pass through here, so a layout sees the same floor for each; a longer text
    // keeps its own larger hint.
    QSize roomy(QSize hint) const {
        const QFontMetrics m = fontMetrics();
        int digit = 0;
        // Digits may differ in width in a proportional font, so the widest one stands for all six.
        for (char16_t c = u'0'; c <= u'9'; ++c) digit = std::max(digit, m.horizontalAdvance(QChar(c)));
        const QMargins margins = contentsMargins();
        // With digits 8 pixels wide, colons 4 and a prefix of 30, the text takes 30 + 48 + 8 = 86
        // pixels, before margins and 2 spare. QLabel's indent is negative when unset, hence the
        // floor at 0.
        const int room = m.horizontalAdvance(prefix_) + 6 * digit + 2 * m.horizontalAdvance(u':') +
                         margins.left() + margins.right() + 2 * margin() + std::max(indent(), 0) + 2;
        hint.setWidth(std::max(hint.width(), room));
        return hint;
    }
    QString prefix_;
};

}  // namespace

QLabel* FormBuilder::clock(const char* name, const QString& prefix) const {
    return named(new ClockLabel(prefix, form_), name);
}

QLabel* FormBuilder::label(const char* name, const QString& caption) const {
    return named(new QLabel(caption, form_), name);
}

QLabel* FormBuilder::caption(const QString& text) const { return new QLabel(text, form_); }

QLineEdit* FormBuilder::line(const char* name, int maxLength) const {
    auto* e = named(new QLineEdit(form_), name);
    // Zero must not reach setMaxLength, which would then let no character in.
    if (maxLength > 0) e->setMaxLength(maxLength);
    return e;
}

QLineEdit* FormBuilder::line(const char* name, const QString& tip) const {
    return named(new QLineEdit(form_), name, tip);
}

QLineEdit* FormBuilder::line(const char* name, const db::TableLayout& table, int field, int limit) const {
    return bindField(line(name), table, field, limit);
}

QLineEdit* FormBuilder::line(const char* name, const db::TableLayout& table, int field, const QString& tip) const {
    return bindField(line(name, tip), table, field);
}

QComboBox* FormBuilder::combo(const char* name, const db::TableLayout& table, int field, ComboStyle style) const {
    return bindField(combo(name, style), table, field);
}

QComboBox* FormBuilder::combo(const char* name, ComboStyle style) const {
    auto* c = named(new QComboBox(form_), name);
    prepareCombo(c, style);
    c->setMinimumContentsLength(8);
    // The width comes from the eight characters set above, not from the items, so filling the list
    // with long entries does not widen the box.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QPushButton* FormBuilder::button(const char* name, const QString& caption, const QString& tip) const {
    auto* b = named(new QPushButton(caption, form_), name, tip);
    // Not auto-default: in a dialog that would press it on an Enter typed in any box. Forms press
    // a focused button with Enter anyway (ui::pressButtonsWithEnter).
    b->setAutoDefault(false);
    return b;
}

DatePicker* FormBuilder::date(const char* name) const { return named(new DatePicker(form_), name); }

QCheckBox* FormBuilder::check(const char* name, const QString& caption, const QString& tip) const {
    return named(new QCheckBox(caption, form_), name, tip);
}

CheckBox3* FormBuilder::check3(const char* name, const QString& caption, const QString& tip) const {
    return named(new CheckBox3(caption, form_), name, tip);
}

PictureBox* FormBuilder::picture(const char* name, const QString& tip) const {
    auto* p = named(new PictureBox(form_), name, tip);
    p->setStretch(true);
    p->setFrameShape(QFrame::Box);
    return p;
}

}  // namespace ui
