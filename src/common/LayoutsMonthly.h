#pragma once
// Layouts of the monthly population report's own tables: the scratch of a run in
// laporbulan.asp (the period's event list, the occupation and religion tallies, the age-group
// counters) and the year's table of monthly counts `Lapmutasi` in VeziZode.dll.

namespace db { struct TableLayout; }

// laporbulan.asp `Mutasi`: the event list of the report period, one row per event of one
// person. 1-54 the person at the PENDUDUK positions (51-53 the event's registration stamp).
namespace MutasiEvent {
inline constexpr const char Table[] = "Mutasi";
enum : int {
    Kunci = 0,               // stamp date yyyymmdd, time hhmmss, event digit, register number
    NoKK = 3,
    Nama = 5,
    JenisKelamin = 10,
    RT = 17,
    RW = 18,
    Dukuh = 19,
    Kewargaan = 29,
    PosisiDalamKK = 48,
    TglRekam = 51,
    JamRekam = 52,
    Pencatat = 53,
    FileTTD = 54,
    Kejadian = 55,           // "L" birth, "M" death, "D" arrival, "P" departure
    LahirL = 57, MatiL = 58, DatangL = 59, PindahL = 60,   // a man's event: 1
    LahirP = 61, MatiP = 62, DatangP = 63, PindahP = 64,   // a woman's (any other sex code)
    FieldCount = 65
};
}  // namespace MutasiEvent

// laporbulan.asp `Pekerjaan` and `Agama`: the occupation and religion tallies, one category
// row per lookup value. For age band b (1-7): b men and b + 10 women of the first group,
// b + 20 men and b + 30 women of the second; 41-47 and 51-57 a third group nobody counts.
namespace MutasiTally {
inline constexpr const char Pekerjaan[] = "Pekerjaan";
inline constexpr const char Agama[] = "Agama";
enum : int { Nama = 0, FieldCount = 58 };
constexpr int field(int band, bool female, bool secondGroup) {
    return band + (female ? 10 : 0) + (secondGroup ? 20 : 0);
}
}  // namespace MutasiTally

// laporbulan.asp `Lain`: the age-group counters in its first row; group g (1-15) counts men
// at 2g - 1 and women at 2g.
namespace MutasiLain {
inline constexpr const char Table[] = "Lain";
enum : int { Kode = 0, FieldCount = 31 };
}  // namespace MutasiLain

// VeziZode.dll `Lapmutasi`: one row per calendar month (field 0 the month's number as text).
// 4(k - 1) + j + 1: event k (1 births .. 4 departures) of group j (0 WNI men, 1 WNI women,
// 2 other men, 3 other women); 17 + 4(k - 1) + j arrivals and 37 + 4(k - 1) + j departures of
// move level k (1-5), group j.
namespace Lapmutasi {
inline constexpr const char Table[] = "Lapmutasi";
enum : int { Bulan = 0, Datang = 17, Pindah = 37, FieldCount = 57 };
constexpr int event(int kind, int group) { return 4 * (kind - 1) + group + 1; }
}  // namespace Lapmutasi

namespace layouts {
const db::TableLayout& mutasiEvent();
const db::TableLayout& mutasiTally(const char* table);   // Pekerjaan or Agama
const db::TableLayout& mutasiLain();
const db::TableLayout& lapmutasi();
}  // namespace layouts
