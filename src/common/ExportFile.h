#pragma once
// The register export's working file "Penduduk.des" in the program folder and its dated copies
// ("yyyymmddhhnnss.dsa"), which the data import of an installation reads back. After a transfer
// the export file holds the only copy of the residents, so it is replaced or deleted only while
// a whole dated copy of it exists.

#include <QDateTime>
#include <QString>

namespace exportfile {

inline constexpr char Name[] = "Penduduk.des";

// Writes the dated copy of the export file for `now` into the program folder and returns its
// name ("20261219101500.dsa"; "-2", "-3", ... after it when that name holds something else).
// db::Error with the reason when no whole copy could be made.
QString writeDatedCopy(const QDateTime& now);

// The dated copy that holds exactly the bytes of the export file; empty when there is none.
QString wholeCopy();

// Whether the export file may be replaced or deleted: it is missing or empty, or a whole dated
// copy of it exists, written now when there was none. False with the reason otherwise.
bool secure(QString* why);

// Makes the export file ready for a new export: the old one secured, then the empty resident
// database copied over it. False with the reason (shown by the caller) when either fails.
bool prepare(QString* why);

}  // namespace exportfile
