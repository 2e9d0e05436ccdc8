/*
 * Finds accounts, proposes voucher numbers, fills the voucher view and carries out the year-end
 * copy and resets. Callers get a database from openBooks or openShow and pass it in; the functions
 * keep no results between calls. Voucher numbers start from the posted journal and then step over
 * those held by the open entry. rebuildView reads the books and writes into the show database.
 * Backup and reset are separate calls, so the caller must make the copy first.
 */
#include "books/Books.h"

#include <QDir>
#include <QFileInfo>

#include <set>


#include "common/LayoutsBooks.h"
#include "common/WorkRows.h"
#include "platform/db/InsertUnless.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TakenFile.h"
#include "platform/text/Dates.h"

namespace books {

namespace L = JurnalLine;

namespace {

QString col(const db::TableLayout& layout, int field) { return db::quotedName(layout.at(field).name); }

// An exact match on a text field, served by its case-blind index.
const QString kExact = QStringLiteral("%1 = ? COLLATE NOCASE AND %1 = ?");

// The range of a case-blind prefix (served by the index) plus the exact prefix.
QString prefixWhere(const QString& c) {
    // The placeholders must stay in the order of prefixParams: lower bound, upper bound, length,
    // prefix. For "AB-" the range finds both "AB-000012" and "ab-000012", and the substr test then
    // drops the second.
    return QStringLiteral("%1 >= ? COLLATE NOCASE AND %1 < ? COLLATE NOCASE AND substr(%1, 1, ?) = ?")
        .arg(c);
}
std::vector<QVariant> prefixParams(const QString& p) {
    // The highest Unicode code point, appended to the prefix, gives an upper bound that sorts
    // after the ordinary texts beginning with it.
    static const QString highest = QString::fromUcs4(U"\U0010FFFF", 1);
    return {p, p + highest, qlonglong(p.size()), p};
}

QString table(const char* t) { return QString::fromUtf8(t); }
QString from(const char* t) { return db::quotedName(table(t)); }

}  // namespace

db::DatabasePtr openBooks() { return db::Database::open(sys::mapPath(table(dbfile::Pembukuan))); }
db::DatabasePtr openShow() { return db::Database::open(sys::mapPath(table(dbfile::Pembkshow))); }

// --- Accounts ---

std::optional<Account> findAccount(const db::Database& books, const QString& nomor) {
    // The case-blind condition narrows the search and the exact one decides, so "10a" does not
    // find account "10A". accountExists uses the same pair and must keep agreeing with this.
    const db::Rows rows =
        books.select(table(Perkiraan::Table),
                     {{Perkiraan::Nomor, db::Op::EqNoCase, nomor}, {Perkiraan::Nomor, db::Op::Eq, nomor}},
                     {}, 1);
    if (rows.empty()) return std::nullopt;
    const db::Row& r = rows.front();
    Account a;
    a.nomor = db::asText(r[Perkiraan::Nomor]);
    a.nama = db::asText(r[Perkiraan::Nama]);
    a.saldoAwal = r[Perkiraan::SaldoAwal].toLongLong();
    // The opening balance goes to one side by its sign, then the twelve months are added. With an
    // opening of -500 and one month of 200 debit and 50 credit, debit is 200 and credit 550. Null
    // fields count as 0.
    a.debit = a.saldoAwal >= 0 ? a.saldoAwal : 0;
    a.credit = a.saldoAwal < 0 ? -a.saldoAwal : 0;
    for (int m = 1; m <= 12; ++m) {
        a.debit += r[Perkiraan::debitOf(m)].toLongLong();
        a.credit += r[Perkiraan::creditOf(m)].toLongLong();
    }
    return a;
}

bool accountExists(const db::Database& books, const QString& nomor) {
    return books.count(table(Perkiraan::Table), {{Perkiraan::Nomor, db::Op::EqNoCase, nomor},
                                                 {Perkiraan::Nomor, db::Op::Eq, nomor}}) > 0;
}

std::optional<Account> addAccount(db::Database& books, const std::vector<QVariant>& row) {
    // A row too short to hold the number throws here, before the database is touched. The lookup
    // goes by exact number, so one that differs only in case is not taken for the same account.
    const QString nomor = db::asText(row.at(Perkiraan::Nomor));
    return db::insertUnless(books, table(Perkiraan::Table), row, [&] { return findAccount(books, nomor); });
}

// --- Voucher numbers ---

QString voucherCode(const QString& type, const QString& numberText) {
    return type + QLatin1Char('-') + numberText;
}

QString runom(qint64 v) {
    // Pads to six digits and never cuts: 7 gives "000007", 42 gives "000042", and 1234567 stays as
    // it is.
    if (v >= 100000) return QString::number(v);
    if (v < 10) return QStringLiteral("00000") + QString::number(v);
    return QStringLiteral("%1").arg(v, 6, 10, QLatin1Char('0'));
}

namespace {

// The first number from `n` on that no line of the open entry but the journal `own`'s holds
// under the type.
qint64 notHeld(const db::Database& books, const QString& type, qint64 n, const QString& own) {
    const db::TableLayout& l = layouts::transaksi();
    // The own code is added twice after the four prefix values, once for each of its placeholders
    // at the end of the query. An empty code leaves no line out; coalesce keeps lines with a Null
    // journal code, which a plain <> would drop.
    std::vector<QVariant> params = prefixParams(type + QLatin1Char('-'));
    params.push_back(own);
    params.push_back(own);
    // Held numbers may have gaps, so all are collected and tested one by one: starting at 12 with
    // 12, 13 and 15 held, the result is 14.
    std::set<qint64> held;
    for (const auto& r : books.query(QStringLiteral("SELECT %1 FROM %2 WHERE ")
                                         .arg(col(l, L::NoBukti), from(Transaksi::Table)) +
                                         prefixWhere(col(l, L::Bukti)) +
                                         QStringLiteral(" AND (? = '' OR coalesce(%1, '') <> ?)")
                                             .arg(col(l, L::KodeJurnal)),
                                     params))
        held.insert(r.front().toLongLong());
    while (held.count(n)) ++n;
    return n;
}

}  // namespace

qint64 nextVoucherNumber(const db::Database& books, const QString& type, const QString& own) {
    const db::TableLayout& l = layouts::jurnal();
    const auto r = books.query(QStringLiteral("SELECT max(%1) FROM %2 WHERE ")
                                   .arg(col(l, L::NoBukti), from(Jurnal::Table)) +
                                   prefixWhere(col(l, L::Bukti)),
                               prefixParams(type));
    // max() returns one row even when nothing matches, and its Null reads as 0, so the first
    // voucher of a type starts at 1. With 41 as the highest, the search starts at 42.
    const qint64 highest = r.empty() ? 0 : r.front().front().toLongLong();
    return notHeld(books, type, (highest > 0 ? highest : 0) + 1, own);
}

// Continues from the journal line added last, not from the highest number: lines numbered 5, 9 and
// 6 in rowid order lead to 7, where nextVoucherNumber would start at 10.
qint64 nextVoucherNumberByLast(const db::Database& books, const QString& type, const QString& own) {
    const db::TableLayout& l = layouts::jurnal();
    const auto r = books.query(QStringLiteral("SELECT %1 FROM %2 WHERE ")
                                       .arg(col(l, L::NoBukti), from(Jurnal::Table)) +
                                   prefixWhere(col(l, L::Bukti)) +
                                   QStringLiteral(" ORDER BY rowid DESC LIMIT 1"),
                               prefixParams(type));
    return notHeld(books, type, r.empty() ? 1 : r.front().front().toLongLong() + 1, own);
}

// Looks for the whole code in the posted journal only; lines of the open entry are not seen here.
bool voucherUsed(const db::Database& books, const QString& code) {
    const db::TableLayout& l = layouts::jurnal();
    const auto r = books.query(QStringLiteral("SELECT 1 FROM %1 WHERE ").arg(from(Jurnal::Table)) +
                                   kExact.arg(col(l, L::Bukti)) + QStringLiteral(" LIMIT 1"),
                               {code, code});
    return !r.empty();
}

// --- The open entry ---

long long entryLineCount(const db::Database& books) { return books.count(table(Transaksi::Table)); }

// --- Posting ---

QString postingStamp(const QDateTime& now, const QString& nomor) {
    // The date comes first, year before month and day at fixed width, so stamps of different days
    // sort by date as plain text.
    return now.date().toString(QStringLiteral("yyyyMMdd")) + text::timeText(now.time()) + nomor;
}

// --- Voucher view ---

int rebuildView(const db::Database& books, db::Database& show, common::WorkRows& shown, const QString& type,
                bool byMonth, const QDate& date) {
    const db::TableLayout& l = layouts::jurnal();
    const QString bukti = col(l, L::Bukti);
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 <> '' AND ucase(substr(%2, 1, ?)) = ucase(?)")
                      .arg(from(Jurnal::Table), bukti);
    // The length is counted in code points because substr counts characters, while QString::size
    // counts UTF-16 units.
    std::vector<QVariant> params = {qlonglong(type.toUcs4().size()), type};
    if (byMonth) {
        if (!date.isValid()) {
            // A month view without a valid date matches nothing and leaves the view empty, instead
            // of falling back to all months.
            sql += QStringLiteral(" AND 0");
        } else {
            sql += QStringLiteral(" AND substr(%1, 1, 7) = ?").arg(col(l, L::Tanggal));
            params.push_back(date.toString(QStringLiteral("yyyy-MM")));
        }
    }
    sql += QStringLiteral(" ORDER BY rowid");
    // Read in full before the view is replaced, so a failing query leaves the old view in place.
    const auto rows = books.query(sql, params);
    shown.replace(show, [&] {
        for (const auto& r : rows) {
            // Values are copied by position, so journal and view must share the JurnalLine field
            // order. Columns beyond FieldCount are cut off.
            std::vector<QVariant> v(r.begin(), r.begin() + std::min<size_t>(r.size(), L::FieldCount));
            show.insert(table(Transaksi::Table), v);
        }
        return (long long)rows.size();
    });
    return int(rows.size());
}

// In the show database the DigitGlobal field serves as the view switch. Text "1" gives 1 and text
// that is no number gives 0, while a missing row or a failed read gives no value, so callers can
// tell "off" from "unknown".
std::optional<int> showByMonth(const db::Database& show) {
    try {
        const db::Rows rows = show.select(table(BukuSetting::Table), {}, {}, 1);
        if (rows.empty()) return std::nullopt;
        bool ok = false;
        const int v = db::asText(rows.front()[BukuSetting::DigitGlobal]).trimmed().toInt(&ok);
        return ok ? std::optional<int>(v) : std::optional<int>(0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void setShowByMonth(db::Database& show, bool on) {
    const auto first = show.query(QStringLiteral("SELECT min(rowid) FROM %1").arg(from(BukuSetting::Table)));
    // min() over an empty table still returns a row holding Null, so that is what marks the
    // missing settings row. The rowid found limits the update to the first row.
    if (first.empty() || first.front().front().isNull())
        throw db::Error(QStringLiteral("Pembkshow.mdb: tabel setting kosong"));
    show.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                  .arg(from(BukuSetting::Table), col(layouts::bukuSetting(), BukuSetting::DigitGlobal)),
              {on ? QStringLiteral("1") : QStringLiteral("0"), first.front().front()});
}

// --- Year end ---

QString backupBooks(const QDateTime& now) {
    const QString target = sys::mapPath(QStringLiteral("Backup/pembukuan-%1.mdb")
                                            .arg(now.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    // Named once whole: of two programs within the same second one copies, the other is
    // refused, as a copy of that name already there is.
    std::exception_ptr failed;
    const sys::TakenFile made =
        sys::writeFreshFile(target, db::copyWriter(sys::mapPath(table(dbfile::Pembukuan)), failed));
    // The copy's own failure is looked at before the empty path, so the real cause is told and not
    // the general text about an existing file.
    if (failed) db::throwCopyFailure(failed, made);
    if (made.path.isEmpty())
        throw db::Error(made.error.isEmpty() ? QStringLiteral("Berkas tujuan sudah ada: %1").arg(target) : made.error);
    return QStringLiteral("Backup\\") + QFileInfo(target).fileName();
}

void resetAccounts(db::Database& books) {
    db::Transaction tx(books);
    // The empty condition list takes in the whole table. Journal lines are not deleted here.
    books.remove(table(Perkiraan::Table), {});
    tx.commit();
}

void resetBudgets(db::Database& books) {
    db::Transaction tx(books);
    // Clears the two budget fields of all accounts; the accounts themselves and their balances
    // stay.
    books.update(table(Perkiraan::Table), {}, {{Perkiraan::Rencana, 0}, {Perkiraan::Cadangan32, 0}});
    tx.commit();
}

void resetBalances(db::Database& books) {
    std::vector<std::pair<int, QVariant>> set;
    // Clears by field number from SaldoAwal to Cadangan28 inclusive, so a field later placed
    // between them in the layout would be set to 0 as well.
    for (int f = Perkiraan::SaldoAwal; f <= Perkiraan::Cadangan28; ++f) set.push_back({f, 0});
    db::Transaction tx(books);
    books.update(table(Perkiraan::Table), {}, set);
    // Journal lines go in the same transaction as the balances, so a failure cannot leave one
    // cleared without the other.
    books.remove(table(Jurnal::Table), {});
    tx.commit();
}

}  // namespace books
