#pragma once
// Layouts of desalog.dll: the letter numbering (Nomorsurat, Seting) and the three logs.

namespace db { struct TableLayout; }

// Letter types 1-23: type t owns position t of Nomorsurat and Seting and position 30 + t of
// Seting.
namespace JenisSurat {
enum : int {
    Kelahiran = 1, Kematian = 2, Pindah = 3, Pendatang = 4, SuratKeterangan = 5,
    KeteranganKelahiran = 6, KeteranganBepergian = 7, PergiKawin = 8, Penduduk = 9, JPS = 10,
    TidakMampu = 11, SKU = 12, KeteranganKematian = 13, KeringananSekolah = 14, Wali = 15,
    WaliHakim = 16, DuplikatNikah = 17, SKCK = 18, Imunisasi = 19, IjinKeramaian = 20,
    LaporanKehilangan = 21, Lain1 = 22, Lain2 = 23,
    Count = 23
};
}  // namespace JenisSurat

// `Nomorsurat`: one row; 0 the year of the numbering period, t the counter t.
namespace NomorSurat {
inline constexpr const char Table[] = "Nomorsurat";
enum : int { Tahun = 0, FieldCount = 24 };
constexpr int counter(int type) { return type; }
}  // namespace NomorSurat

// desalog.dll `Seting`: one row; t the counter that numbers type t, 30 + t its index code.
namespace SetingSurat {
inline constexpr const char Table[] = "Seting";
enum : int { FieldCount = 54 };
constexpr int counterChoice(int type) { return type; }
constexpr int indexCode(int type) { return 30 + type; }
}  // namespace SetingSurat

// `log` (letter log) and `showlog` (one letter group, scratch); also the layout of `Data`.
namespace LogSurat {
inline constexpr const char Table[] = "log";
inline constexpr const char ShowTable[] = "showlog";
enum : int {
    Tanggal = 0,    // date written
    Nomor = 1,      // running number (text)
    Uraian = 2,     // what was produced, for whom
    Kelompok = 3,   // letter group: the counter position
    Jam = 4,        // time written
    FieldCount = 5
};
}  // namespace LogSurat

// `Data`: the change log of the register, the layout of `log`; 1 register number + NIK,
// 3 left empty.
namespace LogData {
inline constexpr const char Table[] = "Data";
enum : int { Tanggal = 0, Pengenal = 1, Uraian = 2, Kosong = 3, Jam = 4, FieldCount = 5 };
}

// `program`: the program log.
namespace LogProgram {
inline constexpr const char Table[] = "program";
enum : int { Tanggal = 0, Jam = 1, Uraian = 2, FieldCount = 3 };
}

// Where the yearly letter-number reset keeps the rows it takes out of `log` and `program`
// (same layouts), so that no log is lost.
namespace ArsipLog {
inline constexpr const char SuratTable[] = "Arsip log";
inline constexpr const char ProgramTable[] = "Arsip program";
}

namespace layouts {
const db::TableLayout& nomorSurat();     // Nomorsurat
const db::TableLayout& setingSurat();    // Seting of desalog.dll
const db::TableLayout& logSurat();       // log
const db::TableLayout& showLog();        // showlog
const db::TableLayout& logData();        // Data
const db::TableLayout& logProgram();     // program
const db::TableLayout& arsipLogSurat();  // "Arsip log"
const db::TableLayout& arsipLogProgram();// "Arsip program"
// The column name of letter type t (1-23) in Nomorsurat and Seting ("Kelahiran", "lain2").
const char* jenisSuratName(int type);
}  // namespace layouts
