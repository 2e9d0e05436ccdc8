#pragma once
// The table layouts of the shared databases, each defined once as data (field name, type,
// width, in order), and the named positions through which code reads and writes the fields.
// The installer and the tests create the tables from these definitions.

#include <QString>
#include <vector>

namespace db { struct TableLayout; }

// ---------------------------------------------------------------------------------------------
// Database files of the program folder, by role.
namespace dbfile {
inline constexpr const char Penduduk[] = "penduduk.mdb";
}

// ---------------------------------------------------------------------------------------------
// penduduk.mdb

// PENDUDUK: one row per living resident. "Data yang dihapus" and the other tables "in the
// resident layout" share these positions.
namespace Penduduk {
inline constexpr const char Table[] = "PENDUDUK";
enum : int {
    KodeRekam = 0,          // copy of the register number
    NoInduk = 1,            // village register number, zero-padded digits
    KTP = 2,                // NIK
    NoKK = 3,               // family card number
    UrutKK = 4,             // order within the family card
    Nama = 5,               // upper case
    GelarDepan = 6,
    GelarBelakang = 7,
    TempatLahir = 8,
    TanggalLahir = 9,       // date
    JenisKelamin = 10,      // "L" or "P"
    GolDarah = 11,
    NoAkteKelahiran = 12,
    Agama = 13,
    Status = 14,
    NoStatus = 15,          // "dd-mm-yyyy number" of the marriage or divorce document
    Alamat = 16,
    RT = 17,
    RW = 18,
    Dukuh = 19,
    Desa = 20,
    Kecamatan = 21,
    Kabupaten = 22,
    Propinsi = 23,
    KodePOS = 24,
    Pendidikan = 25,
    SekolahTerakhir = 26,
    Pekerjaan = 27,
    TempatKerja = 28,
    Kewargaan = 29,
    Suku = 30,
    NoSBKRI = 31,
    SKGantiNama = 32,
    NamaLama = 33,
    NoSKPPT = 34,
    NoIndukAsing = 35,
    NoPaspor = 36,
    KelainanKhusus = 37,
    StatusTinggal = 38,
    TinggalSekarang = 39,
    NamaBapak = 40,
    NoIndukBapak = 41,
    NoKTPBapak = 42,
    AlamatBapak = 43,
    NamaIbu = 44,
    NIKIbu = 45,            // the mother's NIK comes before her register number
    NoIndukIbu = 46,
    AlamatIbu = 47,
    PosisiDalamKK = 48,     // number: index into "Posisi Dalam Keluarga", -1 when none
    FolderPhotoDanTTD = 49,
    FilePhoto = 50,
    TglMasukDs = 51,        // registration stamp: date
    JamMasuk = 52,          // registration stamp: time (date of the last correction)
    Pencatat = 53,          // registration stamp: operator
    FileTTD = 54,
    Keterangan = 55,        // at most 50 characters
    TandaCek = 56,          // validation mark
    AnakYangKe = 57,
    FieldCount = 58
};
}  // namespace Penduduk

namespace layouts {

// Tables of penduduk.mdb.
const db::TableLayout& penduduk();          // PENDUDUK
const db::TableLayout& dataYangDihapus();   // "Data yang dihapus": the PENDUDUK layout

}  // namespace layouts
