#pragma once
// Writing the whole of a database file into an existing database file in place, through the
// engine, as one write transaction of the target: other connections to the target see the old
// content or the new, never a mixture, and keep working on the same file (a rename over it
// would leave them on the old one).
//
//   db::copyInto(checkedCopy, programFolder + "/sppt.mdb");

#include <QString>

namespace db {

// Error when either file cannot be opened, the source is no database, or the target stays busy.
void copyInto(const QString& from, const QString& to);

}  // namespace db
