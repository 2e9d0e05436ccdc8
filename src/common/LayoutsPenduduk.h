#pragma once
// Layouts of the resident database penduduk.mdb (also the empty resident database and the
// files copied from it: Penduduk.ktp, Pendpid.mdb, C:\intel\penduduk.prn, Penduduk.des) and of
// the word-search results in show.mdb.

namespace db { struct TableLayout; }

// PENDUDUK: one row per living resident. "Data yang dihapus", "Template Pendatang" (0-55),
// show.mdb "Template Penduduk" (0-56) and the report scratch rows (1-55) share these positions.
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

// "Data yang dihapus": rows removed by a deletion, PENDUDUK positions (1-55 written).
namespace DataYangDihapus {
inline constexpr const char Table[] = "Data yang dihapus";
}

// Kelahiran: the birth register, 61 fields. 0-5 and 8-30 as in PENDUDUK.
namespace Kelahiran {
inline constexpr const char Table[] = "Kelahiran";
enum : int {
    KodeRekam = 0, NoInduk = 1, KTP = 2, NoKK = 3, UrutKK = 4, Nama = 5,
    JenisLahir = 6,          // single or multiple birth (list "Lahiran")
    AnakKeDalamLahir = 7,    // order of the child within this birth
    TempatLahir = 8, TanggalLahir = 9, JenisKelamin = 10, GolDarah = 11, NoAkteKelahiran = 12,
    Agama = 13, Status = 14, NoStatus = 15, Alamat = 16, RT = 17, RW = 18, Dukuh = 19,
    Desa = 20, Kecamatan = 21, Kabupaten = 22, Propinsi = 23, KodePOS = 24, Pendidikan = 25,
    SekolahTerakhir = 26, Pekerjaan = 27, TempatKerja = 28, Kewargaan = 29, Suku = 30,
    Berat = 31,              // birth weight in kilograms, as typed
    TempatBersalin = 32,
    Penolong = 33,
    Kelainan = 34,
    NoIndukBapak = 35, NIKBapak = 36, NamaBapak = 37, WargaBapak = 38, TempatLahirBapak = 39,
    TanggalLahirBapak = 40,  // text, as the box shows it
    AlamatBapak = 41,
    NoIndukIbu = 42, NIKIbu = 43, NamaIbu = 44, WargaIbu = 45, TempatLahirIbu = 46,
    TanggalLahirIbu = 47,    // text, as the box shows it
    AlamatIbu = 48,
    PosisiDalamKK = 49,      // list position, -1 when none
    FolderPhoto = 50,
    FilePhoto = 51,
    TglRekam = 52,           // registration stamp: date
    JamRekam = 53,           // registration stamp: time
    Pencatat = 54,           // registration stamp: operator
    FileTTD = 55,
    Pelapor = 56,            // reporter's name, upper case
    HubunganPelapor = 57,
    AnakKe = 58,             // which child of the family
    NIKPelapor = 59,
    JamLahir = 60,           // time of birth, as typed
    FieldCount = 61
};
}  // namespace Kelahiran

// Meninggal: the death register, 63 fields. 1-50 and 54 as in PENDUDUK.
namespace Meninggal {
inline constexpr const char Table[] = "Meninggal";
enum : int {
    Kunci = 0,               // register number and NIK joined, first 50 characters
    TglRekam = 51,           // registration stamp: date
    JamRekam = 52,           // registration stamp: time
    Pencatat = 53,           // registration stamp: operator
    FileTTD = 54,
    TanggalMeninggal = 55,
    TempatMeninggal = 56,
    SebabMeninggal = 57,
    JamMeninggal = 58,       // free text
    Pelapor = 59,            // upper case
    HubunganPelapor = 60,
    Penentu = 61,
    Penguburan = 62,
    FieldCount = 63
};
}  // namespace Meninggal

// Pendatang: the arrival register, 65 fields; 0-55 as in PENDUDUK.
namespace Pendatang {
inline constexpr const char Table[] = "Pendatang";
enum : int {
    TglRekam = 51, JamRekam = 52, Pencatat = 53,
    TglSuratPindah = 56,     // date of the moving letter
    NoSuratPindah = 57,
    TinggalDiRumah = 58,
    AlamatAsal = 59,         // first 150 characters of the origin address
    AlasanDatang = 60,
    KKAsal = 61,
    Cadangan = 62,
    NoSuratDatang = 63,      // index code/number/village code/year
    TingkatPindah = 64,      // 0 same village .. 5 abroad
    FieldCount = 65
};
}  // namespace Pendatang

