#include "platform/ui/FieldBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

#include "platform/db/Database.h"

namespace ui {

namespace {

constexpr char kTable[] = "rukamaFieldTable";
constexpr char kField[] = "rukamaField";
constexpr char kLimit[] = "rukamaFieldLimit";
constexpr char kNotStored[] = "rukamaNotStored";
constexpr int kNoLimit = 32767;   // Qt's own limit of a line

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
    if (QLineEdit* e = textBoxOf(box)) {
        const int n = boundLimit({&table, field, limit});
        e->setMaxLength(n > 0 ? n : kNoLimit);
    }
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
