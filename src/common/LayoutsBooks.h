#pragma once
// The village books: pembukuan.mdb (chart of accounts, the open entry, the journal, report
// categories, book settings), its display copy Pembkshow.mdb, the voucher types of settatik.mdb
// and the receipt's merge database Kwitansi.mdb.
//
// Money is a whole number of ten-thousandths of a rupiah (64 bit) in INTEGER columns: every
// amount field below. Sums are whole-number sums.

#include "platform/db/Database.h"

namespace dbfile {
inline constexpr const char Pembukuan[] = "pembukuan.mdb";
inline constexpr const char Pembkshow[] = "Pembkshow.mdb";
// The receipt's shipped merge database and its working copy.
inline constexpr const char Kwitansi[] = "Kwitansi.mdb";
inline constexpr const char KwitansiIntel[] = "C:\\Intel\\Kwitansi.mdb";
}  // namespace dbfile

// `Perkiraan`: the chart of accounts.
namespace Perkiraan {
inline constexpr const char Table[] = "Perkiraan";
enum : int {
    KategoriLaporan = 0,   // 0-based position of the account's "Set Alokasi" row; -1 none
    Nomor = 1,
    Nama = 2,
    SaldoAwal = 3,         // signed: debit side >= 0, credit side < 0
    FirstMonth = 4,        // month m: debit at 2m+2, credit at 2m+3
    LastMonth = 27,
    Cadangan28 = 28,       // cleared with the balances
    Rencana = 31,          // budget
    Cadangan32 = 32,       // cleared with the budget
    FieldCount = 33
};
inline constexpr int debitOf(int month) { return 2 * month + 2; }
inline constexpr int creditOf(int month) { return 2 * month + 3; }
}  // namespace Perkiraan

// The journal line: `Transaksi` (the open entry), `Jurnal` (posted lines), the `Transaksi` of
// the display copy, and the day book's and the general ledger's display tables `tranharian` and
// `tranbesar`.
namespace JurnalLine {
enum : int {
    KodeJurnal = 0,   // posting stamp: "yyyymmdd" + time + account number
    Nomor = 1,
    Uraian = 2,
    Bukti = 3,        // "KK-000012"
    NoBukti = 4,
    Tanggal = 5,
    Nilai = 6,        // running balance of the ledger displays
    Debet = 7,
    Kredit = 8,
    Catatan = 9,
    FieldCount = 10
};
}  // namespace JurnalLine
namespace Transaksi { inline constexpr const char Table[] = "Transaksi"; }
namespace Jurnal { inline constexpr const char Table[] = "Jurnal"; }
namespace Tranharian { inline constexpr const char Table[] = "tranharian"; }
namespace Tranbesar { inline constexpr const char Table[] = "tranbesar"; }

// `tranperk`: the subsidiary ledger's display table, one row per listed account, then a
// separator row and a totals row. Fields 1, 2 and 4 to 27 hold what the same fields of
// `Perkiraan` hold; the opening balance is split by its side into 3 and 31.
namespace Tranperk {
inline constexpr const char Table[] = "tranperk";
enum : int {
    ID = 0,            // not written
    Nomor = 1,
    Nama = 2,
    SaldoAwal = 3,     // opening balance of a debit-side account
    FirstMonth = 4,    // month m: debit at 2m+2 (MDm), credit at 2m+3 (MKm)
    LastMonth = 27,
    SALDO = 28,        // debit total minus credit total
    saldodebet = 29,
    saldokredit = 30,
    sawal = 31,        // opening balance of a credit-side account, as a positive amount
    jumlah = 32,       // running balance of the list
    FieldCount = 33
};
}  // namespace Tranperk

// "Set Alokasi": report categories; the row at position k holds `kode` k.
namespace SetAlokasi {
inline constexpr const char Table[] = "Set Alokasi";
enum : int { ID_lap = 0, SetLap = 1, Kode = 2, Aktive = 3, FieldCount = 4 };
}

// `setting`: the one row of book settings (also in the display copy, where field 1 keeps the
// journal's "Tampil perBulan").
namespace BukuSetting {
inline constexpr const char Table[] = "setting";
enum : int { ID = 0, DigitGlobal = 1, DigitBagian = 2, User = 31, TahunBuku = 32, FieldCount = 33 };
}

// settatik.mdb "Bukti Pembukuan": the voucher types, in the order the journal lists them.
namespace BuktiPembukuan {
inline constexpr const char Table[] = "Bukti Pembukuan";
enum : int { ID = 0, Jenis = 1, Sisi = 2, Keterangan = 3, FieldCount = 4 };
}

namespace layouts {
const db::TableLayout& perkiraan();
const db::TableLayout& transaksi();
const db::TableLayout& jurnal();
const db::TableLayout& tranharian();
const db::TableLayout& tranbesar();
const db::TableLayout& tranperk();
const db::TableLayout& setAlokasi();
const db::TableLayout& bukuSetting();
const db::TableLayout& buktiPembukuan();
}  // namespace layouts
