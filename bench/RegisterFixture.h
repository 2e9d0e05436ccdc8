#pragma once
// Generated resident registers for the benchmarks: one database file per size, made once per
// process in a temporary folder, with the tables and indexes of an office's penduduk.mdb.

#include <QString>
#include <QStringList>

namespace bench {

struct Register {
    QString path;          // penduduk.mdb of this size
    int rows = 0;
    QStringList induk;     // register numbers, NIK prefixes (region + birth part) and name
    QStringList nikPrefix; // prefixes of residents picked at random, for the finds
    QStringList namePrefix;
};

const Register& generatedRegister(int rows);

// A fresh office folder as the installer makes it (every database with its lists and logs, the
// templates), with the generated register of that size as its penduduk.mdb; the current folder
// becomes its program folder and RUKAMA_DRIVE_C its drive_c. Returns the program folder.
QString officeFolder(int rows);

// Passes the password gate a form opened behind (the office folder's section password typed
// and accepted), as the user does; nothing when no gate is open.
void passGate();

// The forms need an application (offscreen), boxes that never wait and a launcher that starts
// nothing; made once per process.
void ensureApplication();

}  // namespace bench
