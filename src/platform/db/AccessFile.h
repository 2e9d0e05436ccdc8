#pragma once
// Reading a table of an Access database file (.mdb) made by another program, read-only and
// by column position, through mdbtools' libmdb. Nothing is ever written to the file.
//
//   db::AccessFile f(path);                       // db::Error when it cannot be read
//   if (!f.hasTable("Pend")) ...
//   f.forEachRow("Pend", [](const std::vector<QVariant>& row) { ... return true; });
//
// Values: null as a null QVariant; texts as QString; whole numbers (also whole floating point
// numbers, so a 16-digit NIK kept as a number keeps every digit) as qlonglong; other numbers as
// double; a date without time of day as QDate, with one as QDateTime (ISO, never the locale's);
// a date the file holds out of range as the text libmdb gives for it, so that the caller
// names it instead of taking a wrong date.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace db {

class AccessFile {
public:
    explicit AccessFile(const QString& path);
    ~AccessFile();
    AccessFile(const AccessFile&) = delete;
    AccessFile& operator=(const AccessFile&) = delete;

    // The user tables of the file, in catalog order.
    QStringList tables() const;
    // A table by name, letter case ignored.
    bool hasTable(const QString& table) const;
    // Column names of a table, in position order; db::Error when the table is missing.
    QStringList columns(const QString& table) const;
    // Rows of a table in stored order; the callback returns false to stop.
    // Returns the rows read. db::Error when the table is missing or cannot be read.
    long long forEachRow(const QString& table,
                         const std::function<bool(const std::vector<QVariant>&)>& row) const;
    // The row count the table's definition holds.
    long long rowCount(const QString& table) const;

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

}  // namespace db
