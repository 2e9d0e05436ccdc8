#pragma once
// The numbered files of letters and printouts: see TakenFile.h, where every name a program
// takes for a file of a clerk is taken.
//
//   const sys::NumberedFile made = sys::writeNumberedFile(folder, "bukuharian", "pdf", write);
//   if (made.path.isEmpty()) ... made.failure ...   // otherwise made.path is whole

#include "platform/sys/TakenFile.h"

namespace sys {

using NumberedFile = TakenFile;

}  // namespace sys
