#pragma once
// Layouts of the small databases the shell reads: region terms (VeziZode.dll), the menu title
// look (desaST201201.dll), the document archive (doc.dll), the menu command (comapl.dll), the
// phone book (telepon.mdb) and the letter merge record (Keterangan.mdb and its copies).

#include <vector>

namespace db { struct TableLayout; }

// VeziZode.dll `IsdlmDesa`: the words in use for the region levels; one row, 15 text fields.
namespace IsdlmDesa {
inline constexpr const char Table[] = "IsdlmDesa";
enum : int {
    KepalaDusun = 0,        // title of the head of a hamlet
    Dusun = 1,              // term for the hamlet level
    Desa = 2,               // term for the village level
    KepalaDesa = 3,         // title of the head of the village
    Kecamatan = 4,
    KecamatanSingkat = 5,
    Camat = 6,              // title of the head of a district
    Kabupaten = 7,
    KabupatenSingkat = 8,
    Bupati = 9,             // title of the head of a regency
    Propinsi = 10,
    PropinsiSingkat = 11,
    Gubernur = 12,          // title of the head of a province
    DesaSingkat = 13,
    DusunSingkat = 14,
    FieldCount = 15
};
}  // namespace IsdlmDesa

// VeziZode.dll `Isdes` and `Isdus`: the terms offered for the village and hamlet levels.
namespace Isdes { inline constexpr const char Table[] = "Isdes"; enum : int { Istilah = 0 }; }
namespace Isdus { inline constexpr const char Table[] = "Isdus"; enum : int { Istilah = 0 }; }

// desaST201201.dll `Desa`: the look of the main menu's title; one row.
namespace DesaTampil {
inline constexpr const char Table[] = "Desa";
enum : int {
    JenisHuruf = 0,         // font name
    UkuranHuruf = 1,        // size in points, as text ("36")
    HurufTebal = 2,         // bold
    HurufMiring = 3,        // italic
    BatasAtas = 4,          // top of the title in twips
    WarnaBayangan = 8,      // shadow colour: red + 256 green + 65536 blue
    FieldCount = 9
};
}  // namespace DesaTampil

// doc.dll `Seting`: display names of the archive groups and the resident form's choice of them.
namespace DocSeting {
inline constexpr const char Table[] = "Seting";
enum : int {
    Pribadi1 = 1, Pribadi2 = 2, Pribadi3 = 3, Pribadi4 = 4, Pribadi5 = 5,
    Undangan = 6, Kwitansi = 7, Usulan = 8, Perdes = 9, Perijinan = 10,
    SuratKeterangan = 11,   // caption of the main-menu item of the resident form
    DocLain = 12, DaftarHadir = 13, DataExcel = 14, DataLain = 15,
    TampilPertama = 31,     // flags of the groups of fields 1-10 at 31-40
    TampilSuratKeterangan = 41,
    TampilDocLain = 42,
    TampilDataLain = 43,
    FieldCount = 44
};
// Flag of the group whose display name is at field (1-10, 11, 12, 15).
constexpr int flagOf(int field) {
    return field <= 11 ? field + 30 : field == DocLain ? TampilDocLain : TampilDataLain;
}
}  // namespace DocSeting

// doc.dll group tables: one row per registered document.
namespace DocGroup {
enum : int { Jenis = 0, Uraian = 1, Lokasi = 3, Lembar = 4, FieldCount = 5 };
// The fifteen group tables, names as stored ("Probadi3" included).
const std::vector<const char*>& tables();
}  // namespace DocGroup

// comapl.dll `Menu`: field 0 the command of the general administration program, field 26
// the caption of its menu item.
namespace ComaplMenu {
inline constexpr const char Table[] = "Menu";
enum : int { Perintah = 0, Istilah = 26, FieldCount = 37 };
}

// telepon.mdb `Telepon`: the phone book.
namespace Telepon {
inline constexpr const char Table[] = "Telepon";
enum : int { Kunci = 0, Nomor = 1, Nama = 2, Alamat = 3, Keterangan = 4, FieldCount = 5 };
}

// `Office_Address_List`: the one-row letter merge record of Keterangan.mdb (and of its copies
// C:\windows\keterangan.mdb, C:\keterangan.mdb, C:\intel\lair.mdb, mati.mdb, pindah.mdb).
// Each letter gives the positions their meaning; the fields are named "F0" .. "F199" so that
// a template names a position plainly ("F31" is the NIK of the resident letters).
namespace OfficeAddressList {
inline constexpr const char Table[] = "Office_Address_List";
enum : int { FieldCount = 200 };
}

// Perangkat.mdb `Perangkat`: the village officials, one row each. The letters read the name, the
// position code (2: head of a hamlet) and the hamlet the official heads; the identity-card
// blank reads the RT and RW a head of an RT or RW leads (20, 21). The program never writes the
// file (the installer delivers it).
namespace Perangkat {
inline constexpr const char Table[] = "Perangkat";
enum : int { Kode = 0, Nama = 1, NIP = 2, Jabatan = 3, KodeJabatan = 4, Alamat = 5, Dukuh = 6,
             RT = 20, RW = 21, FieldCount = 22 };
inline constexpr int KepalaDukuh = 2;   // KodeJabatan of the head of a hamlet
}

// Perangkat.mdb `JABATAN`: the positions, one row each (code, name).
namespace Jabatan {
inline constexpr const char Table[] = "JABATAN";
enum : int { Kode = 0, Nama = 1, FieldCount = 2 };
inline constexpr int KetuaRW = 12;   // head of an RW
inline constexpr int KetuaRT = 13;   // head of an RT
}

namespace layouts {
const db::TableLayout& perangkat();
const db::TableLayout& jabatan();
const db::TableLayout& isdlmDesa();
const db::TableLayout& isdes();
const db::TableLayout& isdus();
const db::TableLayout& desaTampil();      // desaST201201.dll `Desa`
const db::TableLayout& docSeting();       // doc.dll `Seting`
const db::TableLayout& docGroup(const char* table);  // a doc.dll group table
const db::TableLayout& comaplMenu();
const db::TableLayout& telepon();
const db::TableLayout& officeAddressList();
}  // namespace layouts
