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
    BarisBawahTelepon = 73,    // line below the telephone number on the arrival certificate
    FieldCount = 74
};
// Staff number of the official of field k (5-10, 31).
constexpr int nipOf(int official) { return official == KaurUmum ? NIPUmum : official + 30; }
}  // namespace Setingan

namespace layouts {
const db::TableLayout& setingan();
}
