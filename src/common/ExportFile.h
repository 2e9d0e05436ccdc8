#pragma once
// The register export's working file "Penduduk.des" in the program folder and its dated copies
// ("yyyymmddhhnnss.dsa"), which the data import of an installation reads back. A transfer's copy
// lies in its month folder beside the photos it moved, where the import finds them again; other
// copies lie in the program folder. After a transfer the export file holds the only copy of the
// residents, so it is replaced or deleted only while a whole dated copy of it exists.

#include <QDateTime>
#include <QString>

namespace exportfile {

inline constexpr char Name[] = "Penduduk.des";

// Writes the dated copy of the export file for `now` into `folder` (a folder of the program
// folder, such as the month folder "Desember 2026"; empty: the program folder itself) and returns
// its name relative to the program folder ("Desember 2026/20261219101500.dsa"; "-2", "-3", ...
// after the time when that name holds something else). db::Error with the reason when no whole
// copy could be made.
QString writeDatedCopy(const QDateTime& now, const QString& folder = {});

// The dated copy, in the program folder or one of its folders, that holds exactly the bytes of
// the export file; empty when there is none.
QString wholeCopy();

// The month folder of a transfer on that date, in the program folder: "Desember 2026".
QString monthFolder(const QDate& date);

// Removes the hidden files that cut-off dated copies left in the folders of the program folder
// (a transfer writes its copy into its month folder), and those of cut-off picture copies in the
// month folders' own folders; the program folder itself is swept with the start-up's other
// copies.
void removeLeftCopies();

// Whether the export file may be replaced or deleted: it is missing or empty, or a whole dated
// copy of it exists, written now when there was none. False with the reason otherwise.
bool secure(QString* why);

// Makes the export file ready for a new export: the old one secured, then the empty resident
// database copied over it. False with the reason (shown by the caller) when either fails.
bool prepare(QString* why);

}  // namespace exportfile
