#pragma once
// Layouts of desa.msg: the users, the section passwords and shell options, and the master
// passwords of the password gate.

#include <QChar>
#include <QString>

namespace db { struct TableLayout; }

// desa.msg `system`: one row per user.
namespace DesaSystem {
inline constexpr const char Table[] = "system";
enum : int {
    NamaTampil = 0,       // the user name again, shown by the user list's grid
    Pengguna = 1,         // user name, compared exactly
    KataKunci = 2,        // password verifier (or a plain password of an old file)
    Gambar = 3,           // desktop picture path; empty or one blank for none
    Identitas = 4,        // "Ya" (any case) or null: show the village identity
    WarnaJudul = 6,       // colour of the menu title; null keeps the design colour
    Operator = 11,        // operator name, shown in upper case in status panel 3
    Peran = 12,           // "Penduduk" (population only) or "Semua"
    FieldCount = 13
};
}  // namespace DesaSystem

// desa.msg `Key`: one row.
namespace DesaKey {
inline constexpr const char Table[] = "Key";
enum : int {
    Sistem = 0,           // system password (verifier)
    Kependudukan = 1,     // population password
    Keuangan = 3,         // finance password
    Pajak = 4,            // tax password
    HiburanTampil = 13,   // games toolbar shown when 1
    HiburanLetak = 14,    // games toolbar position 0-4, empty for the design position
    AplikasiTampil = 15,  // applications toolbar shown when 1
    AplikasiLetak = 16,   // applications toolbar position
    Backup = 17,          // start-up backup mode 0-6
    FieldCount = 18
};
}  // namespace DesaKey

// desa.msg `Master`: the master passwords that admit some codes of the password gate beside a
// section password; one row per master password, stored as a verifier. An empty Sandi means
// the master password is switched off. Changed only with rukama-setup --master-password.
namespace DesaMaster {
inline constexpr const char Table[] = "Master";
enum : int {
    Kode = 0,             // which master password (the codes below)
    Sandi = 1,            // verifier; empty = none
    Keterangan = 2,       // the gate codes it admits, for the reader of the file
    FieldCount = 3
};
// Admits "setsys", "setsrt", "setdoc", "Aturkunci1", "Suntingsurat" beside the system password
// and "rubahkrj" beside the population password.
inline constexpr const char Umum[] = "UMUM";
// Each admits "USER" beside the system password.
inline constexpr const char User1[] = "USER1";
inline constexpr const char User2[] = "USER2";
// The tax key word: accepted beside the logged-in user's password by the tax record list's
// correction and by the tax payment program's rate reset. Delivered empty (switched off).
inline constexpr const char KunciPajak[] = "PAJAK";
// The tax payment program's master login, accepted in place of its first user: one verifier of
// the name and the password together (loginText). Delivered empty (admits nobody).
inline constexpr const char LoginPbb[] = "LOGINPBB";
inline QString loginText(const QString& user, const QString& password) {
    return user + QChar(0x1F) + password;
}
}  // namespace DesaMaster

namespace layouts {
const db::TableLayout& desaSystem();   // `system`
const db::TableLayout& desaKey();      // `Key`
const db::TableLayout& desaMaster();   // `Master`
}  // namespace layouts
