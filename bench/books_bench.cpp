// The village books over a generated year of 20,000 journal lines on 500 accounts, each beside
// the bare SQLite statement that does the same work (compare "_Rukama" with "_Sqlite"), checked
// equal before either is timed: posting an entry of 2 and of 10 lines, the next voucher number,
// the used-voucher check, the account look-up totals, the month totals of every account (the
// month columns read in one pass on both sides; the columns are checked against the journal's
// sums once) as the ledgers read the chart, the voucher view rebuild, and the account search
// beside its floor ("_Widgets": the bare statement, then the same rows in a plain table of the
// window's size, its current cell moved to the match).
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "books/Books.h"
#include "books/OpenEntry.h"
#include "books/Frm_cariperk.h"
#include "books/Ledgers.h"
#include "common/LayoutsBooks.h"
#include "common/WorkRows.h"
#include "install/Catalogue.h"
#include "install/Delivered.h"
#include "install/JournalGenerator.h"
#include "platform/db/Database.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Forms.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>

namespace {

using bench::rowsCounter;
using bench::Statement;

struct Books {
    QString dir;
    QString path;       // pembukuan.mdb
    QString show;       // Pembkshow.mdb
    std::vector<QString> accounts;
};

db::DatabasePtr makeBooksFile(const QString& path, const QString& file) {
    auto d = db::Database::open(path, true);
    const install::ProgramDatabase& entry = install::programDatabase(file);
    db::Transaction tx(*d);
    for (const db::TableLayout* l : entry.tables) d->createTable(*l);
    for (const auto& [table, field] : entry.indexes) d->createIndex(QString::fromUtf8(table), field);
    install::deliverRows(file, *d, {});
    tx.commit();
    return d;
}

// Made once per process: the books of a generated year, every entry posted by the posting step
// with its date in the date box; the program folder is their folder.
const Books& generatedBooks() {
    static const Books b = [] {
        static QTemporaryDir tmp;
        Books out;
        out.dir = tmp.path();
        QDir::setCurrent(out.dir);
        out.path = out.dir + QStringLiteral("/pembukuan.mdb");
        out.show = out.dir + QStringLiteral("/Pembkshow.mdb");
        auto d = makeBooksFile(out.path, QString::fromUtf8(dbfile::Pembukuan));
        makeBooksFile(out.show, QString::fromUtf8(dbfile::Pembkshow));
        d->exec(QStringLiteral("PRAGMA synchronous = OFF"));
        install::JournalOptions year;
        year.lines = bench::sized(year.lines);
        install::JournalGenerator g(year);
        g.fillAccounts(*d);
        out.accounts = g.accounts();
        books::OpenEntry entry;
        for (const install::GeneratedEntry& e : g.entries()) {
            const QString code = books::voucherCode(e.type, books::runom(e.number));
            for (const auto& l : e.lines)
                entry.add(*d, {l.nomor, l.uraian, code, e.number, e.date, l.debit, l.amount});
            const auto posted = entry.post(*d, e.date, QDateTime(e.date, QTime(10, 0)));
            if (posted.result != books::PostResult::Posted)
                qFatal("generated entry %s not posted (%d): %s", qPrintable(code), int(posted.result),
                       qPrintable(posted.message));
        }
        return out;
    }();
    QDir::setCurrent(b.dir);
    return b;
}

// ---- posting an entry of n lines (each iteration posts a new voucher)

// What the postings left: the journal's rows and sums, June's month columns, the open entry.
QString bookState(const QString& path) {
    Statement s(path, "SELECT (SELECT count(*) || '/' || total(\"Debet\") || '/' || total(\"Kredit\") FROM \"Jurnal\") "
                      "|| '|' || (SELECT total(\"Debet06\") || '/' || total(\"Kredit06\") FROM \"Perkiraan\") "
                      "|| '|' || (SELECT count(*) FROM \"Transaksi\")");
    return s.next() ? bench::columnText(s.st(), 0) : QString();
}

QString delta(const QString& before, const QString& after) {
    QStringList out;
    const QStringList a = before.split(QRegularExpression(QStringLiteral("[|/]"))),
                      b = after.split(QRegularExpression(QStringLiteral("[|/]")));
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) out << QString::number(b[i].toDouble() - a[i].toDouble());
    return out.join(u',');
}

