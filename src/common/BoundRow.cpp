/*
 * Keeps the row last read beside the boxes that display it, and tells what was typed by comparing
 * the two. show fills both, write passes the kept row to saveShown for its check, and save joins
 * these with the recovery after a collision.
 */
#include "common/BoundRow.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/db/Database.h"
#include "platform/ui/Combo.h"
#include "platform/ui/FieldBox.h"

namespace common {

namespace {

QString boxText(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    return {};
}

void setBoxText(QWidget* w, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w)) ui::setComboText(c, text);
}

}  // namespace

BoundRow::BoundRow(std::vector<Box> boxes, Text text) : boxes_(std::move(boxes)), text_(std::move(text)) {}

BoundRow::BoundRow(const db::TableLayout& layout, std::vector<Box> boxes, Text text)
    : BoundRow(std::move(boxes), std::move(text)) {
    // Goes through the member, since the parameter was already moved from by the delegated
    // constructor.
    for (const Box& b : boxes_) ui::bindFieldTo(b.widget, layout, b.field);
}

QString BoundRow::textOf(const QVariant& v) const { return text_ ? text_(v) : db::asText(v); }

QVariant BoundRow::value(int field) const {
    return field >= 0 && field < int(shown_.values.size()) ? shown_.values[size_t(field)] : QVariant();
}

bool BoundRow::show(const db::Database& d, const QString& table) {
    db::ShownRow row = d.shownFirst(table);
    if (row.empty()) return false;
    // Kept before the boxes are filled, because value() reads from it.
    shown_ = std::move(row);
    for (const Box& b : boxes_) setBoxText(b.widget, textOf(value(b.field)));
    return true;
}

// Compares through the same conversion that filled the box, so a value typed back to its old text
// counts as unchanged.
bool BoundRow::changed(const Box& box) const { return boxText(box.widget) != textOf(value(box.field)); }

BoundRow::Typing BoundRow::typing() const {
    Typing out;
    for (const Box& b : boxes_)
        if (changed(b)) out.emplace_back(b.widget, boxText(b.widget));
    return out;
}

void BoundRow::write(db::Database& d, const QString& table, const std::vector<std::pair<int, QVariant>>& boxes) {
    // These forms never make the row: one gone since it was shown is told as changed elsewhere.
    if (shown_.empty()) throw db::RowChanged();
    // If saveShown throws, the assignment does not happen and the earlier row stays kept.
    shown_ = d.saveShown(table, shown_, boxes);
}

void BoundRow::showAgain(const db::Database& d, const QString& table, const Typing& typing) {
    // With the row gone, the kept one is cleared, so a later write throws RowChanged again. The
    // typing goes in last, as show() overwrites the boxes.
    if (!show(d, table)) shown_ = {};
    for (const auto& [w, text] : typing) setBoxText(w, text);
}

bool BoundRow::save(db::Database& d, const QString& table, const std::vector<std::pair<int, QVariant>>& boxes) {
    // Taken before the write, while the boxes can still be compared with the old row.
    const Typing typed = typing();
    try {
        write(d, table, boxes);
        return true;
    } catch (const db::RowChanged&) {
        showAgain(d, table, typed);
        return false;
    }
}

QString BoundRow::collisionText() {
    return QStringLiteral("Seting ini sudah diubah dari komputer lain sejak ditampilkan, jadi tidak ada yang "
                          "disimpan.\r\nKotak yang anda ubah tetap berisi ketikan anda, kotak lainnya kini "
                          "menampilkan isi yang baru: periksa lagi sebelum menyimpan.");
}

}  // namespace common
