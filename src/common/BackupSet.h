#pragma once
// The start-up backup's file set: every data file the office keeps that the installation cannot
// give back, and the name its copy takes in a dated sub-folder of "Backup" in the program folder.
// The start-up copies them; the backup-deletion tool deletes exactly these names and nothing else.

#include <vector>

namespace backupset {

inline constexpr char Folder[] = "Backup";

struct File {
    const char* source;     // the data file in the program folder
    const char* backup;     // its name in a backup sub-folder; no data file bears one
    bool alsoWhenEmpty;     // an existing copy of length 0 is made again (the settings files)
};

// In copying order: the thirteen the start-up always backed up, then the document archive, the
// identity-card applications, the tax program's users and receipt header, and the settings the
// office types in its own tools (region terms, the general administration command and caption,
// the menu title look).
const std::vector<File>& files();

}  // namespace backupset
