#pragma once
// The stored field a box shows. A box that shows a text field of a table and hands its text to a
// save takes that field's width, from the table's one layout, as the number of characters the
// clerk can type or paste into it: nothing typed is longer than the field can keep. What the
// program puts into the box (a stored value, a list's entry, a name with its titles) is shown
// whole, never cut: a value longer than its field is refused by the write, which says so. The
// binding stays on the box, so that a walk over the forms checks every box against its field and
// finds a box that has none.
//
//   TXT_NAMA = make.line("TXT_NAMA", layouts::penduduk(), Penduduk::Nama);   // 100 characters
//   txt_rt = make.combo("txt_rt", layouts::penduduk(), Penduduk::RT);        // typed text: 10
//   ui::bindField(box, layouts::spptMaster(), SpptMaster::Nama);              // a box made otherwise
//   Text1 = ui::notStored(make.line("Text1"));   // a search word: no table keeps it
//
// A box may keep a narrower limit on purpose (a date typed as "dd-mm-yyyy" into the front of a
// text field): bindField(box, table, field, 10). A box of a memo field has no limit, nor has a
// box of a number or date field unless it is given one (its text is read into a value). Binding
// again (a box that shows the field the clerk chose) sets the limit anew. The limit is a
// validator of the box's text, in front of any the box had; a combo box takes it into its text
// box: bind it once it is editable.

#include <optional>

class QLineEdit;
class QWidget;

namespace db {
struct TableLayout;
}

namespace ui {

struct FieldBinding {
    const db::TableLayout* table = nullptr;
    int field = -1;
    int limit = 0;   // a narrower limit kept on purpose; 0 when the box takes the field's width
};

// Binds a QLineEdit or a QComboBox to a field of one of the program's own layouts (they live as
// long as the program) and gives it its limit. Returns the box.
QWidget* bindFieldTo(QWidget* box, const db::TableLayout& table, int field, int limit = 0);
template <class Box>
Box* bindField(Box* box, const db::TableLayout& table, int field, int limit = 0) {
    bindFieldTo(box, table, field, limit);
    return box;
}
// The field a box is bound to; for the text box inside a combo box, the combo box's.
std::optional<FieldBinding> fieldBinding(const QWidget* box);
// The number of characters the binding lets the clerk type into its box (0: no limit).
int boundLimit(const FieldBinding& binding);
// The limit a box has from its binding (0: none).
int typingLimit(const QLineEdit* box);

// Marks a box whose text no table keeps as it stands (a search word, a count, a password that is
// compared, a value read into a number): it carries no field's width.
QWidget* markNotStored(QWidget* box);
template <class Box>
Box* notStored(Box* box) {
    markNotStored(box);
    return box;
}
bool isNotStored(const QWidget* box);

}  // namespace ui
