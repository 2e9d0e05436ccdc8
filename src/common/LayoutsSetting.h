#pragma once
// Layouts of setting.mdb (the settings database; C:\intel\desa.set is a copy of it).

namespace db { struct TableLayout; }

// `Setingan`: the one row that identifies the village and holds the entry defaults.
namespace Setingan {
inline constexpr const char Table[] = "Setingan";
enum : int {
    Desa = 1, Kecamatan = 2, Kabupaten = 3, Propinsi = 4,
    KepalaDesa = 5, Sekdes = 6, KabagKeuangan = 7, KabagKependudukan = 8,
    KabagKesejahteraan = 9, KabagPembangunan = 10,
    KodeSurat = 11,            // `Scurity`: the village code inside letter numbers
    KodeWilayah = 12,          // `Kode1`: the district region code
    FolderPhotoPilihan = 14,   // 1 when the photo folder of field 19 is switched on (desa.set)
    PanjangNIK = 15,           // number of characters of a NIK
    DigitInduk = 16,           // digits of a village register number
    TandaCek = 17,             // default validation mark, at most 2 characters
    KodePos = 18,
    FolderPhoto = 19,          // photo folder, a full path
    ExistensiPhoto = 20,       // position in "Existensi File"
    FileOtomatis = 21,         // 0 off, 1 by register number, 2 by NIK
    WargaAwal = 22,            // position in `Warganegara`
    ExistensiTTD = 23,         // position in "Existensi File"
    AwalanKK = 24,             // default family-card number prefix
    AwalanNIK = 25,            // default NIK prefix (region code)
    PosisiKepalaKeluarga = 26, // position in "Posisi Dalam Keluarga" of the head of family
    KolomCari = 27,            // position in `Pencarian`
    DesaKop4 = 28,             // bottom letterhead line
    AlamatDesa = 29,
    KaurUmum = 31,             // `Tambahan Kosong1`
    MasaBerlakuSurat = 32,     // `Tamabhan kosong2`: days a letter stays valid
    UsiaPemilih = 33,          // `kode2`: voting age of the voter-list entry
    TanggalSampai = 34,        // `tambahan 3`: closing date of the voter-list entry
    NIPKepalaDesa = 35, NIPCarik = 36, NIPKeuangan = 37, NIPPemerintahan = 38, NIPKesra = 39,
    NIPPembangunan = 40, NIPUmum = 41,
    TampilCatatan = 42,        // show a resident's notes: 1 / 0
    TanggalDPT = 43,           // `IKET2`: a date of the voter-list entry
    Telepon = 44,              // `IKET5`
    RTRWdiBlanko = 45,         // RT and RW heads on the identity-card application blank: 1 / 0
    PenunjukKantor = 46,       // `IKET3`: office word of the letterhead
    AwalanKepalaDesa = 47,     // `IKET6`: two blanks, or "Pj"
    SandiLembar = 48,          // password of the protected workbook sheets (guards against slips)
    TPS = 49,                  // `Cadangan49`: polling station of the voter-list entry
    BarisBawahTelepon = 73,    // line below the telephone number on the arrival certificate
    FieldCount = 74
};
// Delivered value of field 48.
inline constexpr const char SandiLembarAwal[] = "q7";
// Staff number of the official of field k (5-10, 31).
constexpr int nipOf(int official) { return official == KaurUmum ? NIPUmum : official + 30; }
}  // namespace Setingan

// `Pencarian`: the columns the searchable lists search by, one row each, delivered with the
// installation and never written by the program.
namespace Pencarian {
inline constexpr const char Table[] = "Pencarian";
enum : int { Nama = 0, Kolom = 1, FieldCount = 2 };   // shown name; PENDUDUK field searched
}  // namespace Pencarian

// "Set Penduduk": entry defaults of a new resident, one row. Each field holds empty text (no
// default) or the 0-based position of the default entry in its list, -1 for a typed text.
namespace SetPenduduk {
inline constexpr const char Table[] = "Set Penduduk";
enum : int {
    Agama = 1, Suku = 2, TempatLahir = 3, Warga = 4, Dukuh = 5, Status = 6, Pendidikan = 7,
    Kelamin = 8, Pekerjaan = 9, Darah = 10, Posisi = 11, TempatTinggal = 12,
    AlasanPindah = 13, AlasanDatang = 14, TempatMati = 15, SebabMati = 16, PenentuMati = 17,
    Kubur = 18,
    FieldCount = 19
};
}  // namespace SetPenduduk

// "Set Kelahiran": entry defaults of the birth form, one row, stored as "Set Penduduk" stores
// them; fields 0 and 12 are not used.
namespace SetKelahiran {
inline constexpr const char Table[] = "Set Kelahiran";
enum : int {
    Agama = 1, Suku = 2, TempatLahir = 3, Warga = 4, Dukuh = 5, Status = 6, Pendidikan = 7,
    Kelamin = 8, Pekerjaan = 9, Darah = 10, Posisi = 11,
    Kelahiran = 13, AnakKe = 14, Bersalin = 15, Penolong = 16,
    FieldCount = 17
};
}  // namespace SetKelahiran

namespace layouts {
const db::TableLayout& setingan();
const db::TableLayout& pencarian();
const db::TableLayout& setPenduduk();
const db::TableLayout& setKelahiran();
}
