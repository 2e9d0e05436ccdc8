#pragma once
// Indexes of penduduk.mdb that the look-ups of a large register need besides the ones on single
// fields: register numbers compared by value ("12" is "000012") and the hamlet's RW and RT lists.
// Both are indexes on expressions, so no stored field changes and every program reading the
// file reads it as before; they only make the engine find rows without reading the whole table.
//
// A look-up uses the same expression as its index, word for word (noIndukValue, dukuhKey), or
// the engine cannot use it. Files made by the installer have them; an older file gets them at
// start-up (ensure). Without them every look-up still works, reading the whole table.

#include <QString>

namespace db { class Database; }

namespace registerindexes {

// The value of a register number as the index holds it: CAST(trim(column) AS INTEGER), the
// digits after leading blanks ("000012" and " 12" are 12, "" and "A12" are 0). The value decides
// only which rows are looked at; the caller compares them by numbering::leadingValue.
QString noIndukValue(const QString& quotedColumn);
// The hamlet as the RW/RT lists find its rows: upper(column), the engine's own upper case, which
// is the program's (ucase) for a hamlet written in plain ASCII.
QString dukuhKey(const QString& quotedColumn);
// The condition "the hamlet holds a character beyond plain ASCII" (column GLOB '*[^ -~]*'): the
// few such rows have an index of their own (a partial one, with RW and RT), through which the
// lists compare them by ucase. Both indexes use only the engine's own functions, so any
// program can still write the register.
QString dukuhBeyondAscii(const QString& quotedColumn);

// The name of the index of a table's register numbers' values that ensure makes (a look-up
// that must go through it names it: INDEXED BY).
QString noIndukValueIndex(const QString& table);

// Creates the missing indexes on the tables of the file that hold register numbers (PENDUDUK,
// Meninggal, Pindah, "Data yang dihapus"), on their NIK, and the two hamlet indexes on PENDUDUK. A
// table that is missing or lacks a field of its layout (an older or damaged file) is passed over and nothing
// is written to it. db::Error when the file cannot be written.
// schema: the alias penduduk.mdb is attached under, empty for the connection's own file.
void ensure(db::Database& penduduk, const QString& schema = {});

}  // namespace registerindexes
