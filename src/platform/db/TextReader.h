#pragma once
// A query of the program's own (as Database::query: SQL written here, values bound) stepped
// row by row, each column read as the text db::asText gives it, in UTF-8, with no QVariant or
// QString made per value: for passes over a whole register that look at a few fields of every
// row and keep little (counts, tallies), where query() would hold every row as values first.
//
//   db::TextReader rows(*pdd, "SELECT \"Pekerjaan\", \"Agama\" FROM \"PENDUDUK\" ORDER BY rowid");
//   while (rows.next()) {
//       std::string_view kerja = rows.text(0);   // valid until the next step
//       ...
//   }
//
// Texts come as stored; a null reads as the empty text (isNull tells it from an empty text);
// a whole number as its digits; any other number, or a blob, as asText writes it. The
// statement keeps the file's read lock until the reader has read its last row or is destroyed.

#include "platform/db/Database.h"

#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace db {

class TextReader {
public:
    // Error (or DamagedFile) from the engine when the statement cannot be prepared.
    TextReader(const Database& db, const QString& sql, const std::vector<QVariant>& params = {});
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // Steps to the next row; false (and the statement ended) after the last one.
    bool next();
    int columns() const { return columns_; }
    bool isNull(int column) const;
    // Whether the engine holds the column's value as a text (not a number, blob or null).
    bool isText(int column) const;
    // The column of the current row as asText gives it, UTF-8; valid until the next step.
    std::string_view text(int column) const;

private:
    const Database& db_;
    sqlite3_stmt* st_ = nullptr;
    int columns_ = 0;
    mutable std::vector<std::string> converted_;   // numbers and blobs, as asText writes them
};

}  // namespace db
