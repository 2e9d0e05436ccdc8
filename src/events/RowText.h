#pragma once
// Naming the tables of a file attached to another the same way in every event form (a row's
// field as text is db::textAt).

#include <QString>

namespace events {

// A table of a file attached under `alias`, as a statement names it: "alias.table".
QString attachedTable(const char* alias, const char* table);

}  // namespace events
