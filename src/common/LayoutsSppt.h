#pragma once
// Layouts of the land and building tax files: sppt.mdb (the tax register, its payments, the
// payment groups, the running total and the current batch) and Kwitansi_kasir.mdb (the one
// receipt record). The list grids bind a few fields by name, so those names are fixed; every
// other access goes by position.
//
// Amounts are whole rupiah in INTEGER columns (text::Money holds them in the program).

namespace db { struct TableLayout; }

namespace dbfile {
inline constexpr const char Sppt[] = "sppt.mdb";
inline constexpr const char KwitansiKasir[] = "Kwitansi_kasir.mdb";
}  // namespace dbfile

// The receipt document merged with the receipt record (a template: never saved over).
inline constexpr const char kKwitansiDoc[] = "kwitansi.doc";

// sppt.mdb `Master`: one row per tax object (its yearly bill).
namespace SpptMaster {
inline constexpr const char Table[] = "Master";
enum : int {
    No_SPPT = 0,          // the NOP; compared exactly (case and blanks count)
    Nama = 1,             // the tax payer
    AlamatWP = 2,
    DukuhWP = 3, RTWP = 4, RWWP = 5,
    WilayahWP = 6,        // "Desa " + village + " Kec. " + district + " Kab. " + regency
    NPWP = 7,
    Persil = 8,
    DukuhObyek = 9, RTObyek = 10, RWObyek = 11,
    WilayahObyek = 12,
    Obyek1 = 13,          // object line k (1-4): kind, area, class, NJOP per m2 at 13 + 4(k-1)
    NJOPTKP = 29, NJOPPBB = 30, NJKP = 31, PajakTerhutang = 32,
    TarifPajak = 33,      // the tax to pay, whole rupiah
    JatuhTempo = 34,
    TempatBayar = 35,
    TglBayar = 36,        // `Tgl terakir Bayar`: payment date text; empty or null while unpaid
    Kelompok = 37,        // payment group: a `Nama Kelompok`
    FieldCount = 38
};
constexpr int obyek(int line) { return Obyek1 + 4 * (line - 1); }   // then +1 area, +2 class, +3 NJOP
}  // namespace SpptMaster

// sppt.mdb `Bayar`: one row per payment, never changed once added.
namespace SpptBayar {
inline constexpr const char Table[] = "Bayar";
enum : int {
    NOP = 0, TglBayar = 1,
    JamBayar = 2,         // time of day "hh:mm:ss"
    BesarBayar = 3,       // the bill paid, whole rupiah
    Penyetor = 4,         // who paid
    PetugasBayar = 5,     // the officer (main program's desk only)
    NamaKelompok = 6,
    UangBayar = 9,        // the cash handed over, whole rupiah (main program's desk only)
    FieldCount = 10
};
}  // namespace SpptBayar

// sppt.mdb `Kelompok`: the payment groups.
namespace SpptKelompok {
inline constexpr const char Table[] = "Kelompok";
enum : int { Kode = 0, NamaKelompok = 1, Pengelola = 2, Ket = 3, FieldCount = 4 };
}  // namespace SpptKelompok

// sppt.mdb `Seting`: exactly one row.
namespace SpptSeting {
inline constexpr const char File[] = "sppt.mdb";
inline constexpr const char Table[] = "Seting";
enum : int {
    KodeWilayah = 0,      // the NOP prefix of the village
    JumlahJalan = 3,      // running total of the payments since the last zeroing, whole rupiah
    FieldCount = 4
};
}  // namespace SpptSeting

// sppt.mdb `Show`: the payments of the current batch, in the positions of `Master` except
// field 35, which holds who paid.
namespace SpptShow {
inline constexpr const char Table[] = "Show";
enum : int { NOP = 0, Nama = 1, Alamat = 2, Jumlah = 33, Penyetor = 35, FieldCount = 38 };
}  // namespace SpptShow

// sppt.mdb `TampilBayar`: a scratch list of payer names (one purpose: the dated tax report).
namespace SpptTampilBayar {
inline constexpr const char Table[] = "TampilBayar";
enum : int { Nama = 0, FieldCount = 1 };
}  // namespace SpptTampilBayar

// Kwitansi_kasir.mdb "Office Address List": the one receipt record. The header columns are
// read by name (the merge document names every column); the receipt fields by position.
namespace KwitansiKasir {
inline constexpr const char Table[] = "Office Address List";
enum : int {
    Kabupaten = 0,        // letterhead line 1; empty: the receipt header is not set up
    Kecamatan = 1,        // letterhead line 2
    Desa = 2,             // letterhead line 3
    AlamatInstansi = 3,   // the office's address
    Tanggal = 4,          // payment date "d mmmm yyyy"; also the date of the last receipt
    NoBukti = 5,          // receipt number of the day: 0, 1, 2 ...
    Penyetor = 6,         // payer, upper case
    Petugas = 7,          // officer issuing the receipt
    Jumlah = 8,           // "Rp 1.525.000,-"
    Terbilang = 9,        // the amount in words
    Keperluan = 10,       // what was paid
    Pembayar = 22,        // the payer once more
    FieldCount = 23
};
// Names of the header columns (what the settings and the installer fill).
inline constexpr const char KabupatenName[] = "Kabupaten";
inline constexpr const char KecamatanName[] = "Kecamatan";
inline constexpr const char DesaName[] = "Desa";
inline constexpr const char AlamatInstansiName[] = "Alamat_instansi";
inline constexpr const char PetugasName[] = "Petugas";
}  // namespace KwitansiKasir

namespace layouts {
const db::TableLayout& spptMaster();
const db::TableLayout& spptBayar();
const db::TableLayout& spptKelompok();
const db::TableLayout& spptSeting();
const db::TableLayout& spptShow();
const db::TableLayout& spptTampilBayar();
const db::TableLayout& kwitansiKasir();
}  // namespace layouts
