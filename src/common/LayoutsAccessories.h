#pragma once
// Layouts of the accessories' databases: the wuku names and the fortunes of settatik.mdb (with
// the fortune window's scratch table) and the resident notes of catatan.mdb.

namespace db { struct TableLayout; }

namespace dbfile {
inline constexpr const char Catatan[] = "catatan.mdb";
}  // namespace dbfile

// settatik.mdb `Wukon`: the thirty wuku, one row each (delivered, only read).
namespace Wukon {
inline constexpr const char Table[] = "Wukon";
enum : int { Kode = 0, Nomor = 1, Nama = 2, FieldCount = 3 };
}  // namespace Wukon

// settatik.mdb `Ramalan`: fortunes by the day key ("Jum'at Legi"), delivered, only read.
namespace Ramalan {
inline constexpr const char Table[] = "Ramalan";
enum : int { Kode = 0, Hari = 1, Teks = 2, FieldCount = 3 };
}  // namespace Ramalan

// settatik.mdb "Ramalan Bintang": fortunes by the zodiac sign's name, delivered, only read.
namespace RamalanBintang {
inline constexpr const char Table[] = "Ramalan Bintang";
enum : int { Kode = 0, Bintang = 1, Teks = 2, FieldCount = 3 };
}  // namespace RamalanBintang

// settatik.mdb "Ramalan Show": the rows the fortune window lists while it is open.
namespace RamalanShow {
inline constexpr const char Table[] = "Ramalan Show";
enum : int { Kode = 0, Ramalan = 1, FieldCount = 2 };
}  // namespace RamalanShow

// catatan.mdb `Catatan`: notes about residents, any number per resident.
namespace Catatan {
inline constexpr const char Table[] = "Catatan";
enum : int {
    Kunci = 0,        // "yyyymmdd" + "hhmmss" of saving + register number + NIK
    NoInduk = 1,      // named "KTP", but holds the village register number
    Tanggal = 2,      // date of the incident
    Jam = 3,          // time of the incident, as typed ("hh:mm:ss")
    Kreteria = 4,     // position in the criterion list, -1 when none was chosen
    Teks = 5,         // the note, plain text
    TanggalSimpan = 6,
    JamSimpan = 7,
    FieldCount = 8
};
}  // namespace Catatan

namespace layouts {
const db::TableLayout& wukon();
const db::TableLayout& ramalan();
const db::TableLayout& ramalanBintang();
const db::TableLayout& ramalanShow();
const db::TableLayout& catatan();
}  // namespace layouts
