#pragma once
// The steps of the village books over pembukuan.mdb that the journal and the account forms
// share: account totals, voucher numbers and the used-voucher check, the lines of the open
// entry (kept per journal by OpenEntry.h, which posts them), the monthly voucher view and the
// year-end resets.
//
// Numbers and used vouchers are found by indexed queries; posting and every reset are one
// transaction each: when a write fails nothing is written.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <exception>
#include <optional>
#include <vector>

#include "books/Money.h"
#include "platform/db/Database.h"

namespace common {
class WorkRows;
}

namespace books {

// pembukuan.mdb and Pembkshow.mdb of the program folder (db::Error when missing).
db::DatabasePtr openBooks();
db::DatabasePtr openShow();

// --- Accounts ---
struct Account {
    QString nomor;
    QString nama;
    Money saldoAwal = 0;
    Money debit = 0;    // debit opening + the twelve month debits
    Money credit = 0;   // credit opening + the twelve month credits
};
// The first account whose number equals `nomor` exactly; nullopt when none.
std::optional<Account> findAccount(const db::Database& books, const QString& nomor);
bool accountExists(const db::Database& books, const QString& nomor);
// Adds an account (a Perkiraan row, values by position) unless an account holds its number
// already: the look-up and the insert are one transaction under the write lock, so that two
// programs saving one number at once never both add it. The account holding the number when it
// is taken (nothing written); nullopt once added. db::Error when the write fails.
std::optional<Account> addAccount(db::Database& books, const std::vector<QVariant>& row);

// --- Voucher numbers ---
// Voucher code of a line: type + "-" + number text.
QString voucherCode(const QString& type, const QString& numberText);
// Zero-filled to six digits below 100000 ("000012"); larger numbers as they are.
QString runom(qint64 value);
// The two proposals of a voucher number pass over the numbers that lines of the open entry
// (Transaksi) hold under the type, "<type>-" and that number: those of a journal still open
// and those a journal left behind, which would be refused at posting once the number is used.
// The lines of the journal marked `own` (its own entry) do not count; with no mark every line
// counts.
// The highest number posted under the type plus 1 (1 when none), or the next not held.
qint64 nextVoucherNumber(const db::Database& books, const QString& type, const QString& own = {});
// The number of the type's last posted line in posting order plus 1 (1 when none), or the next
// not held.
qint64 nextVoucherNumberByLast(const db::Database& books, const QString& type, const QString& own = {});
// Whether a posted line carries exactly this voucher code.
bool voucherUsed(const db::Database& books, const QString& code);

// --- The open entry (Transaksi) ---
// A journal's own lines are kept by books::OpenEntry (OpenEntry.h); these are what its lines are.
struct Line {
    QString nomor;
    QString uraian;
    QString bukti;
    qint64 noBukti = 0;
    QDate tanggal;
    bool debit = true;
    Money amount = 0;
};
struct Totals {
    Money debit = 0;
    Money credit = 0;
    bool tooLarge = false;   // a side's sum is past what an amount holds: no total to show
};
// Every line of the table, of every journal.
long long entryLineCount(const db::Database& books);

// --- Posting ---
// An entry posts as typed, whether or not its debit and credit totals are equal. TotalTooLarge:
// a side's sum is past what an amount holds.
enum class PostResult { Posted, NoDate, VoucherTaken, NothingToPost, LinesGone, TotalTooLarge, Failed };
struct PostOutcome {
    PostResult result = PostResult::Failed;
    QString message;     // what failed (Failed)
    std::exception_ptr failure;   // the failure itself (Failed), told by db::failureText
    int lines = 0;       // lines posted
    int gone = 0;        // lines of the journal no longer there (LinesGone)
};
// The posting stamp: "yyyymmdd" + "hh:mm:ss" + account number.
QString postingStamp(const QDateTime& now, const QString& nomor);

// --- Voucher view ---
// Replaces a journal's own rows of the display copy's Transaksi (`shown`: every journal of the
// office folder keeps its rows there, beside the others') with the posted lines whose voucher
// code starts with `type` (any letter case; every coded line when empty), only those of the
// year and month of `date` when byMonth. One transaction on the display copy. Returns the rows
// written.
int rebuildView(const db::Database& books, db::Database& show, common::WorkRows& shown, const QString& type,
                bool byMonth, const QDate& date);
// The show-by-month flag (field 1 of the display copy's setting row); nullopt when unreadable.
std::optional<int> showByMonth(const db::Database& show);
void setShowByMonth(db::Database& show, bool on);

// --- Year end ---
// A dated copy "Backup\pembukuan-yyyymmdd-hhmmss.mdb" of the books; returns its name relative
// to the program folder. db::Error when it cannot be made.
QString backupBooks(const QDateTime& now);
void resetAccounts(db::Database& books);   // every Perkiraan row deleted
void resetBudgets(db::Database& books);    // fields 31 and 32 set to 0
void resetBalances(db::Database& books);   // fields 3 to 28 set to 0, Jurnal emptied

}  // namespace books
