#pragma once
// The rows of a statement of the program's own read one after another, each column looked at
// where the engine holds it: for a pass over a long table that tests most rows by a column or
// two and keeps only a few (a report's pass over its bills). Database::query makes every value
// of every row first.
//
//   db::StatementReader rows(*db, "SELECT \"Kelompok\", \"Nama\" FROM \"Master\" ORDER BY rowid");
//   while (rows.next())
//       if (rows.bytes(0) == "KELOMPOK 1") names << db::asText(rows.value(1));
//
// The statement keeps the file's read lock until the reader is done or destroyed; the
// connection may run other statements meanwhile. Values bound as Database::query binds them.

#include "platform/db/Database.h"

#include <QByteArrayView>

#include <optional>

struct sqlite3_stmt;

namespace db {

class StatementReader {
public:
    StatementReader(const Database& db, const QString& sql, const std::vector<QVariant>& params = {});
    ~StatementReader();
    StatementReader(const StatementReader&) = delete;
    StatementReader& operator=(const StatementReader&) = delete;

    // The next row; false (and the statement ended) after the last one.
    bool next();
    // A column of the current row as Database::query gives it.
    QVariant value(int column) const;
    // Whether it is a text or bytes (as opposed to a number or null).
    bool isText(int column) const;
    bool isNull(int column) const;
    // The column when it is stored as a whole number; nothing for anything else.
    std::optional<long long> wholeNumber(int column) const;
    // A text's UTF-8 bytes or a blob's bytes as stored, valid until the next row; empty for
    // anything else.
    QByteArrayView bytes(int column) const;

private:
    const Database& db_;
    sqlite3_stmt* st_ = nullptr;
};

}  // namespace db