void postOurs(db::Database& d, const Books& b, int n, qint64 number) {
    static books::OpenEntry entry;   // one journal posting entry after entry
    const QString code = books::voucherCode("ZZ", books::runom(number));
    for (int i = 0; i < n; ++i)
        entry.add(d, {b.accounts[size_t(i * 37) % b.accounts.size()], "bench", code, number, QDate(2024, 6, 1),
                           i % 2 == 0, 1000 * books::kRupiah});
    const auto out = entry.post(d, QDate(2024, 6, 1), QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    if (out.result != books::PostResult::Posted) throw std::runtime_error(("not posted: " + out.message).toStdString());
}

struct BarePost {
    explicit BarePost(const Books& b) : b(b), h(bench::openBare(b.path)) {
        const auto make = [&](const char* sql) { return std::make_unique<Statement>(h, sql); };
        add = make("INSERT INTO \"Transaksi\" (\"Nomor\", \"Uraian\", \"Bukti\", \"NoBukti\", \"Tanggal\", "
                   "\"Debet\", \"Kredit\") VALUES (?1, 'bench', ?2, ?3, '2024-06-01', ?4, ?5)");
        used = make("SELECT 1 FROM \"Jurnal\" WHERE \"Bukti\" = ?1 COLLATE NOCASE AND \"Bukti\" = ?1 LIMIT 1");
        copy = make("INSERT INTO \"Jurnal\" SELECT '20240601' || '09:00:00' || \"Nomor\", \"Nomor\", \"Uraian\", "
                    "\"Bukti\", \"NoBukti\", \"Tanggal\", NULL, \"Debet\", \"Kredit\", NULL FROM \"Transaksi\" ORDER BY rowid");
        grow = make("UPDATE \"Perkiraan\" SET \"Debet06\" = \"Debet06\" + t.d, \"Kredit06\" = \"Kredit06\" + t.k "
                    "FROM (SELECT \"Nomor\" AS n, sum(\"Debet\") AS d, sum(\"Kredit\") AS k FROM \"Transaksi\" "
                    "GROUP BY \"Nomor\") AS t WHERE \"Perkiraan\".\"Nomor\" = t.n");
        clear = make("DELETE FROM \"Transaksi\"");
        begin = make("BEGIN IMMEDIATE");
        commit = make("COMMIT");
    }
    ~BarePost() {
        for (auto* p : {&add, &used, &copy, &grow, &clear, &begin, &commit}) p->reset();
        sqlite3_close(h);
    }
    bool run(int n, qint64 number) {
        const QString code = QStringLiteral("YY-%1").arg(number);
        for (int i = 0; i < n; ++i) {
            add->bindText(1, b.accounts[size_t(i * 37) % b.accounts.size()]);
            add->bindText(2, code);
            sqlite3_bind_int64(add->st(), 3, number);
            sqlite3_bind_int64(add->st(), 4, i % 2 == 0 ? 1000 * books::kRupiah : 0);
            sqlite3_bind_int64(add->st(), 5, i % 2 == 0 ? 0 : 1000 * books::kRupiah);
            add->exec();
        }
        begin->exec();
        used->bindText(1, code);
        const bool taken = used->next();
        used->reset();
        copy->exec();
        grow->exec();
        clear->exec();
        return commit->exec() && !taken;
    }
    const Books& b;
    sqlite3* h;
    std::unique_ptr<Statement> add, used, copy, grow, clear, begin, commit;
};

// The journal rows after rowid `after`, every field with its storage kind but the voucher's
// code and number (each side posts its own voucher).
QStringList journalAfter(const QString& path, long long after) {
    Statement s(path, "SELECT * FROM \"Jurnal\" WHERE rowid > ?1 ORDER BY rowid");
    sqlite3_bind_int64(s.st(), 1, after);
    QStringList rows;
    while (s.next()) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(s.st()); ++c)
            if (c != JurnalLine::Bukti && c != JurnalLine::NoBukti)
                row << QString::number(sqlite3_column_type(s.st(), c)) + u':' + bench::columnText(s.st(), c);
        rows << row.join(u'|');
    }
    return rows;
}

