#pragma once
// The working copy a report or an opened document is written to before the spreadsheet program
// or the word processor shows it: one file of fixed name, overwritten on every use, so that
// the folder does not fill with copies. Only while that file is held open (the user still has
// the earlier one on screen) is a numbered name taken ("Laporan1.xlsx"); numbered copies that
// are no longer open are removed whenever a working copy of that name is asked for.
//
//   const QString path = office::workingCopy(sys::programDir(), "CTPS", "xlsx");

#include <QString>

namespace office {

// True when a desktop program holds the file open: the lock mark the office programs leave
// beside a file they have open (".~lock.<name>#", "~$<name>"), or an existing file that cannot
// be opened for writing.
bool isHeldOpen(const QString& path);

// "<folder>/<base>.<kind>" when it is not held open; otherwise "<folder>/<base><n>.<kind>",
// the first numbered name not held open. Numbered copies of that name not held open are
// removed first. Empty when no name can be had.
QString workingCopy(const QString& folder, const QString& base, const QString& kind);

}  // namespace office
