#pragma once
// Marks of use on a file, shared between the programs of the office: a form that works on a
// file holds a shared mark while it is open; a step that must replace the whole file takes the
// mark alone and is refused while anybody, in this program or another, holds a shared one.
// (Advisory locks of the operating system; they do not touch the database engine's own locks.)
//
//   auto inUse = sys::markInUse(path);             // kept as long as the file is worked on
//   if (auto alone = sys::takeAlone(path)) ...     // nobody else has it open: replace it

#include <QString>

#include <memory>

namespace sys {

// A shared mark on the file (nullptr when the file cannot be opened: nothing to mark).
std::shared_ptr<void> markInUse(const QString& path);
// The file alone; nullptr while a shared mark is held anywhere (or the file cannot be opened).
std::shared_ptr<void> takeAlone(const QString& path);

}  // namespace sys