long long lastJournalRow(const QString& path) {
    Statement s(path, "SELECT coalesce(max(rowid), 0) FROM \"Jurnal\"");
    return s.next() ? s.integer(0) : 0;
}

// One posting on each side: the same rows and sums added to the journal and to June's columns,
// the journal's rows alike field by field.
QString comparePost(int n) {
    const Books& b = generatedBooks();
    static qint64 number = 700000;
    QString before = bookState(b.path);
    long long last = lastJournalRow(b.path);
    {
        auto d = db::Database::open(b.path);
        postOurs(*d, b, n, ++number);
    }
    const QString ours = delta(before, bookState(b.path));
    const QStringList ourRows = journalAfter(b.path, last);
    before = bookState(b.path);
    last = lastJournalRow(b.path);
    {
        BarePost bare(b);
        if (!bare.run(n, ++number)) return QStringLiteral("bare not posted");
    }
    const QString theirs = delta(before, bookState(b.path));
    if (ours != theirs) return ours + QStringLiteral(" against ") + theirs;
    const QStringList theirRows = journalAfter(b.path, last);
    if (ourRows.size() != n || ourRows != theirRows)
        return QStringLiteral("journal rows: %1 against %2").arg(ourRows.join(u'/'), theirRows.join(u'/'));
    return {};
}

void BM_BooksPost_Rukama(benchmark::State& state) {
    const Books& b = generatedBooks();
    const int n = int(state.range(0));
    if (bench::differs(state, QStringLiteral("the posting and the bare one"), comparePost(n))) return;
    auto d = db::Database::open(b.path);
    // Every run of the benchmark posts new voucher numbers.
    static qint64 number = 900000;
    for (auto _ : state) postOurs(*d, b, n, ++number);
    rowsCounter(state, n * (long long)state.iterations());
}

void BM_BooksPost_Sqlite(benchmark::State& state) {
    const Books& b = generatedBooks();
    const int n = int(state.range(0));
    if (bench::differs(state, QStringLiteral("the posting and the bare one"), comparePost(n))) return;
    BarePost bare(b);
    static qint64 number = 800000;
    for (auto _ : state)
        if (!bare.run(n, ++number)) state.SkipWithError("voucher used");
    rowsCounter(state, n * (long long)state.iterations());
}

// ---- next voucher number and the used-voucher check

struct BareNextNumber {
    BareNextNumber()
        : s(generatedBooks().path, "SELECT max(\"NoBukti\") FROM \"Jurnal\" WHERE \"Bukti\" >= ?1 COLLATE NOCASE AND "
                                   "\"Bukti\" < ?2 COLLATE NOCASE AND substr(\"Bukti\", 1, 2) = 'KK'") {}
    qint64 run() {
        s.bindPrefix("KK");
        s.next();
        const qint64 n = std::max<qint64>(s.integer(0), 0) + 1;
        s.reset();
        return n;
    }
    Statement s;
};

QString compareNextNumber() {
    auto d = db::Database::open(generatedBooks().path);
    BareNextNumber bare;
    const qint64 ours = books::nextVoucherNumber(*d, "KK"), theirs = bare.run();
    return ours == theirs && ours > 1 ? QString() : QStringLiteral("%1 against %2").arg(ours).arg(theirs);
}

void BM_BooksNextNumber_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the next number and the bare one"), compareNextNumber())) return;
    auto d = db::Database::open(generatedBooks().path);
    for (auto _ : state) benchmark::DoNotOptimize(books::nextVoucherNumber(*d, "KK"));
}

void BM_BooksNextNumber_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the next number and the bare one"), compareNextNumber())) return;
    BareNextNumber bare;
    for (auto _ : state) benchmark::DoNotOptimize(bare.run());
}

