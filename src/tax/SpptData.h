#pragma once
// The tax register's shared rules and writes, used by every tax form of both programs:
//   - NOP match: field 0 equal to the typed NOP, the same characters and letter case, no
//     blanks trimmed; found through the NOP index, rows in table (rowid) order;
//   - paid test: the payment date holds a value other than null and the empty text (a lone
//     blank counts as paid);
//   - group test: the bill's group equals the group's name, both in upper case.
// Every write that changes several rows is one transaction: all or nothing.

#include "platform/db/Database.h"
#include "platform/text/Money.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace sppt {

bool nopMatches(const QVariant& field0, const QString& nop);
bool isPaid(const QVariant& paymentDate);
bool inGroup(const QVariant& billGroup, const QString& groupName);

// The largest bill the register takes.
inline constexpr qint64 kMaxBillRupiah = 999999999999LL;

// A tax amount typed in a box: the amount reader, whole rupiah, 0 to 999.999.999.999. The
// refusal message (empty when the amount is good) is what the form shows.
struct TaxAmount {
    std::optional<text::Money> value;
    QString refusal;
};
TaxAmount readTaxAmount(const QString& typed);

// A stored amount (whole rupiah in an INTEGER column; null is 0) and its column value.
text::Money moneyOf(const QVariant& stored);
QVariant storedOf(text::Money m);

// sppt.mdb of the program folder, checked to hold the tables the tax forms use. Throws
// db::DamagedFile naming what is missing, db::Error when it cannot be opened. The file is
// marked in use (sys::markInUse) for as long as the returned connection is held.
db::DatabasePtr open();

// The tables a tax file must hold to be taken in by the tax file copy.
std::vector<const db::TableLayout*> requiredTables();

// Rowids of the `Master` rows of a NOP, in table order.
std::vector<long long> rowsOfNop(db::Database& d, const QString& nop);
// Rowids of the rows a form loaded, in the order it loaded them (rowsOfNop's, when it read them).
std::vector<long long> rowidsOf(const std::vector<db::ShownRow>& shown);
// The `Master` row of a rowid (all fields by position, as the file holds them); empty when it
// is gone. A field that does not read as its kind (an amount "abc") is a db::DamagedFile.
std::vector<QVariant> masterRow(db::Database& d, long long rowid);

// A bill the register holds under a NOP: the NOP and the payer of its first row.
struct BillHolder {
    QString nop;
    QString name;
};
// The first `Master` row of the NOP other than the rows given (rowids); nullopt when none.
std::optional<BillHolder> billOf(db::Database& d, const QString& nop, const std::vector<long long>& except = {});
// Adds a bill (a `Master` row, values by position) unless a bill holds its NOP already: the look-up
// and the insert are one transaction, so two programs entering one new NOP at once never make two
// bills of it (a payment would mark both paid). The bill holding the NOP (nothing written);
// nullopt once added. db::Error when the write fails.
std::optional<BillHolder> addBill(db::Database& d, const std::vector<QVariant>& row);
// What the clerk is told of a NOP he entered as new that a bill holds already.
QString nopTakenText(const BillHolder& holder);

// Group names (`Kelompok` field 1), in table order; a row without a name adds nothing.
QStringList groupNames(db::Database& d);

// The payer of the first `Bayar` row of a NOP (empty when there is none).
QString firstPayerOf(db::Database& d, const QString& nop);

// A payment, as both desks record it.
struct Payment {
    QString nop;
    QString date;                   // the date box's text
    QString time;                   // "hh:mm:ss"
    text::Money amount;             // the bill paid (whole rupiah)
    QString payer;                  // `Penyetor`
    QString group;                  // the bill's group box
    std::optional<QString> officer; // main program's desk: `PetugasBayar`
    std::optional<text::Money> cash;// main program's desk: `UangBayar`
    bool addToBatch = false;        // the payment transaction form: a `Show` row too
    QString name, address;          // for the `Show` row
};

enum class PayOutcome { Paid, AlreadyPaid, TotalOverflow };
struct PayResult {
    PayOutcome outcome = PayOutcome::Paid;
    QString paidDate;      // AlreadyPaid: the stored payment date
    QString paidBy;        // AlreadyPaid: the payer of the first `Bayar` row
    std::vector<QVariant> firstRow;   // AlreadyPaid: the first row of the NOP
    text::Money runningTotal;         // Paid: `JumlahJalan` after the payment
    text::Money counterTotal;         // Paid: counterTotal() after it
    bool hasTotal = false;            // false when `Seting` has no row
    long long batchRow = -1;          // Paid for the batch: the rowid of its `Show` row
};

// One transaction: a bill of the NOP already paid is refused (checked inside it, so one bill is
// paid once even from two desks); then the running total grows by the amount (checked
// addition), every row of the NOP gets the date, a `Bayar` row is added and, for the batch, a
// `Show` row. A NOP without a Master row is recorded all the same (the desk records what its
// boxes hold). db::Error when a write fails (nothing written).
PayResult pay(db::Database& d, const Payment& p);

// `Seting` field 3; nullopt when there is no row.
std::optional<text::Money> runningTotal(db::Database& d);
void setRunningTotal(db::Database& d, text::Money m);   // no row: nothing

// The running total is shared by every desk on the office folder, but each desk zeroes only its
// own payments. It holds the payments still waiting for their receipt (every `Show` row: the
// batches of the payment transaction desks, open or left) plus the payments of the main
// program's desks since each one's last "mem 0", which are in no batch (each desk's figure:
// CounterShare). A stored total below the waiting payments (a file zeroed whole by an older
// version) counts as those payments alone.
//
// The amount of the `Show` rows given (a desk's batch); nullopt when it leaves the money type.
std::optional<text::Money> batchAmount(const std::vector<db::Row>& show);
// The sum of every `Show` row's amount.
text::Money waitingTotal(db::Database& d);
// The running total beyond the waiting payments: the figures of the main program's desks
// together; nullopt without a `Seting` row.
std::optional<text::Money> counterTotal(db::Database& d);
// "mem 0" of one of the main program's desks, in the caller's transaction: the running total
// drops by that desk's figure, never below the waiting payments; the other desks' stay.
void zeroShare(db::Database& d, text::Money share);
// A batch zeroed by its desk, in the caller's transaction, before its `Show` rows go: the running
// total drops by the batch's amount, nothing of another desk's.
void closeBatch(db::Database& d, text::Money batch);

}  // namespace sppt
