#pragma once
// Why a file could not be written, as the clerk can act on it: the disk is full, the folder
// takes no writing (read-only), or another program holds the file. The places that write a
// file (the whole-file copy, a document's package, a database) find it out from the system's
// error number; the forms tell it in the office's words.
//
//   sys::WriteFailure why;
//   if (!sys::copyFile(from, to, true, &why) && why) ui::msgBox(... + why.reason() ...);

#include <QString>

namespace sys {

enum class WriteFault {
    None,          // nothing failed, or the failure was no write (a file to read is missing)
    DiskFull,      // no room left (the disk, the user's share of it, or the largest file allowed)
    NotWritable,   // the folder (or the disk) takes no writing
    Held,          // another program holds the file
    Removed,       // the file being written was taken away (deleted or moved) before it was named
    Link,          // the file or a folder on its way is a link, never copied through (Links.h)
    Unread,        // the file a copy is made from could not be read (the disk failed its reads)
    Other,         // any other failure of the system
};

struct WriteFailure {
    WriteFault fault = WriteFault::None;
    QString path;   // the file being written, a path of this machine

    // True when the system failed the write: the clerk is told its reason, the disk's own fault
    // included (a disk that fails to write is told so as a full one is).
    explicit operator bool() const { return fault != WriteFault::None; }
    // The reason in the office's words: "disk penuh", "folder C:\PBB2026 tidak dapat ditulisi"
    // ("berkas penduduk.mdb hanya dapat dibaca" for a file that itself takes no writing),
    // "berkas Laporan.xlsx sedang dipakai program lain", "berkas Surat-1.docx dihapus atau
    // dipindahkan sebelum selesai ditulis", "Backup\2026-03-09 adalah tautan, tidak disalin"
    // (`path` the link), "berkas Desa0904001.dll tidak dapat dibaca saat ini: disk tidak dapat
    // membacanya" (`path` the source of a copy); for any other failure of the system "disk gagal
    // menulisnya"; empty when nothing failed.
    QString reason() const;
};

// The fault a system error number (errno) stands for; Other for any other number, None for 0
// and for a name another file has (EEXIST).
WriteFault faultOf(int errorNumber);
// The failure of writing `path` with that error number.
WriteFailure writeFailure(int errorNumber, const QString& path);

}  // namespace sys