struct BareVoucherUsed {
    BareVoucherUsed()
        : s(generatedBooks().path, "SELECT 1 FROM \"Jurnal\" WHERE \"Bukti\" = ?1 COLLATE NOCASE AND \"Bukti\" = ?1 LIMIT 1") {}
    bool run(const QString& code) {
        s.bindText(1, code);
        const bool used = s.next();
        s.reset();
        return used;
    }
    Statement s;
};

// Vouchers given and not given: the same answer.
QString compareVoucherUsed() {
    auto d = db::Database::open(generatedBooks().path);
    BareVoucherUsed bare;
    for (const QString& code : {books::voucherCode("KM", books::runom(1)), books::voucherCode("KM", books::runom(499)),
                                QStringLiteral("QQ-1")})
        if (books::voucherUsed(*d, code) != bare.run(code)) return code;
    return {};
}

void BM_BooksVoucherUsed_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the used-voucher check and the bare one"), compareVoucherUsed())) return;
    auto d = db::Database::open(generatedBooks().path);
    int i = 0;
    for (auto _ : state)
        if (!books::voucherUsed(*d, books::voucherCode("KM", books::runom(1 + (i++ % 500)))))
            state.SkipWithError("not found");
}

void BM_BooksVoucherUsed_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the used-voucher check and the bare one"), compareVoucherUsed())) return;
    BareVoucherUsed bare;
    int i = 0;
    for (auto _ : state)
        if (!bare.run(books::voucherCode("KM", books::runom(1 + (i++ % 500))))) state.SkipWithError("not found");
}

// ---- the journal's account look-up with its totals

// The bare totals: the account's opening and month columns, the debits and the credits summed.
struct BareAccountTotals {
    BareAccountTotals() : s(generatedBooks().path, sql().constData()) {}
    static QByteArray sql() {
        QString cols;
        for (int f = 3; f <= 27; ++f)
            cols += (f > 3 ? QStringLiteral(", ") : QString()) + db::quotedName(layouts::perkiraan().at(f).name);
        return ("SELECT \"Nama\", " + cols + " FROM \"Perkiraan\" WHERE \"Nomor\" = ?1 COLLATE NOCASE "
                "AND \"Nomor\" = ?1 LIMIT 1").toUtf8();
    }
    // debit/credit, opening included on its side; empty when none.
    QString run(const QString& nomor) {
        s.bindText(1, nomor);
        QString out;
        if (s.next()) {
            const qint64 opening = s.integer(1);
            qint64 debit = opening >= 0 ? opening : 0, credit = opening < 0 ? -opening : 0;
            for (int c = 2; c <= 25; c += 2) {
                debit += s.integer(c);
                credit += s.integer(c + 1);
            }
            out = QStringLiteral("%1/%2").arg(debit).arg(credit);
        }
        s.reset();
        return out;
    }
    Statement s;
};

QString compareAccountTotals() {
    const Books& b = generatedBooks();
    auto d = db::Database::open(b.path);
    BareAccountTotals bare;
    for (size_t i = 7; i < 7 * 40; i += 7) {
        const auto a = books::findAccount(*d, b.accounts[i % b.accounts.size()]);
        const QString ours = a ? QStringLiteral("%1/%2").arg(a->debit).arg(a->credit) : QString();
        const QString theirs = bare.run(b.accounts[i % b.accounts.size()]);
        if (ours != theirs || ours.isEmpty()) return b.accounts[i % b.accounts.size()] + u' ' + ours + u' ' + theirs;
    }
    return {};
}

void BM_BooksAccountTotals_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the totals and the bare ones"), compareAccountTotals())) return;
    const Books& b = generatedBooks();
    auto d = db::Database::open(b.path);
    size_t i = 0;
    for (auto _ : state) {
        const auto a = books::findAccount(*d, b.accounts[(i += 7) % b.accounts.size()]);
        if (!a) state.SkipWithError("no account");
        benchmark::DoNotOptimize(a->debit);
    }
}

void BM_BooksAccountTotals_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the totals and the bare ones"), compareAccountTotals())) return;
    const Books& b = generatedBooks();
    BareAccountTotals bare;
    size_t i = 0;
    for (auto _ : state)
        if (bare.run(b.accounts[(i += 7) % b.accounts.size()]).isEmpty()) state.SkipWithError("no account");
}

