#pragma once
// The shared steps of every letter: the template test, a new document from the template in
// the program folder, the merge database's first record as its data, shown in the word
// processor.

#include <QString>

namespace office { class MergeRecord; }

namespace common {

// templateName: the template's file name in the program folder ("2007022131.des").
// mergeDatabase: the merge file as the system names it ("Keterangan.mdb",
//   "C:\intel\lair.mdb"); its table `mergeTable` (empty: "Office_Address_List", else
//   "Office Address List") gives the first record.
// missingMessage: the caller's text when the template is missing or empty; it is shown with
//   the error icon under "ERROR SYSTEM", and then nothing else happens.
// A template that is there but cannot be read as a document (cut short, damaged) is reported
// as a damaged file ("Berkas 2007022131.des rusak atau versi lama: ...") and false is returned.
// Returns false when the template test failed. Later steps that fail are passed over without a
// message, as the word processor's steps are, unless reportFailure is set: then a letter that
// cannot be made, merged or shown is reported under "ERROR SYSTEM" and false is returned, so
// that the caller keeps what it would clear after a made letter. A letter made but opened by
// no program is always told, where it is (tellNotOpened), under `notOpenedTitle`: "Surat", as
// a workbook's notice names what was made; a caller whose notices carry a title of their own
// (the archive's documents) gives it.
bool wordMerge(const QString& templateName, const QString& mergeDatabase,
               const QString& missingMessage, const QString& mergeTable = {},
               bool reportFailure = false, const QString& notOpenedTitle = QStringLiteral("Surat"));
// The same with the record the caller's save has just written, as its transaction read it back
// (letternumber::writeMergeRecord): the letter of a save carries what that save wrote, never
// what another program wrote into the one-row merge table after the commit. The merge file is
// read (the overload above) only by letters that write no record of their own: a reprint of
// the last numbered letter, a blank form, a document opened over the record as it stands.
// A letter the disk refuses, or whose template is found damaged only now (replaced while the
// save ran), is told with `notWrittenNote` after the reason: what the save stored all the same
// and how the letter is made again.
bool wordMerge(const QString& templateName, const office::MergeRecord& record,
               const QString& missingMessage, bool reportFailure = false, const QString& notWrittenNote = {});

// The merge file of an event letter ("C:\intel\pindah.mdb"): made as a copy of Keterangan.mdb
// when it is missing or empty, so that the letter's transaction can attach it. Throws db::Error
// when the copy cannot be made.
void ensureMergeFile(const QString& mergeFile);

// The template test alone: the file exists in the program folder and is not empty.
bool templateReady(const QString& templateName);
// The template read as the letter reads it: false, with the file told as damaged, when it is
// there but no document. A save that takes a number for its letter asks before it takes one.
bool templateUsable(const QString& templateName);

}  // namespace common
