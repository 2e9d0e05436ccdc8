#pragma once
// The file chooser of the register forms: the shared drive, folder and file lists.

#include "platform/ui/FileLists.h"

namespace archive {

using ui::DriveList;
using ui::FileList;
using ui::FolderList;
using ui::joinPath;
using ui::matchesPattern;

}  // namespace archive