// ---- the chart with its month columns, as the ledgers read it, and the month totals

// Every account of the chart with a number, as the ledgers read the chart
// (books::ledger::groupAccounts of the whole chart), and the sum of its month columns.
qint64 monthTotalsOurs(db::Database& d, std::vector<books::ledger::AccountMonths>* accounts) {
    *accounts = books::ledger::groupAccounts(d, QString());
    qint64 all = 0;
    for (const auto& a : *accounts)
        for (int m = 0; m < 12; ++m) all += a.debit[size_t(m)] + a.credit[size_t(m)];
    return all;
}

// The bare reading: the number, name, opening and 24 month columns of every account with a
// number in table order, made into the same accounts, and the same sum.
struct BareMonthTotals {
    BareMonthTotals() : s(generatedBooks().path, sql().constData()) {}
    static QByteArray sql() {
        QString cols;
        for (int f = Perkiraan::FirstMonth; f <= Perkiraan::LastMonth; ++f)
            cols += QStringLiteral(", ") + db::quotedName(layouts::perkiraan().at(f).name);
        return ("SELECT \"Nomor\", \"Nama\", \"Saldo Awal\"" + cols + " FROM \"Perkiraan\" WHERE \"Nomor\" <> '' ORDER BY rowid")
            .toUtf8();
    }
    qint64 run(std::vector<books::ledger::AccountMonths>* accounts) {
        accounts->clear();
        qint64 all = 0;
        while (s.next()) {
            books::ledger::AccountMonths a;
            a.nomor = bench::columnText(s.st(), 0);
            a.nama = bench::columnText(s.st(), 1);
            a.saldoAwal = s.integer(2);
            for (int m = 0; m < 12; ++m) {
                a.debit[size_t(m)] = s.integer(3 + 2 * m);
                a.credit[size_t(m)] = s.integer(4 + 2 * m);
                all += a.debit[size_t(m)] + a.credit[size_t(m)];
            }
            accounts->push_back(std::move(a));
        }
        s.reset();
        return all;
    }
    Statement s;
};

// The columns hold what the journal holds (March, the generated entries), and both sides read
// the same accounts, every field of each.
QString compareMonthTotals() {
    auto d = db::Database::open(generatedBooks().path);
    const auto cols = d->query(QStringLiteral("SELECT sum(\"Debet03\"), sum(\"Kredit03\") FROM \"Perkiraan\""));
    const auto sums = d->query(QStringLiteral("SELECT sum(\"Debet\"), sum(\"Kredit\") FROM \"Jurnal\" "
                                              "WHERE substr(\"Tanggal\", 6, 2) = '03' AND \"Bukti\" NOT LIKE 'ZZ%' "
                                              "AND \"Bukti\" NOT LIKE 'YY%'"));
    if (cols[0][0].toLongLong() != sums[0][0].toLongLong() || cols[0][1].toLongLong() != sums[0][1].toLongLong())
        return QStringLiteral("the month columns differ from the journal");
    std::vector<books::ledger::AccountMonths> a, b;
    BareMonthTotals bare;
    const qint64 ours = monthTotalsOurs(*d, &a), theirs = bare.run(&b);
    if (ours != theirs || a.size() != b.size() || a.size() < 400)
        return QStringLiteral("%1 accounts, %2 against %3 accounts, %4").arg(a.size()).arg(ours).arg(b.size()).arg(theirs);
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].nomor != b[i].nomor || a[i].nama != b[i].nama || a[i].saldoAwal != b[i].saldoAwal ||
            a[i].debit != b[i].debit || a[i].credit != b[i].credit)
            return QStringLiteral("account %1: %2 %3 against %4 %5").arg(i).arg(a[i].nomor, a[i].nama, b[i].nomor, b[i].nama);
    return {};
}

