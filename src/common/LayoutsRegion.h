#pragma once
// Layouts of the region databases delivered with the installation: the provinces of
// settatik.mdb, and DesaDbsSet.dll, which carries every province, regency, district and village
// of the country with their codes (`Kode_Wilayah`, read by the system settings) and the four
// region lists in the layouts of the lists the region-terms tool replaces with them.
// The regencies, districts and villages of setting.mdb are lookup lists (LayoutsLookup.h).

namespace db { struct TableLayout; }

namespace dbfile {
inline constexpr const char Settatik[] = "settatik.mdb";
inline constexpr const char DesaDbsSet[] = "DesaDbsSet.dll";
}  // namespace dbfile

// The region tables live in their own namespace: their plain names are fields of Setingan.
namespace wilayah {

// settatik.mdb `Propinsi` (and its copy in DesaDbsSet.dll): one row per province.
namespace Propinsi {
inline constexpr const char Table[] = "Propinsi";
enum : int { Kode = 0, Nama = 1, FieldCount = 2 };   // code as text ("32"); name
}  // namespace Propinsi

// DesaDbsSet.dll `Kode_Wilayah`: one row per village, in code order, so the rows of one
// district follow each other. Codes are each level's own part of the official code: province
// "32", regency "02", district "10", village "2006" (joined they make the NIK region prefix).
namespace KodeWilayah {
inline constexpr const char Table[] = "Kode_Wilayah";
enum : int {
    Propinsi = 0, Kabupaten = 1, Kecamatan = 2, Desa = 3,          // names
    KodePropinsi = 4, KodeKabupaten = 5, KodeKecamatan = 6, KodeDesa = 7,
    FieldCount = 8
};
}  // namespace KodeWilayah

}  // namespace wilayah

namespace layouts {
const db::TableLayout& propinsi();
const db::TableLayout& kodeWilayah();
}  // namespace layouts
