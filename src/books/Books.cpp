#include "books/Books.h"

#include <QDir>
#include <QFileInfo>

#include <set>
#include <stdexcept>

#include "common/LayoutsBooks.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"

namespace books {

namespace L = JurnalLine;

namespace {

QString col(const db::TableLayout& layout, int field) { return db::quotedName(layout.at(field).name); }

// An exact match on a text field, served by its case-blind index.
const QString kExact = QStringLiteral("%1 = ? COLLATE NOCASE AND %1 = ?");

// The range of a case-blind prefix (served by the index) plus the exact prefix.
QString prefixWhere(const QString& c) {
    return QStringLiteral("%1 >= ? COLLATE NOCASE AND %1 < ? COLLATE NOCASE AND substr(%1, 1, ?) = ?")
        .arg(c);
}
std::vector<QVariant> prefixParams(const QString& p) {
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

// --- Voucher numbers ---

QString voucherCode(const QString& type, const QString& numberText) {
    return type + QLatin1Char('-') + numberText;
}

QString runom(qint64 v) {
    if (v >= 100000) return QString::number(v);
    if (v < 10) return QStringLiteral("00000") + QString::number(v);
    return QStringLiteral("%1").arg(v, 6, 10, QLatin1Char('0'));
}

qint64 nextVoucherNumber(const db::Database& books, const QString& type) {
    const db::TableLayout& l = layouts::jurnal();
    const auto r = books.query(QStringLiteral("SELECT max(%1) FROM %2 WHERE ")
                                   .arg(col(l, L::NoBukti), from(Jurnal::Table)) +
                                   prefixWhere(col(l, L::Bukti)),
                               prefixParams(type));
    const qint64 highest = r.empty() ? 0 : r.front().front().toLongLong();
    return (highest > 0 ? highest : 0) + 1;
}

qint64 nextVoucherNumberByLast(const db::Database& books, const QString& type) {
    const db::TableLayout& l = layouts::jurnal();
    const auto r = books.query(QStringLiteral("SELECT %1 FROM %2 WHERE ")
                                       .arg(col(l, L::NoBukti), from(Jurnal::Table)) +
                                   prefixWhere(col(l, L::Bukti)) +
                                   QStringLiteral(" ORDER BY rowid DESC LIMIT 1"),
                               prefixParams(type));
    return r.empty() ? 1 : r.front().front().toLongLong() + 1;
}

bool voucherUsed(const db::Database& books, const QString& code) {
    const db::TableLayout& l = layouts::jurnal();
    const auto r = books.query(QStringLiteral("SELECT 1 FROM %1 WHERE ").arg(from(Jurnal::Table)) +
                                   kExact.arg(col(l, L::Bukti)) + QStringLiteral(" LIMIT 1"),
                               {code, code});
    return !r.empty();
}

// --- The open entry ---

void addLine(db::Database& books, const Line& line) {
    std::vector<QVariant> v(L::FieldCount);
    v[L::Nomor] = line.nomor;
    v[L::Uraian] = line.uraian;
    v[L::Bukti] = line.bukti;
    v[L::NoBukti] = line.noBukti;
    v[L::Tanggal] = line.tanggal.isValid() ? QVariant(line.tanggal) : QVariant();
    v[L::Debet] = line.debit ? line.amount : 0;
    v[L::Kredit] = line.debit ? 0 : line.amount;
    books.insert(table(Transaksi::Table), v);
}

Totals entryTotals(const db::Database& books) {
    const db::TableLayout& l = layouts::transaksi();
    // Summed here, not by the database: a sum past what an amount holds is told, never wrapped
    // or turned into an error that reads like a damaged file.
    const auto rows = books.query(QStringLiteral("SELECT %1, %2 FROM %3")
                                      .arg(col(l, L::Debet), col(l, L::Kredit), from(Transaksi::Table)));
    Totals t;
    for (const auto& r : rows) {
        const auto debit = added(t.debit, r[0].toLongLong());
        const auto credit = added(t.credit, r[1].toLongLong());
        if (!debit || !credit) {
            t = Totals{};
            t.tooLarge = true;
            return t;
        }
        t.debit = *debit;
        t.credit = *credit;
    }
    return t;
}

long long entryLineCount(const db::Database& books) { return books.count(table(Transaksi::Table)); }

void clearEntry(db::Database& books) { books.remove(table(Transaksi::Table), {}); }

// --- Posting ---

QString postingStamp(const QDateTime& now, const QString& nomor) {
    return now.date().toString(QStringLiteral("yyyyMMdd")) + text::timeText(now.time()) + nomor;
}

PostOutcome post(db::Database& books, const QDate& boxDate, const QDateTime& now) {
    PostOutcome out;
    if (!boxDate.isValid()) {
        out.result = PostResult::NoDate;
        return out;
    }
    const db::TableLayout& p = layouts::perkiraan();
    const QString grow = QStringLiteral("UPDATE %1 SET %2 = coalesce(%2, 0) + ?, %3 = coalesce(%3, 0) + ? WHERE ")
                             .arg(from(Perkiraan::Table), col(p, Perkiraan::debitOf(boxDate.month())),
                                  col(p, Perkiraan::creditOf(boxDate.month()))) +
                         kExact.arg(col(p, Perkiraan::Nomor));
    // The account's month sums as they stand, read before each line adds to them: a sum that
    // would pass what an amount holds refuses the whole posting rather than be stored wrong.
    const QString sums = QStringLiteral("SELECT coalesce(%2, 0), coalesce(%3, 0) FROM %1 WHERE ")
                             .arg(from(Perkiraan::Table), col(p, Perkiraan::debitOf(boxDate.month())),
                                  col(p, Perkiraan::creditOf(boxDate.month()))) +
                         kExact.arg(col(p, Perkiraan::Nomor));
    try {
        db::Transaction tx(books);
        const auto lines = books.query(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid")
                                           .arg(from(Transaksi::Table)));
        // A line with nothing on either side (an Enter in an empty amount box adds one) is no
        // posting: it leaves the open entry with the others but reaches neither the journal nor
        // the month columns.
        const auto amountOf = [](const std::vector<QVariant>& row, int f) {
            return row[size_t(1 + f)].toLongLong();
        };
        const auto posted = [&amountOf](const std::vector<QVariant>& row) {
            return amountOf(row, L::Debet) != 0 || amountOf(row, L::Kredit) != 0;
        };
        std::set<QString> codes;
        for (const auto& row : lines)
            if (posted(row)) codes.insert(db::asText(row[1 + L::Bukti]));
        for (const QString& code : codes)
            if (voucherUsed(books, code)) {
                out.result = PostResult::VoucherTaken;
                return out;   // rolled back: nothing written
            }
        const QString drop = QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(from(Transaksi::Table));
        for (const auto& row : lines) {
            if (!posted(row)) {
                books.exec(drop, {row[0]});
                continue;
            }
            auto field = [&row](int f) { return row[size_t(1 + f)]; };
            const QString nomor = db::asText(field(L::Nomor));
            std::vector<QVariant> j(L::FieldCount);
            j[L::KodeJurnal] = postingStamp(now, nomor);
            for (int f : {int(L::Nomor), int(L::Uraian), int(L::Bukti), int(L::NoBukti),
                          int(L::Tanggal)})
                j[f] = field(f);
            const qint64 debit = amountOf(row, L::Debet);
            const qint64 credit = amountOf(row, L::Kredit);
            j[L::Debet] = debit;
            j[L::Kredit] = credit;
            for (const auto& sum : books.query(sums, {nomor, nomor}))
                if (!added(sum[0].toLongLong(), debit) || !added(sum[1].toLongLong(), credit))
                    throw std::runtime_error(
                        QStringLiteral("Jumlah perkiraan %1 bulan ini terlalu besar").arg(nomor).toStdString());
            books.insert(table(Jurnal::Table), j);
            books.exec(grow, {debit, credit, nomor, nomor});
            books.exec(drop, {row[0]});
            ++out.lines;
        }
        tx.commit();
        out.result = PostResult::Posted;
    } catch (const std::exception& e) {
        out.result = PostResult::Failed;
        out.message = QString::fromUtf8(e.what());
        out.lines = 0;
    }
    return out;
}

// --- Voucher view ---

int rebuildView(const db::Database& books, db::Database& show, const QString& type, bool byMonth,
                const QDate& date) {
    const db::TableLayout& l = layouts::jurnal();
    const QString bukti = col(l, L::Bukti);
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 <> '' AND ucase(substr(%2, 1, ?)) = ucase(?)")
                      .arg(from(Jurnal::Table), bukti);
    std::vector<QVariant> params = {qlonglong(type.toUcs4().size()), type};
    if (byMonth) {
        if (!date.isValid()) {
            sql += QStringLiteral(" AND 0");
        } else {
            sql += QStringLiteral(" AND substr(%1, 1, 7) = ?").arg(col(l, L::Tanggal));
            params.push_back(date.toString(QStringLiteral("yyyy-MM")));
        }
    }
    sql += QStringLiteral(" ORDER BY rowid");
    const auto rows = books.query(sql, params);
    db::Transaction tx(show);
    show.remove(table(Transaksi::Table), {});
    for (const auto& r : rows) {
        std::vector<QVariant> v(r.begin(), r.begin() + std::min<size_t>(r.size(), L::FieldCount));
        show.insert(table(Transaksi::Table), v);
    }
    tx.commit();
    return int(rows.size());
}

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
    if (first.empty() || first.front().front().isNull())
        throw db::Error(QStringLiteral("Pembkshow.mdb: tabel setting kosong"));
    show.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                  .arg(from(BukuSetting::Table), col(layouts::bukuSetting(), BukuSetting::DigitGlobal)),
              {on ? QStringLiteral("1") : QStringLiteral("0"), first.front().front()});
}

// --- Year end ---

QString backupBooks(const QDateTime& now) {
    const QString name = QStringLiteral("Backup/pembukuan-%1.mdb")
                             .arg(now.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString target = sys::mapPath(name);
    QDir().mkpath(QFileInfo(target).absolutePath());
    db::Database::copyFile(sys::mapPath(table(dbfile::Pembukuan)), target, false);
    return QStringLiteral("Backup\\") + QFileInfo(target).fileName();
}

void resetAccounts(db::Database& books) {
    db::Transaction tx(books);
    books.remove(table(Perkiraan::Table), {});
    tx.commit();
}

void resetBudgets(db::Database& books) {
    db::Transaction tx(books);
    books.update(table(Perkiraan::Table), {}, {{Perkiraan::Rencana, 0}, {Perkiraan::Cadangan32, 0}});
    tx.commit();
}

void resetBalances(db::Database& books) {
    std::vector<std::pair<int, QVariant>> set;
    for (int f = Perkiraan::SaldoAwal; f <= Perkiraan::Cadangan28; ++f) set.push_back({f, 0});
    db::Transaction tx(books);
    books.update(table(Perkiraan::Table), {}, set);
    books.remove(table(Jurnal::Table), {});
    tx.commit();
}

}  // namespace books