void BM_BooksMonthTotals_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the month totals and the bare ones"), compareMonthTotals())) return;
    auto d = db::Database::open(generatedBooks().path);
    std::vector<books::ledger::AccountMonths> accounts;
    long long n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(monthTotalsOurs(*d, &accounts));
        n += (long long)accounts.size();
    }
    rowsCounter(state, n);
}

void BM_BooksMonthTotals_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the month totals and the bare ones"), compareMonthTotals())) return;
    BareMonthTotals bare;
    std::vector<books::ledger::AccountMonths> accounts;
    long long n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bare.run(&accounts));
        n += (long long)accounts.size();
    }
    rowsCounter(state, n);
}

// ---- the voucher view rebuilt for one type

// What the view holds: every field of its rows, with its storage kind, in order.
QString viewRows(const Books& b) {
    Statement s(b.show, "SELECT * FROM \"Transaksi\" ORDER BY rowid");
    QStringList rows;
    while (s.next()) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(s.st()); ++c)
            row << QString::number(sqlite3_column_type(s.st(), c)) + u':' + bench::columnText(s.st(), c);
        rows << row.join(u'|');
    }
    return QString::number(rows.size()) + u'/' + rows.join(u',');
}

struct BareViewRebuild {
    explicit BareViewRebuild(const Books& b) : h(bench::openBare(b.show)) { bench::attach(h, b.path, "books"); }
    ~BareViewRebuild() { sqlite3_close(h); }
    void run() {
        sqlite3_exec(h, "BEGIN IMMEDIATE; DELETE FROM main.\"Transaksi\"; INSERT INTO main.\"Transaksi\" "
                        "SELECT * FROM books.\"Jurnal\" WHERE \"Bukti\" <> '' AND upper(substr(\"Bukti\", 1, 2)) = 'KK' "
                        "ORDER BY rowid; COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3* h;
};

QString compareViewRebuild() {
    const Books& b = generatedBooks();
    auto d = db::Database::open(b.path);
    auto show = db::Database::open(b.show);
    common::WorkRows shown(QStringLiteral("Transaksi"));
    books::rebuildView(*d, *show, shown, "KK", false, QDate());
    const QString ours = viewRows(b);
    {
        auto clear = db::Database::open(b.show);
        clear->remove(QStringLiteral("Transaksi"), {});
    }
    BareViewRebuild bare(b);
    bare.run();
    const QString theirs = viewRows(b);
    return ours == theirs && !ours.startsWith(QLatin1String("0/")) ? QString() : QStringLiteral("the view's rows differ");
}

void BM_BooksViewRebuild_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the view and the bare copy"), compareViewRebuild())) return;
    const Books& b = generatedBooks();
    auto d = db::Database::open(b.path);
    auto show = db::Database::open(b.show);
    common::WorkRows shown(QStringLiteral("Transaksi"));
    long long n = 0;
    for (auto _ : state) n += books::rebuildView(*d, *show, shown, "KK", false, QDate());
    rowsCounter(state, n);
}

void BM_BooksViewRebuild_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the view and the bare copy"), compareViewRebuild())) return;
    BareViewRebuild bare(generatedBooks());
    for (auto _ : state) bare.run();
}

// ---- the account search: a prefix typed into the search window, the grid moved to the match

// Typed in turn, so that every search moves the grid: the first names beginning so are far apart.
const char* const kSearched[] = {"Belanja Modal 4", "Belanja Modal 49"};

Frm_cariperk* accountSearch() {
    generatedBooks();
    bench::ensureApplication();
    auto* f = forms::get<Frm_cariperk>();
    f->show();
    ui::setListIndex(f->Combo1, 0);
    return f;
}

// Our search of one text: the grid's row afterwards.
long long searchOurs(Frm_cariperk* f, const char* text) {
    f->Txt_cari->setText(QString::fromUtf8(text));
    f->Txt_cari_KeyUp(Qt::Key_4);
    return f->DBGrid1->currentRowIndex();
}

