#pragma once
// The working copy a report or an opened document is written to before the spreadsheet program
// or the word processor shows it: one file of fixed name, overwritten on every use, so that
// the folder does not fill with copies. A numbered name ("Laporan1.xlsx") is taken only while
// that file is held: open in the office program (the user still has the earlier one on
// screen), or taken by another running program for its own report (sys::takeWorkingFile), so
// that two clerks never get one file. Numbered copies that nobody holds any more are removed
// whenever a working copy of that name is asked for.
//
//   const QString path = office::workingCopy(sys::programDir(), "CTPS", "xlsx");

#include <QString>

#include "platform/sys/TakenFile.h"

namespace office {

// True when a desktop program holds the file open: the lock mark the office programs leave
// beside a file they have open (".~lock.<name>#", "~$<name>"), or an existing file that cannot
// be opened for writing.
bool isHeldOpen(const QString& path);

// "<folder>/<base>.<kind>" when neither open in an office program nor taken by another running
// program; otherwise "<folder>/<base><n>.<kind>", the first numbered name free so. The name is
// this program's from then on (the file made empty when it was missing). Empty when no name
// can be had; takeWorkingCopy says why.
QString workingCopy(const QString& folder, const QString& base, const QString& kind);
sys::TakenFile takeWorkingCopy(const QString& folder, const QString& base, const QString& kind);

}  // namespace office
