#pragma once
// The rows of a table read once, front to back, by one statement: for long reads that use
// each row once and keep none (a workbook of a whole register). A Recordset fetches by rowid
// in blocks and so starts a statement per block; this reads as fast as the engine steps.
//
//   db::RowReader rows(*prn, "Template Penduduk", {}, {{0}});
//   std::vector<QVariant> row;
//   while (rows.next(row)) ...
//
// The values come as Recordset::row gives them (dates as QDate, by the file's layout), or as
// the file stores them (dates as ISO text), which saves a reader of text the conversions. The
// statement keeps the file's read lock until the reader is done or destroyed; the connection
// may run other statements meanwhile.

#include "platform/db/Database.h"

#include <string>
#include <vector>

struct sqlite3_stmt;

namespace db {

class RowReader {
public:
    enum class Values { Decoded, Stored };
    RowReader(const Database& db, const QString& table, const Criteria& filter = {},
              const Sort& order = {}, Values values = Values::Decoded);
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // The next row's values by position; false (and the statement ended) after the last row.
    bool next(std::vector<QVariant>& row);

private:
    const Database& db_;
    TableLayout layout_;
    Values values_;
    sqlite3_stmt* st_ = nullptr;
    // Per column: the stored text of the last row and its value. Rows in key order repeat
    // many texts (a family's address); a text met again is not converted again.
    std::vector<std::string> lastText_;
    std::vector<QVariant> lastValue_;
    std::vector<char> known_;
};

}  // namespace db
