#pragma once
// The level of a move (`Tingkat Pindah`): how far the other end of an arrival or a departure
// lies from a place, decided by the first region level, from the country down, whose names
// differ. Shared by the arrival form (register row, move-file copy, certificate template) and
// the departure form (in-village test, register row, SKCK row, level text).
//
// Names are compared after upper-casing only: leading, trailing or double blanks and any other
// difference of writing count as a difference, and an empty name differs from a filled one.

#include <QString>

namespace movelevel {

// One end of a move. `negara` is the country; the own side of a comparison leaves it empty.
struct Region {
    QString negara;
    QString propinsi;
    QString kabupaten;
    QString kecamatan;
    QString desa;
};

// The values stored in field 64 of an arrival or departure row.
enum Level : int {
    SatuDesa = 0,        // same village
    AntarDesa = 1,       // another village of the same district
    AntarKecamatan = 2,  // another district of the same regency
    AntarKabupaten = 3,  // another regency of the same province
    AntarPropinsi = 4,   // another province
    LuarNegeri = 5,      // abroad: the other end's country is not "INDONESIA"
};

// Whether the other end's country takes part. Without it the result is at most AntarPropinsi.
enum class Negara { Dibandingkan, Diabaikan };

// The level of a move between `other` and `own`: 5 when the country test runs and the upper-cased
// country of `other` is not exactly "INDONESIA"; otherwise the first of province, regency, district
// and village whose upper-cased names differ gives 4, 3, 2 or 1; 0 when all four are equal.
Level tingkatPindah(const Region& other, const Region& own, Negara negara = Negara::Dibandingkan);

// True when province, regency, district and village all equal (the country takes no part):
// a move inside the village.
bool dalamSatuDesa(const Region& other, const Region& own);

}  // namespace movelevel
