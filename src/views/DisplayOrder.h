#pragma once
// The display-order key of the deaths and departures registers: field 0, by which their views
// list the rows, rewritten for every row from the fields of the chosen order. Every key ends
// with the register number (field 1); the keys of choices 1, 3 and 4 are cut so that they stay
// within 50 characters.
//
//   choice 0 "Induk"              field 1
//   choice 1 "Nama"               field 5 cut, field 1
//   choice 2 "Rekaman"            date field as yyyymmdd, field 52 as hhmmss, field 1
//   choice 3 (a text field)       that field cut, field 1
//   choice 4 "Dukuh, RW dan RT"   fields 19, 18, 17 joined and cut, field 1
//   choice 5 "KTP"                field 2, field 1
//
// The whole register is rewritten in one statement inside one transaction: a key the table
// refuses changes no key at all (db::Error). A choice outside 0-5 writes nothing.

#include <QString>

namespace db { class Database; }

namespace displayorder {

struct Fields {
    int date = -1;   // the date of choice 2
    int text = -1;   // the text of choice 3
};

// Returns the number of rows rewritten.
long long rebuild(db::Database& db, const QString& table, int choice, const Fields& fields);

}  // namespace displayorder
