#pragma once
// The lookup lists the resident form offers, taken from the shared list definitions so that a
// stored list position selects the same entry here as in the form that stored it.

#include <QString>

#include "common/LayoutsLookup.h"
#include "common/LayoutsSetting.h"
#include "common/Lists.h"
#include "platform/ui/Combo.h"

namespace residentlists {

inline ui::ListSource keberadaan() { return lists::keberadaan(); }
inline ui::ListSource gelarDepan() { return lists::gelarDepan(); }
inline ui::ListSource gelarBelakang() { return lists::gelarBelakang(); }
inline ui::ListSource posisi() { return lists::posisi(); }
inline ui::ListSource posisiNomor() { return lists::posisiNomor(); }
inline ui::ListSource darah() { return lists::golonganDarah(); }
inline ui::ListSource pekerjaan() { return lists::pekerjaan(); }
inline ui::ListSource status() { return lists::status(); }
inline ui::ListSource pendidikan() { return lists::sekolah(); }
inline ui::ListSource agama() { return lists::agama(); }
inline ui::ListSource existensi() { return lists::existensiFile(); }
inline ui::ListSource warga() { return lists::warganegara(); }
inline ui::ListSource suku() { return lists::suku(); }
inline ui::ListSource kelamin() { return lists::jenisKelamin(); }
inline ui::ListSource tempatLahir() { return lists::kabupaten(); }
inline ui::ListSource kelainan() { return lists::kelainan(); }
inline ui::ListSource dukuh(const QString& desa) { return lists::dukuhOf(desa); }

inline constexpr const char* SetPenduduk = SetPenduduk::Table;

}  // namespace residentlists
