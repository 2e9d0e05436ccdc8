#pragma once
// Launchers: a small executable script in the program folder under each companion program's
// file name ("pbb.exe", "hapus.dll", ...), which starts our executable of that program from
// the installation's bin folder, in the program folder. When the executable is not installed
// the script says so on stderr and, on a desktop, in a message window of the main program
// ("rukama --pesan TEXT"), and ends with status 127.

#include <QString>

namespace install {

struct Companion;

// The text of the launcher of one companion, for the given bin folder (absolute).
QString launcherScript(const Companion& companion, const QString& binDir);

// Writes every launcher into programDir (mode 0755). Throws std::runtime_error on failure.
void writeLaunchers(const QString& programDir, const QString& binDir);

}  // namespace install
