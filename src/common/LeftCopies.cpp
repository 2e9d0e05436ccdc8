/*
 * Sweeps the program folder, the backup folder, the export folders and three fixed Windows folders
 * in turn. Each fixed name passes through sys::mapPath first; the flag is true for the backup
 * folder alone.
 */
#include "common/LeftCopies.h"

#include <QString>

#include "common/BackupSet.h"
#include "common/ExportFile.h"
#include "common/Layouts.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"

namespace leftcopies {

void removeAtStart() {
    sys::removeLeftCopies(sys::programDir(), false);
    sys::removeLeftCopies(sys::mapPath(QString::fromUtf8(backupset::Folder)), true);
    exportfile::removeLeftCopies();   // the program folder's own folders (month folders, DataLaporan)
    for (const char* folder : {"C:\\", dbfile::Intel, "C:\\WINDOWS"})
        sys::removeLeftCopies(sys::mapPath(QString::fromUtf8(folder)), false);
}

}  // namespace leftcopies
