#pragma once
// The officials' database (Perangkat.mdb): the positions it is delivered with. A file of an
// earlier version lacks the RT and RW an RT or RW head leads (fields 20 and 21 of `Perangkat`)
// and the positions table `JABATAN`; the program reads such a file as it is and never writes it.

#include <utility>
#include <vector>

namespace officials {

// The delivered positions (code, name), in table order; 12 and 13 are the heads of an RW and
// an RT.
const std::vector<std::pair<int, const char*>>& deliveredPositions();

}  // namespace officials
