#include "platform/ui/FieldBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <QVariant>

#include "platform/db/Database.h"

namespace ui {

namespace {

constexpr char kTable[] = "rukamaFieldTable";
constexpr char kField[] = "rukamaField";
constexpr char kLimit[] = "rukamaFieldLimit";
constexpr char kNotStored[] = "rukamaNotStored";

// Holds what the clerk types or pastes to the field's width. Unlike the box's own maximum length,
// which cuts whatever is put into it, a value the program shows (a stored value, a list's entry,
// a name with its titles) stays whole: one longer than its field is refused by the write, which
// says so. Such a value may be shortened, never lengthened. A validator the box had before still
// has its say.
class FieldWidthValidator final : public QValidator {
public:
    FieldWidthValidator(QLineEdit* box, int width, const QValidator* inner)
        : QValidator(box), box_(box), width_(width), shown_(box->text().size()), inner_(inner) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text.size(); });
    }
    State validate(QString& input, int& pos) const override {
        // The program's own text (set, not edited: the box is not modified then) is never
        // refused; an edit may not grow the text past the width.
        if (box_->isModified() && input.size() > width_ && input.size() > shown_) return Invalid;
        return inner_ ? inner_->validate(input, pos) : Acceptable;
    }
    void fixup(QString& input) const override {
        if (inner_) inner_->fixup(input);
    }
    int width() const { return width_; }
    const QValidator* inner() const { return inner_; }

private:
    const QLineEdit* box_;
    int width_;
    qsizetype shown_;   // the length of the text as it stands before the change validated
    QPointer<const QValidator> inner_;
};

QLineEdit* textBoxOf(QWidget* box) {
    if (auto* e = qobject_cast<QLineEdit*>(box)) return e;
    if (auto* c = qobject_cast<QComboBox*>(box)) return c->lineEdit();
    return nullptr;
}

// The combo box whose text box this is, if it is one.
const QComboBox* comboOfTextBox(const QWidget* box) {
    if (!qobject_cast<const QLineEdit*>(box)) return nullptr;
    auto* c = qobject_cast<const QComboBox*>(box->parentWidget());
    return c && c->lineEdit() == box ? c : nullptr;
}

void limitTyping(QLineEdit* box, int limit) {
    const QValidator* inner = box->validator();
    if (auto* ours = dynamic_cast<const FieldWidthValidator*>(inner)) {
        inner = ours->inner();
        const_cast<FieldWidthValidator*>(ours)->deleteLater();
    }
    box->setValidator(limit > 0 ? new FieldWidthValidator(box, limit, inner) : inner);
}

}  // namespace

int boundLimit(const FieldBinding& b) {
    const db::FieldDef& f = b.table->at(b.field);
    if (f.type == db::FieldType::Memo) return 0;
    if (f.type != db::FieldType::Text) return b.limit;
    return b.limit > 0 && b.limit < f.width ? b.limit : f.width;
}

QWidget* bindFieldTo(QWidget* box, const db::TableLayout& table, int field, int limit) {
    box->setProperty(kTable, QVariant::fromValue(reinterpret_cast<quintptr>(&table)));
    box->setProperty(kField, field);
    box->setProperty(kLimit, limit);
    if (QLineEdit* e = textBoxOf(box)) limitTyping(e, boundLimit({&table, field, limit}));
    return box;
}

std::optional<FieldBinding> fieldBinding(const QWidget* box) {
    if (!box) return std::nullopt;
    const QVariant t = box->property(kTable);
    if (!t.isValid()) {
        // The text box of a combo box carries its combo box's binding.
        if (const QComboBox* c = comboOfTextBox(box)) return fieldBinding(c);
        return std::nullopt;
    }
    return FieldBinding{reinterpret_cast<const db::TableLayout*>(t.value<quintptr>()),
                        box->property(kField).toInt(), box->property(kLimit).toInt()};
}

int typingLimit(const QLineEdit* box) {
    if (auto* v = dynamic_cast<const FieldWidthValidator*>(box->validator())) return v->width();
    return 0;
}

QWidget* markNotStored(QWidget* box) {
    box->setProperty(kNotStored, true);
    return box;
}

bool isNotStored(const QWidget* box) {
    if (!box) return false;
    if (box->property(kNotStored).toBool()) return true;
    const QComboBox* c = comboOfTextBox(box);
    return c && c->property(kNotStored).toBool();
}

}  // namespace ui
