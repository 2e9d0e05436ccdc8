#pragma once
// Entry defaults: a defaults row (setting.mdb "Set Penduduk", "Set Kelahiran") holds, per field,
// the position of an entry in the list its box offers, as text counted from 0; empty text is no
// default and -1 a typed text that is no entry of the list. The defaults forms write and show
// the rows; the entry forms (resident, birth, stillbirth, arrival) select what they hold.
//
//   entrydefaults::apply(row, {{txt_agama, SetKelahiran::Agama},
//                              {txt_tempatlhr, SetKelahiran::TempatLahir},
//                              {txt_tempatbpk, SetKelahiran::TempatLahir}});   // one field, two boxes

#include <QVariant>

#include <utility>
#include <vector>

class QComboBox;

namespace entrydefaults {

struct Box {
    QComboBox* box;
    int field;   // field of the defaults row
};

// What a position beyond its box's list (an entry deleted since the default was stored) does.
enum class Outside {
    Empties,   // the defaults forms: the box shows no entry, as it holds no valid default
    Keeps,     // the entry forms: the box stays as it is, and only that box goes without
};

// Selects in each box, in order, the position stored in its field. An empty or null field, a
// field the row lacks and a text that is no number leave the box as it is; -1 empties it;
// another position outside the list is handled as outside says. A whole number written with
// decimals ("2.0") counts as that number.
void apply(const std::vector<QVariant>& row, const std::vector<Box>& boxes,
           Outside outside = Outside::Empties);

// Whether apply would select an entry of the box's list (not leave the box as it is, not empty it).
bool selects(const std::vector<QVariant>& row, const Box& box);

// What a defaults form writes: empty text for an empty box, else the box's position (-1 when
// the text shown is no entry of the list).
std::vector<std::pair<int, QVariant>> values(const std::vector<Box>& boxes);

}  // namespace entrydefaults
