#pragma once
// The one settings row a form shows in its boxes and writes back as the clerk leaves the form or
// closes it. Another program may save the same row meanwhile (another clerk, another form on the
// row): only the boxes the clerk changed since they were filled are written, and only while their
// fields hold still what the boxes showed (db::Database::saveShown), so a field he left alone
// keeps what the other wrote. A field he changed that the other changed too is a collision:
// nothing is written, he is told, and the row is shown again as it stands now, the boxes he
// changed keeping his typing. Leaving or closing the form again then writes them, knowingly; a
// form that writes as it closes could otherwise not be closed without giving up his typing.
//
//   row_ = common::BoundRow(layouts::setingan(),
//                           {{Text1, Setingan::PenunjukKantor}, {Text2, Setingan::MasaBerlakuSurat}});
//   row_.show(*d, table);                                   // fills the boxes
//   if (!row_.save(*d, table, {{Setingan::PenunjukKantor, Text1->text()}, ...}))
//       ui::msgBox(lead + common::BoundRow::collisionText(), ...);   // shown again, typing kept

#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

#include "platform/db/ShownRow.h"

class QWidget;

namespace db {
class Database;
struct TableLayout;
}

namespace common {

class BoundRow {
public:
    // A box (a QLineEdit or a QComboBox) and the field it shows.
    struct Box {
        QWidget* widget;
        int field;
    };
    // How a box shows a field's value; db::asText when none is given.
    using Text = std::function<QString(const QVariant&)>;
    // What the clerk typed into the boxes he changed, to be put back once the row is shown again.
    using Typing = std::vector<std::pair<QWidget*, QString>>;

    BoundRow() = default;
    explicit BoundRow(std::vector<Box> boxes, Text text = {});
    // The same, each box bound to its field of the table's layout: it holds as many characters
    // as the field (platform/ui/FieldBox.h).
    BoundRow(const db::TableLayout& layout, std::vector<Box> boxes, Text text = {});

    // Reads the first row of the table and fills the boxes from it. False, the boxes left as they
    // are and nothing kept, when the table holds no row. Errors of the file are thrown.
    bool show(const db::Database& d, const QString& table);
    bool empty() const { return shown_.empty(); }
    const db::ShownRow& shown() const { return shown_; }
    void setShown(db::ShownRow shown) { shown_ = std::move(shown); }
    QVariant value(int field) const;   // as shown; null past the row's fields or without a row

    // Whether the box differs from what it was filled with; the boxes the clerk changed.
    bool changed(const Box& box) const;
    Typing typing() const;

    // Writes `boxes` (field and the value the field takes; those of the boxes the clerk changed,
    // or every box) through saveShown, in a transaction of its own or a savepoint of the
    // caller's, and keeps the row as now shown (a caller whose own transaction then fails puts
    // back what shown() gave before, setShown). db::RowChanged on a collision, nothing written;
    // any other failure of the write is thrown as well. Nothing changed writes nothing.
    void write(db::Database& d, const QString& table, const std::vector<std::pair<int, QVariant>>& boxes);
    // After a collision: the row read again and shown, the typing put back into its boxes.
    void showAgain(const db::Database& d, const QString& table, const Typing& typing);
    // write(), and showAgain() on a collision: false then, for the form to tell collisionText().
    bool save(db::Database& d, const QString& table, const std::vector<std::pair<int, QVariant>>& boxes);

    // What the clerk is told of a collision, after the form's own lead.
    static QString collisionText();

private:
    QString textOf(const QVariant& v) const;
    std::vector<Box> boxes_;
    Text text_;
    db::ShownRow shown_;
};

}  // namespace common
