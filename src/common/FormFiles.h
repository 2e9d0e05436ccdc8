#pragma once
// The data files an entry form keeps open, each opened the first time it is needed, and the
// first row of Setingan read from its settings file. A file that cannot be opened gives nullptr
// (the form passes over the step that needs it); an unreadable Setingan gives an empty row. A
// damaged file (no database, a table or field missing) is told as such.
//
//   db::Database* Frm_pindah::setting() { return formfiles::openOnce(setting_, dbfile::Setting); }
//   QString Frm_pindah::seting(int f) { return formfiles::setinganText(setting(), f); }

#include <QString>
#include <QVariant>

#include <vector>

#include "platform/db/Database.h"

namespace formfiles {

// The file of the program folder (a bare name, or a machine path the system gives), opened
// into `held` when it is not open yet.
db::Database* openOnce(db::DatabasePtr& held, const char* file);
// Every field of the settings' layout, or none (a table cut short is a damaged file).
std::vector<QVariant> setinganRow(db::Database* setting);
// One field of that row as text; empty when the row is shorter or unreadable.
QString setinganText(db::Database* setting, int field);

}  // namespace formfiles
