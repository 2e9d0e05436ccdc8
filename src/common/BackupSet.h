#pragma once
// The start-up backup's file set: the thirteen data files and the names their copies take in
// a dated sub-folder of "Backup" in the program folder. The start-up copies them; the
// backup-deletion tool deletes exactly these names and nothing else.

#include <array>

namespace backupset {

inline constexpr char Folder[] = "Backup";

struct File {
    const char* source;     // the data file in the program folder
    const char* backup;     // its name in a backup sub-folder
    bool alsoWhenEmpty;     // an existing copy is replaced even by an empty source
};

// In copying order.
const std::array<File, 13>& files();

}  // namespace backupset
