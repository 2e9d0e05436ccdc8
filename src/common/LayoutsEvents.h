#pragma once
// Layouts of the event registers kept in files of their own: the reporter and witnesses of a
// birth (saksi201004.mdb `Lahir`) and of a death (saksi201004.mdb `mati`), and the stillbirth
// register (Lahirmati.mdb `Lahirmati`).

namespace db { struct TableLayout; }

// saksi201004.mdb `Lahir`: one row per registered birth, texts as typed.
namespace SaksiLahir {
inline constexpr const char Table[] = "Lahir";
enum : int {
    NoInduk = 0,        // the child's register number (Kelahiran 0 and 1)
    Nama = 1,           // the child's name
    NIKPelapor = 2,
    NamaPelapor = 3,
    TempatLahirPelapor = 4,
    TanggalLahirPelapor = 5,   // text, as the box holds it
    PekerjaanPelapor = 6,
    AlamatPelapor = 7,
    NIKSaksi1 = 8,
    NamaSaksi1 = 9,
    NIKSaksi2 = 10,
    NamaSaksi2 = 11,
    FieldCount = 12
};
}  // namespace SaksiLahir

// saksi201004.mdb `mati`: one row per recorded death, texts as the death form holds them.
namespace SaksiMati {
inline constexpr const char Table[] = "mati";
enum : int {
    NoInduk = 0,               // the deceased's register number
    NIKPelapor = 1,
    NamaPelapor = 2,           // as typed (not upper-cased)
    TempatLahirPelapor = 3,
    TanggalLahirPelapor = 4,   // text, as the box holds it
    PekerjaanPelapor = 5,
    AlamatPelapor = 6,
    HubunganPelapor = 7,
    NIKSaksi1 = 8,
    NamaSaksi1 = 9,
    NIKSaksi2 = 10,
    NamaSaksi2 = 11,
    FieldCount = 12
};
}  // namespace SaksiMati

// Lahirmati.mdb `Lahirmati`: the stillbirth register, 61 fields. 3-5, 8-10 and 16-24 as in
// PENDUDUK; 6, 7, 32, 33 and 35-49 as in Kelahiran.
namespace Lahirmati {
inline constexpr const char Table[] = "Lahirmati";
enum : int {
    KodeRekam = 0,           // key: "yyyyMMdd" + seconds, minutes, hours of the save
    LamaKandungan = 1,       // months in the womb, as typed
    Penguburan = 2,          // manner of burial
    NoKK = 3, UrutKK = 4, Nama = 5,
    JenisLahir = 6, AnakKeDalamLahir = 7,
    TempatLahir = 8, TanggalLahir = 9,
    JenisKelamin = 10,       // "L", "P" or "-"
    Alamat = 16, RT = 17, RW = 18, Dukuh = 19, Desa = 20, Kecamatan = 21, Kabupaten = 22,
    Propinsi = 23, KodePOS = 24,
    TempatBersalin = 32, Penolong = 33,
    NoIndukBapak = 35, NIKBapak = 36, NamaBapak = 37, WargaBapak = 38, TempatLahirBapak = 39,
    TanggalLahirBapak = 40, AlamatBapak = 41,
    NoIndukIbu = 42, NIKIbu = 43, NamaIbu = 44, WargaIbu = 45, TempatLahirIbu = 46,
    TanggalLahirIbu = 47, AlamatIbu = 48,
    PosisiDalamKK = 49,      // place in the whole list "Posisi Dalam Keluarga", -1 when none
    SebabMati = 50,
    PenentuMati = 51,
    TglRekam = 52, JamRekam = 53, Pencatat = 54,
    Kosong55 = 55,           // never written
    Pelapor = 56,            // upper case, at most 50 characters
    HubunganPelapor = 57,
    AnakKe = 58,             // which child of the mother
    FolderPhoto = 59, FilePhoto = 60,   // never written: a stillbirth has no photo
    FieldCount = 61
};
}  // namespace Lahirmati

namespace layouts {
const db::TableLayout& saksiLahir();   // saksi201004.mdb Lahir, 12 fields
const db::TableLayout& saksiMati();    // saksi201004.mdb mati, 12 fields
const db::TableLayout& lahirmati();    // Lahirmati.mdb Lahirmati, 61 fields
}  // namespace layouts
