#pragma once
// The lookup lists of setting.mdb that the resident form offers, each described once (table,
// value field, filter) so that a stored list position selects the same entry here as in the
// form that stored it.

#include <QString>

#include "platform/ui/Combo.h"

namespace residentlists {

inline ui::ListSource list(const char* table, int field) {
    return ui::ListSource{QString::fromUtf8(table), field};
}

inline const ui::ListSource& keberadaan() { static const auto s = list("Keberadaan", 1); return s; }
inline const ui::ListSource& gelarDepan() { static const auto s = list("Gelar Depan", 1); return s; }
inline const ui::ListSource& gelarBelakang() { static const auto s = list("Gelar Belakang", 1); return s; }
// "Posisi Dalam Keluarga": field 1 the position's name, field 0 its number (the order list).
inline const ui::ListSource& posisi() { static const auto s = list("Posisi Dalam Keluarga", 1); return s; }
inline const ui::ListSource& darah() { static const auto s = list("Golongan Darah", 1); return s; }
inline const ui::ListSource& pekerjaan() { static const auto s = list("Pekerjaan", 0); return s; }
inline const ui::ListSource& status() { static const auto s = list("Status", 1); return s; }
inline const ui::ListSource& pendidikan() { static const auto s = list("Sekolah", 1); return s; }
inline const ui::ListSource& agama() { static const auto s = list("Agama", 0); return s; }
inline const ui::ListSource& existensi() { static const auto s = list("Existensi File", 0); return s; }
inline const ui::ListSource& warga() { static const auto s = list("Warganegara", 1); return s; }
inline const ui::ListSource& suku() { static const auto s = list("Suku", 1); return s; }
// "Jenis Kelamin": 0 the list position, 1 the name shown, 2 the sex code stored.
inline const ui::ListSource& kelamin() { static const auto s = list("Jenis Kelamin", 1); return s; }
inline const ui::ListSource& tempatLahir() { static const auto s = list("Kabupaten", 2); return s; }
inline const ui::ListSource& kelainan() { static const auto s = list("Perangkat", 1); return s; }
// Hamlets of one village (field 2 equal to the village name, exactly).
inline ui::ListSource dukuh(const QString& desa) {
    ui::ListSource s = list("Dukuh", 1);
    s.filter = db::Criteria::eq(2, desa);
    return s;
}

// "Set Penduduk": the entry defaults of a new resident, fields 1 to 12.
inline constexpr const char SetPenduduk[] = "Set Penduduk";

}  // namespace residentlists
