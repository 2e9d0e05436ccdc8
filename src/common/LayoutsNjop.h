#pragma once
// The part of the tax payment program's user table that the shell edits. The tax subsystem
// owns the file; the shell needs only the first row's user, password and receipt flag.

namespace db { struct TableLayout; }

namespace dbfile {
inline constexpr const char NjopSystem[] = "njop20091.dll";
}

// njop20091.dll `system`: the users of the tax payment program; the first row is used.
namespace NjopSystem {
inline constexpr const char Table[] = "system";
enum : int {
    User = 1,             // user name of the tax payment program
    Code = 2,             // that user's password, as a verifier (plain in old files)
    CetakKwitansi = 7,    // 1 = print a receipt with each payment
    FieldCount = 8
};
}  // namespace NjopSystem

namespace layouts {
const db::TableLayout& njopSystem();
}
