#include "platform/ui/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/Controls.h"

namespace ui {

namespace {

template <class W>
W* named(W* w, const char* name, const QString& tip = {}) {
    w->setObjectName(QString::fromUtf8(name));
    if (!tip.isEmpty()) w->setToolTip(tip);
    return w;
}

}  // namespace

QLabel* FormBuilder::label(const char* name, const QString& caption) const {
    return named(new QLabel(caption, form_), name);
}

QLabel* FormBuilder::caption(const QString& text) const { return new QLabel(text, form_); }

QLineEdit* FormBuilder::line(const char* name, int maxLength) const {
    auto* e = named(new QLineEdit(form_), name);
    if (maxLength > 0) e->setMaxLength(maxLength);
    return e;
}

QLineEdit* FormBuilder::line(const char* name, const QString& tip) const {
    return named(new QLineEdit(form_), name, tip);
}

QComboBox* FormBuilder::combo(const char* name, ComboStyle style) const {
    auto* c = named(new QComboBox(form_), name);
    prepareCombo(c, style);
    c->setMinimumContentsLength(8);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QPushButton* FormBuilder::button(const char* name, const QString& caption, const QString& tip) const {
    auto* b = named(new QPushButton(caption, form_), name, tip);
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
