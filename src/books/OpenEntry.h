#pragma once
// The open entry of one journal form. `Transaksi` of pembukuan.mdb is one table for every
// program on the office folder, so a journal touches only the lines it added (their rowids,
// kept here): its totals, its grid, its receipt, its posting, "Batal" and "Keluar" see no line
// of another journal.
//
// Whose a line is: each line carries the mark of the journal that added it in field 0, which the
// open entry leaves empty otherwise (posting writes its own stamp into `Jurnal`), and while a
// journal has lines it holds a lock named by its mark in the folder "JurnalTerbuka" of the
// program folder. Another journal so tells the lines of a journal that is still open (left
// alone) from the lines of one whose program ended before they were posted or cancelled (killed,
// or closed with lines open): those belong to nobody and can be taken over or removed.
// Lines a journal leaves when it closes while its program goes on stay that program's: the
// program's next journal takes them as its own, as lines left by a close show at the next opening.
//
//   books::OpenEntry entry;                  // at the journal's opening
//   entry.add(*db, line);
//   entry.post(*db, boxDate, sys::now());

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "books/Books.h"
#include "platform/db/Database.h"

namespace books {

class OpenEntry {
public:
    // Takes over the lines a journal of this program left open on this office folder.
    OpenEntry();
    // Lines still open stay this program's, for its next journal.
    ~OpenEntry();
    OpenEntry(const OpenEntry&) = delete;
    OpenEntry& operator=(const OpenEntry&) = delete;

    // The mark its lines carry in field 0 (what the entry grid shows: that field equal to it).
    const QString& mark() const;
    db::Criteria lines() const;

    // Adds a line (the lock is taken first); returns its rowid.
    qint64 add(db::Database& books, const Line& line);
    Totals totals(const db::Database& books) const;
    long long count(const db::Database& books) const;
    // The voucher codes of its lines, each once.
    QStringList voucherCodes(const db::Database& books) const;
    // Its first line as added (the receipt's line), its fields by position as stored; nullopt
    // when it has none.
    std::optional<std::vector<QVariant>> firstLine(const db::Database& books) const;
    // Deletes its lines, in one transaction.
    void clear(db::Database& books);
    // Moves its lines into Jurnal and adds each to the month columns of its accounts for the
    // month of `boxDate`; stamps them from `now`. One transaction: the date is checked, every
    // line it added must still be there (LinesGone otherwise), no voucher code of its lines may
    // be posted already, neither side's total may be past what an amount holds (TotalTooLarge
    // otherwise; the sides need not be equal), then the rows are copied, the month columns grown
    // and the copied rows deleted. A line with 0 on both sides is deleted without being posted
    // (nor does its voucher code count); no line with an amount at all is NothingToPost. Any
    // refusal writes nothing.
    PostOutcome post(db::Database& books, const QDate& boxDate, const QDateTime& now);
    // The lines it added that are no longer there; forgetGone forgets them (returns how many).
    long long missing(const db::Database& books) const;
    long long forgetGone(const db::Database& books);

    // The other lines of the open-entry table: those of journals still open, and those left by
    // journals whose program ended.
    struct Others {
        long long open = 0;
        long long left = 0;
        std::vector<std::pair<qint64, QString>> leftLines;   // the left ones: rowid and mark
    };
    Others others(const db::Database& books) const;
    // The left lines become its own (their mark replaced by its own), or are deleted; each in
    // one transaction, each line only while it is still left. Return how many.
    //
    // A voucher taken over keeps its code unless posting would refuse it or it would stand for
    // two entries: posted already, or held by lines of another journal (one still open, another
    // journal's left lines, its own lines from before). Such a voucher's lines get the next
    // number of the type that nothing holds (nextVoucherNumber), in the same transaction.
    struct Renumbered {
        QString from;   // the voucher code the lines carried
        QString to;     // the code they carry now
    };
    struct TakenOver {
        long long lines = 0;
        std::vector<Renumbered> renumbered;
    };
    TakenOver takeOverLeft(db::Database& books);
    long long removeLeft(db::Database& books);

    struct Session;

private:
    void holdLock();
    std::vector<qint64> leftRows(const db::Database& books, std::vector<QString>* marks) const;
    std::unique_ptr<Session> s_;
};

}  // namespace books
