#pragma once
// Values read by a statement of the program's own (Database::query gives them as the file holds
// them) checked against the kind of their field, as select and the cursors read them: a text
// where a number, a yes/no or a date belongs that does not read as one is damage of the file.

#include <QVariant>

namespace db {

struct TableLayout;

// Nothing when the value reads as field pos of the file's layout (Database::layout) or is null
// or blank; a DamagedFile naming the file, the table and the field otherwise.
void requireKind(const QVariant& stored, const TableLayout& fileLayout, int pos);

}  // namespace db
