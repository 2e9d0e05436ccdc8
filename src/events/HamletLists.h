#pragma once
// The RW and RT lists of an event form's address, gathered from the register: each value once,
// in the order of first appearance.

class QComboBox;
namespace db { class Database; }

namespace events {

// The RW list of the hamlet in `dukuh` into `rw`, after both `rw` and `rt` are emptied; the
// first RW is chosen. A register that cannot be read (or none) leaves both lists empty.
void fillRwOfHamlet(db::Database* penduduk, QComboBox* dukuh, QComboBox* rw, QComboBox* rt);
// The RT list of the hamlet and RW into `rt`, after it is emptied; the first RT is chosen.
void fillRtOfRw(db::Database* penduduk, QComboBox* dukuh, QComboBox* rw, QComboBox* rt);

}  // namespace events
