#pragma once
// Layouts of the lookup lists of setting.mdb: the small tables whose rows the entry forms offer
// as choices (kept by the lookup list forms) and whose counter columns the statistical
// reports fill. Each list has its own namespace under `lookup` (the plain names Desa,
// Kecamatan, ... are taken by fields of other tables).
//
// Counters (male, female, other) are never written by the list forms; a new row keeps what the
// table gives it (null) until a report resets and counts. The third counter holds the residents
// whose sex is neither "L" nor "P" (none included), not a total: a row's total is the sum of
// the three. Its stored field is still named "Jumlah".

#include <vector>

namespace db { struct TableLayout; }

namespace lookup {

// The shape most lists share: a running number, the value, an active flag; the lists with
// counters carry them at 5, 6 and 7.
namespace Baris {
enum : int { Nomor = 0, Nilai = 1, Aktif = 2, Laki = 5, Perempuan = 6, Lain = 7 };
}

// --- Regions (the region data of the installation is loaded into these) ---

// Regencies and cities, with their codes.
namespace Kabupaten {
inline constexpr const char Table[] = "Kabupaten";
enum : int {
    Kode = 0,          // `Kab_ID`: regency code (text; readers compare it as a number)
    KodePropinsi = 1,  // `Kab_Pro_ID`: province code (text; compared as a number)
    Nama = 2,          // `Kab_Nama`: the value offered
    Jenis = 3,         // `Kab_KabKota`: kind of area, free text
    AreaSystem = 4,    // 1 / 0
    Terpencil = 5,     // 1 / 0: remote area
    FieldCount = 6
};
}  // namespace Kabupaten

// Districts. The key joins regency and district names with no separator (an added row keeps
// its first 50 characters); field 2 holds the regency name alone, so that the districts of a
// regency are found by the whole name (a key that merely begins with a regency name may
// belong to another regency whose name starts the same way).
namespace Kecamatan {
inline constexpr const char Table[] = "Kecamatan";
enum : int { Kunci = 0, Nama = 1, NamaKabupaten = 2, FieldCount = 3 };
inline constexpr int KunciMaks = 50;
}  // namespace Kecamatan

// Villages. Field 2 is the regency name followed by the district name (uncut): the tie to the
// district.
namespace Desa {
inline constexpr const char Table[] = "Desa";
enum : int { Kunci = 0, Nama = 1, KabupatenKecamatan = 2, FieldCount = 3 };
inline constexpr int KunciMaks = 50;
}  // namespace Desa

// Hamlets: key = village name followed by hamlet name.
namespace Dukuh {
inline constexpr const char Table[] = "Dukuh";
enum : int { Kunci = 0, Nama = 1, NamaDesa = 2, FieldCount = 3 };
}  // namespace Dukuh

// --- Vocabularies ---

namespace Agama {
inline constexpr const char Table[] = "Agama";
enum : int { Nama = 0, Keterangan = 1, Laki = 2, Perempuan = 3, Lain = 4, FieldCount = 5 };
}
namespace Pekerjaan {
inline constexpr const char Table[] = "Pekerjaan";
enum : int { Nama = 0, Aktif = 1, Laki = 4, Perempuan = 5, Lain = 6, FieldCount = 7 };
}
// Schooling levels; field 2 `Selected` is a number the forms set to 0.
namespace Sekolah {
inline constexpr const char Table[] = "Sekolah";
enum : int { Nomor = 0, Nama = 1, Selected = 2, Laki = 5, Perempuan = 6, Lain = 7, FieldCount = 8 };
}
// Marital status.
namespace Status {
inline constexpr const char Table[] = "Status";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, Laki = 5, Perempuan = 6, Lain = 7, FieldCount = 8 };
}
namespace Suku {
inline constexpr const char Table[] = "Suku";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, FieldCount = 3 };
}
namespace Warganegara {
inline constexpr const char Table[] = "Warganegara";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, FieldCount = 3 };
}
namespace GolonganDarah {
inline constexpr const char Table[] = "Golongan Darah";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, Laki = 5, Perempuan = 6, Lain = 7, FieldCount = 8 };
}
// Sexes: field 0 is the row's place counted from 0; field 2 the code stored in PENDUDUK.
namespace JenisKelamin {
inline constexpr const char Table[] = "Jenis Kelamin";
enum : int { Nomor = 0, Nama = 1, Kode = 2, Aktif = 3, Laki = 5, Perempuan = 6, Lain = 7,
             FieldCount = 8 };
}
namespace GelarDepan {
inline constexpr const char Table[] = "Gelar Depan";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, Laki = 5, Perempuan = 6, Lain = 7, FieldCount = 8 };
}
namespace GelarBelakang {
inline constexpr const char Table[] = "Gelar Belakang";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, Laki = 5, Perempuan = 6, Lain = 7, FieldCount = 8 };
}
// Positions in the family: field 0 is the row's place counted from 1; the list only grows at
// its end (stored positions name entries by place).
namespace PosisiDalamKeluarga {
inline constexpr const char Table[] = "Posisi Dalam Keluarga";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, Laki = 5, Perempuan = 6, Lain = 7, FieldCount = 8 };
}
namespace Keberadaan {
inline constexpr const char Table[] = "Keberadaan";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, FieldCount = 3 };
}
namespace LahirPenolong {
inline constexpr const char Table[] = "Lahir Penolong";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, FieldCount = 3 };
}
namespace LahirTempat {
inline constexpr const char Table[] = "Lahir Tempat";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, FieldCount = 3 };
}
// Kinds of birth: field 2 true lets the birth form choose the child's order, false fixes it to
// field 3.
namespace Lahiran {
inline constexpr const char Table[] = "Lahiran";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, Urutan = 3, FieldCount = 4 };
}
namespace MeninggalAlasan {
inline constexpr const char Table[] = "Meninggal Alasan";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, FieldCount = 3 };
}
namespace MeninggalPenentu {
inline constexpr const char Table[] = "Meninggal Penentu";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, FieldCount = 3 };
}
namespace MeninggalTempat {
inline constexpr const char Table[] = "Meninggal Tempat";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, FieldCount = 3 };
}
namespace Penguburan {
inline constexpr const char Table[] = "Penguburan";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, FieldCount = 3 };
}
namespace PindahAlasan {
inline constexpr const char Table[] = "Pindah Alasan";
enum : int { Nomor = 0, Nama = 1, Aktif = 2, FieldCount = 3 };
}
// Kinds of photo and signature file ("JPG", "BMP", ...).
namespace ExistensiFile {
inline constexpr const char Table[] = "Existensi File";
enum : int { Nama = 0, FieldCount = 1 };
}
// Special conditions (not the officials table of Perangkat.mdb), with counters at 2-4.
namespace Kelainan {
inline constexpr const char Table[] = "Perangkat";
enum : int { Nomor = 0, Nama = 1, Laki = 2, Perempuan = 3, Lain = 4, FieldCount = 5 };
}

}  // namespace lookup

namespace layouts {
// The 26 lookup lists of setting.mdb, in the order the installer creates them.
const std::vector<const db::TableLayout*>& lookupLists();
// One of them by table name (case-insensitive); throws std::out_of_range.
const db::TableLayout& lookupList(const char* table);
}  // namespace layouts
