#pragma once
// The lookup lists as every choice box builds them: one description per list (table, value
// field, filter, order) for ui::fillCombo / ui::listEntries, so that a form that stores a
// position in a list and every form that reads it back see the same entries in the same
// order. Always build a list box through these.
//
//   ui::fillCombo(txt_agama, *setting, lists::agama());
//   ui::fillCombo(txt_dukuh, *setting, lists::dukuhOf(txt_desa->text()));

#include "platform/ui/Combo.h"

namespace lists {

ui::ListSource agama();
ui::ListSource pekerjaan();
ui::ListSource sekolah();
ui::ListSource status();               // marital status
ui::ListSource suku();
ui::ListSource warganegara();
ui::ListSource golonganDarah();
ui::ListSource jenisKelamin();         // the sex as shown; field 2 of the same row is its code
ui::ListSource gelarDepan();
ui::ListSource gelarBelakang();
ui::ListSource posisi();               // positions in the family (PENDUDUK field 48 is a place in it)
ui::ListSource posisiNomor();          // the same rows' numbers: the order-in-family box
ui::ListSource posisiBayi();           // the positions offered for a newborn
ui::ListSource keberadaan();
ui::ListSource lahirPenolong();
ui::ListSource lahirTempat();
ui::ListSource lahiran();              // kinds of birth
ui::ListSource meninggalAlasan();
ui::ListSource meninggalPenentu();
ui::ListSource meninggalTempat();
ui::ListSource penguburan();
ui::ListSource pindahAlasan();
ui::ListSource existensiFile();        // kinds of photo / signature file
ui::ListSource kelainan();             // special conditions
ui::ListSource pencarian();            // search columns by shown name (Setingan field 27 is a place in it)

// Regions.
ui::ListSource kabupaten();            // every regency: the birthplace choice
// The regencies of a province, by the province code compared as a number ("032" = "32").
ui::ListSource kabupatenOfPropinsi(const QString& provinceCode);
// The districts of a regency, by its whole name.
ui::ListSource kecamatanOf(const QString& regency);
// The villages of a district of a regency.
ui::ListSource desaOf(const QString& regency, const QString& district);
// The hamlets of a village: its name compared without regard to letter case, or exactly where
// the form compares it so (the stillbirth form).
ui::ListSource dukuhOf(const QString& village, Qt::CaseSensitivity villageCase = Qt::CaseInsensitive);

}  // namespace lists
