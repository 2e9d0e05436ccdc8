#pragma once
// A scratch table (its rows are rebuilt by every use, nothing in it is kept): made when a data
// file lacks it, as an older file does, and made again when the file holds it with another
// set of fields. Its rows are lost either way, which is what a scratch table allows.

namespace db {
class Database;
struct TableLayout;
}  // namespace db

namespace common {

void ensureScratchTable(db::Database& database, const db::TableLayout& layout);

}  // namespace common
