#pragma once
// A row as a form showed it, for the write that puts it back (Database::requireShown,
// Recordset::edit(shown)): its rowid and the values shown, by position. fields: the positions
// shown (every position of values when empty); values at other positions are not looked at.
// Light on purpose: forms keep one as a member.

#include <QVariant>

#include <vector>

namespace db {

struct ShownRow {
    long long rowid = -1;
    std::vector<QVariant> values;
    std::vector<int> fields;
    bool empty() const { return rowid < 0; }
};

}  // namespace db
