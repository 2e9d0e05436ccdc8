#pragma once
// The rows of a statement of the program's own read one after another, each column looked at
// where the engine holds it: for a pass over a long table that tests most rows by a column or
// two and keeps little (a report's pass over its bills, a count over the whole register).
// Database::query makes every value of every row first.
//
//   db::StatementReader rows(*db, "SELECT \"Kelompok\", \"Nama\" FROM \"Master\" ORDER BY rowid");
//   while (rows.next())
//       if (rows.bytes(0) == "KELOMPOK 1") names << db::asText(rows.value(1));
//
// A column may be read as the value query gives, as its stored bytes, or as the text asText
// gives (UTF-8, with no QVariant or QString made). The statement keeps the file's read lock
// until the reader has read its last row or is destroyed; the connection may run other
// statements meanwhile. Values bound as Database::query binds them.

#include "platform/db/Database.h"

#include <QByteArrayView>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    int columns() const { return columns_; }
    // A column of the current row as Database::query gives it.
    QVariant value(int column) const;
    // Whether the engine holds it as a text; as a text or a blob (whose bytes() asText reads).
    bool isText(int column) const;
    bool hasBytes(int column) const;
    bool isNull(int column) const;
    // The column as asText gives it, UTF-8 (a null as the empty text, a whole number as its
    // digits); valid until the next row.
    std::string_view text(int column) const;
    // The column when it is stored as a whole number; nothing for anything else.
    std::optional<long long> wholeNumber(int column) const;
    // A text's UTF-8 bytes or a blob's bytes as stored, valid until the next row; empty for
    // anything else.
    QByteArrayView bytes(int column) const;

private:
    const Database& db_;
    sqlite3_stmt* st_ = nullptr;
    int columns_ = 0;
    mutable std::vector<std::string> converted_;   // other numbers and blobs, as asText writes them
};

}  // namespace db
