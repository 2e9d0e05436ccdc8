#pragma once
// The databases an office folder is made of: each file with the tables the installer creates
// from their one layout definition, in order.

#include <QString>
#include <utility>
#include <vector>

namespace db { struct TableLayout; }

namespace install {

struct ProgramDatabase {
    const char* file;                              // under this name in the program folder
    std::vector<const db::TableLayout*> tables;    // created in this order
    std::vector<std::pair<const char*, int>> indexes = {};   // (table, field) indexed
};

// Every database of the program folder, penduduk.mdb first. The empty resident database and
// the working copies at drive C: are copies of these.
const std::vector<ProgramDatabase>& programDatabases();
const ProgramDatabase& programDatabase(const QString& file);   // throws std::out_of_range

// PENDUDUK fields that carry an index (the register is searched by them on every form).
const std::vector<int>& pendudukIndexes();

// Companion programs: the file name in the program folder (a launcher) and the executable
// it starts from the installation's bin folder.
struct Companion {
    const char* file;
    const char* executable;
    const char* what;        // what the program is, for the launcher's message
};
const std::vector<Companion>& companions();

}  // namespace install