// Pindah: the departure register, 65 fields; 0-50 and 54 as in PENDUDUK. The departure copy in
// Pendpid.mdb keeps the destination at 16-24 and the country at 35.
namespace Pindah {
inline constexpr const char Table[] = "Pindah";
enum : int {
    TglRekam = 51, JamRekam = 52, Pencatat = 53,
    TglPindah = 56,
    NoSuratPindah = 57,      // departure letter number as shown
    AlamatTujuan = 58,       // never written
    Tujuan = 59,             // destination on one line
    AlasanPindah = 60,
    Pengikut = 61,           // never written
    TingkatPindah = 64,      // 1 another village .. 5 abroad
    FieldCount = 65
};
}  // namespace Pindah

// Levels of a move (Pendatang / Pindah field 64).
namespace TingkatPindah {
enum : int { SatuDesa = 0, AntarDesa = 1, AntarKecamatan = 2, AntarKabupaten = 3,
             AntarPropinsi = 4, LuarNegeri = 5 };
}

// "Template Penduduk" (penduduk.mdb and C:\intel\penduduk.prn): scratch rows at the PENDUDUK
// positions 1-56, with a key in field 0 and the event columns of the period reports at 57-60.
// Its fields carry the names the grids bind ("INDUK", "NO KTP", ...).
namespace TemplatePenduduk {
inline constexpr const char Table[] = "Template Penduduk";
enum : int {
    Kunci = 0,               // sort key, or the value of a short list
    Kejadian1 = 57,          // date of the event
    Kejadian2 = 58,
    Kejadian3 = 59,
    Kejadian4 = 60,
    FieldCount = 61
};
}  // namespace TemplatePenduduk

// "Template Pendatang": followers of an arrival (PENDUDUK 0-55) and scratch; Pendatang layout.
namespace TemplatePendatang {
inline constexpr const char Table[] = "Template Pendatang";
}
// "Template Pindah": followers of a departure and a list of distinct values (field 0).
namespace TemplatePindah {
inline constexpr const char Table[] = "Template Pindah";
}
// "Template Meninggal": NIK candidates (0 NIK + name, 1, 2, 5) and short lists (field 0).
namespace TemplateMeninggal {
inline constexpr const char Table[] = "Template Meninggal";
}

// "Template Kelahiran": the header row of a workbook the spreadsheet converter reads, one row
// per header cell. Nothing else uses it; the converter's mapping form empties it when closed.
namespace TemplateKelahiran {
inline constexpr const char Table[] = "Template Kelahiran";
enum : int {
    Kunci = 0,               // "hhmmss" of the run and the column number padded to 7 digits
    Kop = 1,                 // the header text of that column
    FieldCount = 2
};
}  // namespace TemplateKelahiran

// show.mdb "Penduduk": the residents behind one count row; field 0 the family card number
// and the name together, 1-55 as PENDUDUK.
namespace ShowPenduduk {
inline constexpr const char Table[] = "Penduduk";
}

namespace layouts {

// penduduk.mdb and the empty resident database.
const db::TableLayout& penduduk();            // PENDUDUK, 58 fields
const db::TableLayout& dataYangDihapus();     // PENDUDUK layout
const db::TableLayout& kelahiran();           // 61 fields
const db::TableLayout& meninggal();           // 63 fields
const db::TableLayout& pendatang();           // 65 fields
const db::TableLayout& pindah();              // 65 fields
const db::TableLayout& templatePenduduk();    // 61 fields, grid names
const db::TableLayout& templatePendatang();   // Pendatang layout
const db::TableLayout& templatePindah();      // 58 fields, grid names
const db::TableLayout& templateMeninggal();   // 58 fields, grid names
const db::TableLayout& templateKelahiran();   // 2 fields: the converter's header list

// show.mdb "Template Penduduk": PENDUDUK fields 0-56 (no field 57).
const db::TableLayout& showTemplatePenduduk();
// show.mdb "Penduduk": field 0 card number and name, 1-55 as PENDUDUK.
const db::TableLayout& showPenduduk();

// The resident position that the grids of the working tables bind under a field name ("INDUK"
// 1, "NO KTP" 2, "GOL DARAH" 11, "jam" 52; letter case ignored); -1 for a name they do not
// use. A grid that finds its columns this way and binds them by position shows a file whose
// fields are named otherwise (an older one) all the same.
int gridFieldPosition(const QString& name);

}  // namespace layouts
