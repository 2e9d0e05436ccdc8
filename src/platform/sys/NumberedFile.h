#pragma once
// A file of its own for each document a program writes and hands on (a merged letter, a
// printout), so that two programs writing at once on one office folder never write, open or
// print each other's: the first "<base>-<n>.<kind>" of the folder (n from 1) that no earlier
// document took, taken by making it, empty, before anything is written into it.
//
//   const sys::NumberedFile made = sys::takeNumberedFile(folder, "bukuharian", "pdf");
//   if (made.path.isEmpty()) ... made.failure ...   // otherwise write made.path

#include <QString>

#include "platform/sys/WriteFault.h"

namespace sys {

struct NumberedFile {
    QString path;            // the file made (a path of this machine); empty when none could be
    WriteFailure failure;    // why not, when the system said (the name it tried in its path)
    QString error;           // why not, for the caller's own message
};

// The folder is made when it is missing.
NumberedFile takeNumberedFile(const QString& folder, const QString& base, const QString& kind);

}  // namespace sys
