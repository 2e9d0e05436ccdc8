#pragma once
// The officials' database (Perangkat.mdb): the positions it is delivered with, and the bringing
// up of a file of an earlier version, which lacks the RT and RW an RT or RW head leads (fields
// 20 and 21 of `Perangkat`) and the positions table `JABATAN`.

#include <utility>
#include <vector>

namespace db { class Database; }

namespace officials {

// The delivered positions (code, name), in table order; 12 and 13 are the heads of an RW and
// an RT.
const std::vector<std::pair<int, const char*>>& deliveredPositions();

// Adds what an older file lacks: the missing fields of `Perangkat` (empty in every row) and,
// when there is no `JABATAN`, the table with the delivered positions. All or nothing; a file
// that is complete is not written. Throws db::Error when the file cannot be written.
void upgrade(db::Database& d);

}  // namespace officials
