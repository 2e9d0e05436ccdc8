#pragma once
// The rows an office folder is delivered with: the first user, the section and master
// passwords, the village identity, the region terms, the letter numbering and the small
// one-row tables the start-up and the main menu read.

#include <QString>
#include <vector>

namespace db { class Database; }

namespace install {

struct FirstUser {
    QString user;
    QString operatorName;
    QString password;
    int iterations = 0;    // cost of the verifiers; 0 = password::defaultIterations()
};

// Adds the delivered rows of the database `file` (a name of programDatabases()).
// Throws password::RandomError or db::Error; the caller discards the half-made folder.
void deliverRows(const QString& file, db::Database& database, const FirstUser& first);

// The master passwords of the password gate as delivered: a code of desa.msg `Master`, the
// value it starts with, and the gate codes it admits.
struct MasterDefault {
    const char* kode;
    const char* value;
    const char* admits;
};
const std::vector<MasterDefault>& masterDefaults();

}  // namespace install
