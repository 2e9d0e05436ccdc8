#pragma once
// Taking a letter number: the counter of the letter's type in desalog.dll `Nomorsurat` is raised
// by one and the letter log `log` gets its row, and the letter's merge record is written, all
// inside the caller's transaction, so that two programs never print the same number and no
// number is used up without its log row and its letter.
//
// How a letter producer uses it (the save's own rows and the letter in one transaction):
//
//   if (!common::templateReady("2007022131.des")) { ...the letter's message...; return; }
//   auto d = db::Database::open(sys::mapPath("penduduk.mdb"));
//   d->attach(sys::mapPath("desalog.dll"), "desalog");
//   d->attach(sys::mapPath("C:\\intel\\lair.mdb"), "merge");
//   db::Transaction tx(*d);
//   d->insert(...the save's own rows...);
//   const long long nomor = letternumber::take(*d, "desalog", JenisSurat::Kelahiran,
//                                              "Surat kelahiran " + name, "1", sys::now());
//   const office::MergeRecord record = letternumber::writeMergeRecord(*d, "merge", {{6, nomor}, ...});
//   tx.commit();                      // any db::Error above leaves nothing written
//   common::wordMerge("2007022131.des", record, ...);   // after the commit, from what was written
//
// `alias` names the attached desalog.dll ("" when desalog.dll is the connection's own file).
// Every function throws db::Error when a table or its row is missing or a write fails; each
// works in a savepoint of its own, so a failure inside it leaves none of its writes, and the
// caller's transaction decides the rest.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

#include "platform/office/MergeRecord.h"

namespace db { class Database; }

namespace letternumber {

// The counter (Nomorsurat position) of a letter type: types 1-4 always count on their own
// position; types 5-23 on the position their Seting field names (its own when unreadable or out
// of range).
int counterOf(db::Database& db, const QString& alias, int type);

// The counter of a letter type as the letters use it: types 1-4 their own position; types 5-23
// the position their Seting field names when it is a whole number from 1 to 23, nullopt when it
// is not (the letter is then refused before anything is written, rather than logged without a
// number). Throws db::Error when Seting or its row is missing.
std::optional<int> counterChoice(db::Database& db, const QString& alias, int type);

// Index code of a letter type: Seting field 30 + type, as text.
QString indexCode(db::Database& db, const QString& alias, int type);

// The number the next letter of the counter would take (proposal of the letter dialogs).
long long proposed(db::Database& db, const QString& alias, int counter);

// Raises Nomorsurat position `counter` by one and appends the log row (today's date, the new
// number, `uraian`, `kelompok`, the time). Returns the new number.
long long take(db::Database& db, const QString& alias, int counter, const QString& uraian,
               const QVariant& kelompok, const QDateTime& now);

// Raises Nomorsurat position `counter` by one without a log row (a second counter a letter
// moves along, such as the SKCK cover letter of a move inside the village). Returns the new
// number.
long long raise(db::Database& db, const QString& alias, int counter);

// Appends a log row without taking a number (a reprint): nomor and kelompok as given.
void logRow(db::Database& db, const QString& alias, const QString& nomor, const QString& uraian,
            const QVariant& kelompok, const QDateTime& now);

// Writes the one-row merge table `Office_Address_List` of the attached merge file `alias`:
// every field is emptied first, then the given fields are set, in one update (a table without
// its row gets one). A field the letter does not write is therefore empty, never left over from
// another letter. Returns the record as written, read back inside the caller's transaction: the
// letter is merged from it, not from the file, which another program may write again as soon as
// this transaction commits.
office::MergeRecord writeMergeRecord(db::Database& db, const QString& alias,
                                     const std::vector<std::pair<int, QVariant>>& fields);

// Said after the data layer's words when the commit that took a letter's number may have gone
// through all the same (db::FailureWords::unsure): where the number shows, and that the letter,
// which was not made, takes the next number when it is made again (no letter reprints a number).
QString mayBeTaken(long long number);
// Said after the reason when a letter whose number was taken and committed could not be written
// (the disk refused its file): the number stands in the log without its letter, and the letter,
// made again, takes the next number.
QString takenNotMade(long long number);

// A letter number written as one text: index code, running number, area code (Setingan field
// 11) and year joined by "/" without blanks: "470", 12, "512.71.64/08", 2011 give
// "470/12/512.71.64/08/2011". An area code that holds "/" keeps it; blanks around a part are
// dropped, and an empty part still takes its place ("470//512.71.64/08/2011").
QString numberText(const QString& indexCode, const QString& number, const QString& areaCode,
                   int year);
QString numberText(const QString& indexCode, long long number, const QString& areaCode, int year);

}  // namespace letternumber
