#pragma once
// A dated copy of a data file, kept in the program folder's "Backup" before a form deletes many
// of its rows at once (the tax resets, the voter list).

#include <QDateTime>
#include <QString>

namespace datedcopy {

// Copies `file` (a file of the program folder, e.g. "SPPT.mdb") whole into "Backup" as
// "<stem>-yyyymmdd-hhnnss.mdb"; a second copy within the same second gets "-2", "-3", ...
// Returns the copy as the office names it ("Backup\sppt-20260301-080000.mdb"). db::Error when
// the copy cannot be made: the caller then deletes nothing.
QString make(const QString& file, const QString& stem, const QDateTime& now);

}  // namespace datedcopy
