#pragma once
// Generated resident registers for the benchmarks: one database file per size, made once per
// process in a temporary folder, with the indexes the office folder gets.

#include <QString>
#include <QStringList>

struct sqlite3;

namespace bench {

struct Register {
    QString path;          // penduduk.mdb of this size
    int rows = 0;
    QStringList induk;     // register numbers, NIK prefixes (region + birth part) and name
    QStringList nikPrefix; // prefixes of residents picked at random, for the finds
    QStringList namePrefix;
};

const Register& generatedRegister(int rows);

// A plain SQLite connection to the same file, for the bare queries beside ours.
sqlite3* openBare(const QString& path);

}  // namespace bench
