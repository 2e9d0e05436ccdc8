/*
 * Reads the chart of accounts and the journal and turns them into the rows and totals of the three
 * ledger displays. prepare must have run on the database first, since the builds insert into the
 * display tables it sets up. Each build looks up the entered account, reads its source rows, and
 * then fills the window's share of a display table inside WorkRows::replace, adding up its totals
 * in the same pass. The day book takes the one account that equals the entry, while the other two
 * take the accounts whose number begins with it. Amounts stay exact integers throughout; the
 * pattern functions at the end turn them into text or cells.
 */
#include "books/Ledgers.h"

#include "common/LayoutsBooks.h"
#include "common/ScratchTable.h"
#include "common/WorkRows.h"
#include "platform/db/RowReader.h"
#include "platform/db/StatementReader.h"
#include "platform/text/Dates.h"

namespace books::ledger {

namespace {

QString q(const char* name) { return QString::fromUtf8(name); }

// A table name of the program, quoted for SQL text the program writes itself.
QString quoted(const QString& table) { return u'"' + table + u'"'; }

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The Perkiraan columns an account of the ledgers holds (number, name, opening and the month
// columns, Perkiraan::Nomor to LastMonth) under the file's own names.
QString accountColumns(const db::Database& books) {
    // The order of this list matters: accountOf finds a column by its field number less that of
    // Nomor, so the fields must be listed without gaps.
    QStringList c;
    for (int f = Perkiraan::Nomor; f <= Perkiraan::LastMonth; ++f)
        c << db::quotedName(books.field(q(Perkiraan::Table), f).name);
    return c.join(QStringLiteral(", "));
}

// The group: a bound prefix compared as text, case-sensitively (substr counts characters).
const QString kGroupWhere = QStringLiteral(
    "\"Nomor\" IS NOT NULL AND length(\"Nomor\") > 0 AND "
    "substr(\"Nomor\", 1, length(?1)) = ?1");

// An amount of a row read by accountColumns (its column: the field's position less Nomor's).
Money amountAt(const db::StatementReader& r, int field) {
    const int c = field - Perkiraan::Nomor;
    // A whole number is taken straight from the statement; anything else goes through amountOf,
    // which makes null 0.
    if (const auto n = r.wholeNumber(c)) return *n;
    return amountOf(r.value(c));
}

AccountMonths accountOf(const db::StatementReader& r) {
    AccountMonths a;
    a.nomor = textOf(r.value(Perkiraan::Nomor - Perkiraan::Nomor));
    a.nama = textOf(r.value(Perkiraan::Nama - Perkiraan::Nomor));
    a.saldoAwal = amountAt(r, Perkiraan::SaldoAwal);
    // Months run from 1 to 12 in the layout functions and from 0 to 11 in the arrays, hence m - 1.
    for (int m = 1; m <= 12; ++m) {
        a.debit[m - 1] = amountAt(r, Perkiraan::debitOf(m));
        a.credit[m - 1] = amountAt(r, Perkiraan::creditOf(m));
    }
    return a;
}

QVariant money(Money v) { return QVariant::fromValue<qint64>(v); }

void insertRow(db::Database& books, const QString& table, int fields,
               const std::vector<std::pair<int, QVariant>>& set) {
    // Fields not named in the set stay null and later show as empty cells. Field numbers must lie
    // below the given field count, as the vector is indexed without a check.
    std::vector<QVariant> values(fields);
    for (const auto& [field, value] : set) values[field] = value;
    books.insert(table, values);
}

}  // namespace

void prepare(db::Database& books) {
    // The chart and the journal are source data and are required as they are; the three display
    // tables hold rebuilt rows and are handled as scratch tables.
    books.require(layouts::perkiraan());
    books.require(layouts::jurnal());
    common::ensureScratchTable(books, layouts::tranharian());
    common::ensureScratchTable(books, layouts::tranbesar());
    common::ensureScratchTable(books, layouts::tranperk());
}

bool inGroup(const QString& nomor, const QString& entry) {
    // This is the same rule as kGroupWhere, for numbers already in memory: entry "11" takes "11"
    // and "1101" but not "1" or "12". An account without a number belongs to no group, even when
    // the entry is empty.
    if (nomor.isEmpty() || nomor.size() < entry.size()) return false;
    return QStringView(nomor).left(entry.size()) == entry;
}

Money amountOf(const QVariant& stored) {
    // Null counts as 0, so callers can add up amounts without testing each field.
    if (stored.isNull() || !stored.isValid()) return 0;
    return stored.toLongLong();
}

std::vector<AccountMonths> groupAccounts(const db::Database& books, const QString& entry) {
    std::vector<AccountMonths> out;
    // The entry is bound and not pasted into the SQL text. Table order decides the order of the
    // accounts, and with it the running sum of the subsidiary ledger.
    db::StatementReader r(books, QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid")
                                     .arg(accountColumns(books), quoted(q(Perkiraan::Table)), kGroupWhere),
                          {entry});
    while (r.next()) out.push_back(accountOf(r));
    return out;
}

NameLookup accountByNumber(const db::Database& books, const QString& nomor) {
    NameLookup n;
    // The last row of that number in table order gives the name, as a full walk would.
    const auto rows = books.query(
        QStringLiteral("SELECT \"Nama\", \"Saldo Awal\" FROM %1 WHERE \"Nomor\" = ?1 "
                       "ORDER BY rowid DESC LIMIT 1")
            .arg(quoted(q(Perkiraan::Table))),
        {nomor});
    // Without a match, found stays unset, and callers must look at it before they use the name or
    // balance.
    if (rows.empty()) return n;
    n.found = true;
    n.nama = textOf(rows[0][0]);
    n.saldoAwal = amountOf(rows[0][1]);
    return n;
}

std::vector<std::vector<QVariant>> displayRows(const db::Database& books, const common::WorkRows& shown) {
    std::vector<std::vector<QVariant>> out;
    // The criteria limit the read to this window's own rows, as the table may also hold rows of
    // the same display open elsewhere.
    db::RowReader rows(books, shown.table(), shown.criteria(), {}, db::RowReader::Values::Stored);
    std::vector<QVariant> row;
    while (rows.next(row)) out.push_back(row);
    return out;
}

// --- Day book ---

QString openingSideText(Money saldoAwal) {
    // The side is put in words and the amount shown without a sign: -250 rupiah gives "Kredit "
    // and the grouping of 250. Zero has no side.
    if (saldoAwal == 0) return QStringLiteral("0");
    if (saldoAwal < 0) return QStringLiteral("Kredit ") + grouped(-saldoAwal);
    return QStringLiteral("Debet ") + grouped(saldoAwal);
}

DayBook buildDayBook(db::Database& books, const QString& entry, common::WorkRows& shown) {
    DayBook b;
    b.account = accountByNumber(books, entry);
    // A number outside the chart starts from nothing, not from an earlier account's balance.
    Money balance = b.account.found ? b.account.saldoAwal : 0;
    // The journal lines are read in full before the display rows are replaced, in table order,
    // which is also the order the balance runs in.
    const auto lines = books.query(
        QStringLiteral("SELECT * FROM %1 WHERE \"Nomor\" = ?1 ORDER BY rowid").arg(quoted(q(Jurnal::Table))),
        {entry});
    const QString table = q(Tranharian::Table);
    shown.replace(books, [&] {
        for (const auto& l : lines) {
            // Debits raise the balance and credits lower it: opening 100, debit 50 and credit 30
            // store 150 and then 120 in Nilai.
            balance += amountOf(l.at(JurnalLine::Debet)) - amountOf(l.at(JurnalLine::Kredit));
            std::vector<QVariant> row(JurnalLine::FieldCount);
            for (int f : {JurnalLine::Nomor, JurnalLine::Uraian, JurnalLine::Bukti, JurnalLine::NoBukti,
                          JurnalLine::Tanggal, JurnalLine::Debet, JurnalLine::Kredit})
                row[f] = l.at(f);
            row[JurnalLine::Nilai] = money(balance);
            // The ten placeholders must match JurnalLine::FieldCount, because the row is passed
            // whole and by position.
            books.exec(QStringLiteral("INSERT INTO %1 VALUES (?,?,?,?,?,?,?,?,?,?)").arg(quoted(table)), row);
            ++b.lines;
        }
        return (long long)b.lines;
    });
    b.closing = balance;
    return b;
}

// --- General ledger ---

GeneralLedger buildGeneralLedger(db::Database& books, const QString& entry, common::WorkRows& shown) {
    GeneralLedger g;
    g.account = accountByNumber(books, entry);
    for (const AccountMonths& a : groupAccounts(books, entry)) {
        // A negative opening is added to the credit side as a positive amount, so accounts of 500
        // and -200 give dawal 500 and kawal 200 and are not netted to 300.
        if (a.saldoAwal < 0) g.kawal += -a.saldoAwal;
        else g.dawal += a.saldoAwal;
        for (int m = 0; m < 12; ++m) {
            g.debit[m] += a.debit[m];
            g.credit[m] += a.credit[m];
        }
        ++g.matched;
    }
    const QString table = q(Tranbesar::Table);
    shown.replace(books, [&]() -> long long {
        // A group without accounts gets no rows, not thirteen rows of zeros.
        if (g.matched == 0) return 0;
        g.nilai = g.dawal - g.kawal;
        g.tj_sd = g.dawal;
        g.tj_sk = g.kawal;
        insertRow(books, table, JurnalLine::FieldCount,
                  {{JurnalLine::Uraian, QStringLiteral("Saldo Awal ")},
                   {JurnalLine::Debet, money(g.dawal)},
                   {JurnalLine::Kredit, money(g.kawal)},
                   {JurnalLine::Nilai, money(g.nilai)}});
        for (int m = 1; m <= 12; ++m) {
            const Money d = g.debit[m - 1];
            const Money k = g.credit[m - 1];
            // With dawal 500, kawal 200 and a January of 100 debit and 50 credit, nilai goes from
            // 300 to 350 while the totals become 600 and 250. Nilai equals tj_sd less tj_sk after
            // every month.
            g.nilai = g.nilai + d - k;
            g.tj_sd += d;
            g.tj_sk += k;
            insertRow(books, table, JurnalLine::FieldCount,
                      {{JurnalLine::Uraian, text::monthName(m)},
                       {JurnalLine::Debet, money(d)},
                       {JurnalLine::Kredit, money(k)},
                       {JurnalLine::Nilai, money(g.nilai)}});
        }
        return 13;   // the opening row and the twelve months
    });
    return g;
}

// --- Subsidiary ledger ---

SubsidiaryLedger buildSubsidiaryLedger(db::Database& books, const QString& entry,
                                       common::WorkRows& shown) {
    SubsidiaryLedger s;
    s.account = accountByNumber(books, entry);
    const auto accounts = groupAccounts(books, entry);
    const QString table = q(Tranperk::Table);
    shown.replace(books, [&] {
        for (const AccountMonths& a : accounts) {
            std::vector<std::pair<int, QVariant>> row = {{Tranperk::Nomor, a.nomor}, {Tranperk::Nama, a.nama}};
            Money d = 0, k = 0;
            // The opening is stored in one of two fields by its sign and also starts that side's
            // sum, so saldodebet and saldokredit include it. Zero counts as debit.
            if (a.saldoAwal < 0) {
                row.push_back({Tranperk::sawal, money(-a.saldoAwal)});
                k = -a.saldoAwal;
                s.kawal += k;
            } else {
                row.push_back({Tranperk::SaldoAwal, money(a.saldoAwal)});
                d = a.saldoAwal;
                s.dawal += d;
            }
            for (int m = 1; m <= 12; ++m) {
                // Month fields are addressed with the Perkiraan functions although the row goes to
                // Tranperk, so both layouts must keep the months at the same positions.
                row.push_back({Perkiraan::debitOf(m), money(a.debit[m - 1])});
                row.push_back({Perkiraan::creditOf(m), money(a.credit[m - 1])});
                d += a.debit[m - 1];
                k += a.credit[m - 1];
                s.debit[m - 1] += a.debit[m - 1];
                s.credit[m - 1] += a.credit[m - 1];
            }
            // djum runs on across accounts: balances of 300 and -100 store 300 and then 200 in
            // jumlah, while SALDO holds each account's own balance.
            s.djum += d - k;
            s.tj_sd += d;
            s.tj_sk += k;
            row.push_back({Tranperk::SALDO, money(d - k)});
            row.push_back({Tranperk::saldodebet, money(d)});
            row.push_back({Tranperk::saldokredit, money(k)});
            row.push_back({Tranperk::jumlah, money(s.djum)});
            insertRow(books, table, Tranperk::FieldCount, row);
            ++s.listed;
        }
        // The arrow row and the totals row are written even when no account matched. The workbook
        // export counts on the totals row being last.
        insertRow(books, table, Tranperk::FieldCount,
                  {{Tranperk::Nomor, QStringLiteral("----->")}, {Tranperk::Nama, QStringLiteral("----->")}});
        std::vector<std::pair<int, QVariant>> totals = {
            {Tranperk::Nomor, QStringLiteral("Jumlah ")},
            {Tranperk::SaldoAwal, money(s.dawal)},
            {Tranperk::SALDO, money(s.tj_sd - s.tj_sk)},
            {Tranperk::saldodebet, money(s.tj_sd)},
            {Tranperk::saldokredit, money(s.tj_sk)},
            {Tranperk::sawal, money(s.kawal)}};
        for (int m = 1; m <= 12; ++m) {
            totals.push_back({Perkiraan::debitOf(m), money(s.debit[m - 1])});
            totals.push_back({Perkiraan::creditOf(m), money(s.credit[m - 1])});
        }
        insertRow(books, table, Tranperk::FieldCount, totals);
        // The count covers the accounts plus the arrow row and the totals row.
        return (long long)s.listed + 2;
    });
    return s;
}

// --- Amount patterns ---

QString grouped(Money v) { return books::formatAmount(v); }

QString rpSpace(Money v) {
    // The sign is decided on the rounded rupiah, so an amount just below zero that rounds to 0
    // gets no "-Rp". Otherwise the minus stands before "Rp" and the amount is grouped as a
    // positive number.
    const qint64 r = text::Money::fromUnits(v).roundedRupiah();
    if (r < 0) return QStringLiteral("-Rp ") + grouped(-v);
    return QStringLiteral("Rp ") + grouped(v);
}

QString rpTight(Money v) {
    const qint64 r = text::Money::fromUnits(v).roundedRupiah();
    if (r < 0) return QStringLiteral("-Rp") + grouped(-v);
    return QStringLiteral("Rp") + grouped(v);
}

QVariant totalCell(bool built, Money v) {
    // Before a build the cell stays empty. After one, a total that rounds to zero shows as the
    // bare text "Rp", and any other goes in as a number of whole rupiah.
    if (!built) return QVariant();
    const qint64 r = text::Money::fromUnits(v).roundedRupiah();
    if (r == 0) return QStringLiteral("Rp");
    return QVariant::fromValue<qint64>(r);
}

}  // namespace books::ledger