// The floor: the same box and the grid's rows in a plain QTableWidget of the grid's size, shown;
// the typed text written into the box, the row of the first name beginning with it (letter case
// aside) found by one bare statement, and the table's current cell moved there.
struct AccountSearchFloor {
    explicit AccountSearchFloor(const ui::BoundGrid* grid)
        : h(generatedBooks().path),
          s(h.h, "SELECT rowid FROM \"Perkiraan\" WHERE substr(\"Nama\", 1, ?2) = ?1 COLLATE NOCASE ORDER BY rowid LIMIT 1"),
          before(h.h, "SELECT count(*) FROM \"Perkiraan\" WHERE rowid < ?1") {
        auto* layout = new QVBoxLayout(&window);
        box = new QLineEdit(&window);
        const auto* m = grid->model();
        table = new QTableWidget(int(grid->rowCount()), m->columnCount(), &window);
        QStringList captions;
        for (int c = 0; c < m->columnCount(); ++c) {
            captions << m->headerData(c, Qt::Horizontal).toString();
            table->setColumnWidth(c, grid->columnWidth(c));
        }
        table->setHorizontalHeaderLabels(captions);
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) table->setItem(r, c, new QTableWidgetItem(grid->cellText(r, c)));
        layout->addWidget(box);
        layout->addWidget(table);
        window.resize(grid->window()->size());
        window.show();
    }
    long long run(const char* text) {
        box->setText(QString::fromUtf8(text));
        const QByteArray t = box->text().trimmed().toUtf8();
        sqlite3_bind_text(s.st(), 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(s.st(), 2, int(t.size()));
        long long row = -1;
        if (s.next()) {
            sqlite3_bind_int64(before.st(), 1, s.integer(0));
            before.next();
            row = before.integer(0);
            before.reset();
        }
        s.reset();
        if (row >= 0) table->setCurrentCell(int(row), std::max(0, table->currentColumn()));
        else table->setCurrentItem(nullptr);
        return row;
    }
    ~AccountSearchFloor() {
        s.reset();
        before.reset();
    }
    bench::Connection h;
    QWidget window;
    QLineEdit* box = nullptr;
    QTableWidget* table = nullptr;
    Statement s, before;
};

// Both searches of both texts: the same row, and the row's number the name's.
QString compareAccountSearch() {
    Frm_cariperk* f = accountSearch();
    AccountSearchFloor floor(f->DBGrid1);
    QString diff;
    for (const char* text : kSearched) {
        const long long ours = searchOurs(f, text), theirs = floor.run(text);
        const QString name = ours < 0 ? QString() : f->DBGrid1->cellText(ours, 1);
        if (ours != theirs || ours < 0 || !name.startsWith(QString::fromUtf8(text)))
            diff = QStringLiteral("%1: row %2 (%3) against %4").arg(QString::fromUtf8(text)).arg(ours).arg(name).arg(theirs);
    }
    f->unload();
    ui::flushDeletedForms();
    return diff;
}

void BM_BooksAccountSearch_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the search and the floor"), compareAccountSearch())) return;
    Frm_cariperk* f = accountSearch();
    size_t i = 0;
    for (auto _ : state)
        if (searchOurs(f, kSearched[i++ % 2]) < 0) state.SkipWithError("not found");
    f->unload();
    ui::flushDeletedForms();
}

void BM_BooksAccountSearch_Widgets(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the search and the floor"), compareAccountSearch())) return;
    Frm_cariperk* f = accountSearch();
    AccountSearchFloor floor(f->DBGrid1);
    f->unload();
    ui::flushDeletedForms();
    size_t i = 0;
    for (auto _ : state)
        if (floor.run(kSearched[i++ % 2]) < 0) state.SkipWithError("not found");
}

BENCHMARK(BM_BooksPost_Rukama)->Arg(2)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BooksPost_Sqlite)->Arg(2)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BooksNextNumber_Rukama)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BooksNextNumber_Sqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BooksVoucherUsed_Rukama)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BooksVoucherUsed_Sqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BooksAccountTotals_Rukama)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BooksAccountTotals_Sqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BooksMonthTotals_Rukama)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BooksMonthTotals_Sqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BooksViewRebuild_Rukama)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BooksViewRebuild_Sqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BooksAccountSearch_Rukama)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BooksAccountSearch_Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
