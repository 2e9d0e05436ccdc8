#pragma once
// doc.dll, the database of the document archive: its one-row table `Seting` (the groups'
// display names and the resident form's choice of them) read and written by position.
// The group tables are kept by the register forms through their record sets.

#include <QString>
#include <QVariant>

#include <vector>

namespace archive {

// The file on this machine (program folder).
QString docFile();

// The values of the first row of `Seting`; empty when the file, the table or the row is missing
// (a damaged file is reported once by the caller's step).
std::vector<QVariant> setingRow();

// Writes one field of the first row of `Seting` (a row is added when there is none). Throws
// db::Error when the write is refused; nothing is written then.
void writeSeting(int field, const QVariant& value);

}  // namespace archive
