#pragma once
// A file the program made that no program on this computer opened (the desktop has no
// spreadsheet program or word processor for its kind): the file is there all the same, and the
// clerk is told where.

#include <QString>

namespace common {

// The one message for it, under the title given, information icon: the file was made. A
// workbook (.xlsx, .xls): "Lembar kerja sudah dibuat di <path>, tetapi tidak ada program lembar
// kerja yang dapat membukanya."; any other document (a letter, an archive copy): "Dokumen sudah
// dibuat di <path>, tetapi tidak ada program di komputer ini yang dapat membukanya."
// The window that asked keeps the keyboard once the message is gone, whichever window the
// desktop hands it to then.
// A letter or a report takes the main window out of the way for the program that would show
// the file: once the action is over, the main window ("Menu_Utama") comes back, enabled and
// maximised, unless another form of the program is still there for the clerk to work in.
void tellNotOpened(const QString& path, const QString& title);

// A file handed to its program whose opener was still at work when its wait was over: the
// program may yet fail to show it, so the clerk learns where it lies, as a printout that was not
// printed tells where it is kept: "Lembar kerja disimpan di <path>. Bila tidak tampil, bukalah
// dari sana." ("Dokumen ..." for any other document), information icon, under `title`; the
// window that asked keeps the keyboard.
void tellWhereItLies(const QString& path, const QString& title);

// Hands a file to the program that shows its kind: true when it is shown or may be (then told
// where it lies, as above); false when no program here opens it, for the caller to tell.
bool openMade(const QString& path, const QString& title);

// A file the disk refused (full, read-only folder, file held): "<what> tidak dapat ditulis ke
// <path>: <reason>." under `title`, critical icon ("Lembar kerja" for a workbook), then `after`
// as given (what stands written all the same, how to make the file again).
void tellNotWritten(const QString& what, const QString& path, const QString& reason, const QString& title,
                    const QString& after = {});

// A letter the disk refused: "Surat tidak dapat ditulis ke <path>: <reason>." and `after`, under
// "Surat"; the main window comes back as above.
void tellLetterNotWritten(const QString& path, const QString& reason, const QString& after = {});

}  // namespace common
