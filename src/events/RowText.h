#pragma once
// Reading the rows of the data files, and naming the tables of a file attached to another, the
// same way in every event form.

#include <QString>
#include <QVariant>

#include <vector>

namespace events {

// Field f of a row as text; empty past the row's end (a short or unread row).
QString fieldText(const std::vector<QVariant>& row, int f);
// A table of a file attached under `alias`, as a statement names it: "alias.table".
QString attachedTable(const char* alias, const char* table);

}  // namespace events
