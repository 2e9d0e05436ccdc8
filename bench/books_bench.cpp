// The village books over a generated year of 20,000 journal lines on 500 accounts, each beside
// the bare SQLite statement that does the same work (compare "_Rukama" with "_Sqlite"): posting
// an entry of 2 and of 10 lines, the next voucher number, the used-voucher check, the account
// look-up totals, the month totals of every account (the month columns beside SUM over the
// journal, checked equal first), the voucher view rebuild and the account search.
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "books/Books.h"
#include "books/Frm_cariperk.h"
#include "common/LayoutsBooks.h"
#include "install/Catalogue.h"
#include "install/Delivered.h"
#include "install/JournalGenerator.h"
#include "platform/db/Database.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Forms.h"

#include <QComboBox>
#include <QLineEdit>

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
        install::JournalGenerator g;
        g.fillAccounts(*d);
        out.accounts = g.accounts();
        for (const install::GeneratedEntry& e : g.entries()) {
            const QString code = books::voucherCode(e.type, books::runom(e.number));
            for (const auto& l : e.lines)
                books::addLine(*d, {l.nomor, l.uraian, code, e.number, e.date, l.debit, l.amount});
            const auto posted = books::post(*d, e.date, QDateTime(e.date, QTime(10, 0)));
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

void BM_BooksPost_Rukama(benchmark::State& state) {
    const Books& b = generatedBooks();
    auto d = db::Database::open(b.path);
    const int n = int(state.range(0));
    // Every run of the benchmark posts new voucher numbers.
    static qint64 number = 900000;
    for (auto _ : state) {
        const QString code = books::voucherCode("ZZ", books::runom(++number));
        for (int i = 0; i < n; ++i)
            books::addLine(*d, {b.accounts[size_t(i * 37) % b.accounts.size()], "bench", code, number,
                                QDate(2024, 6, 1), i % 2 == 0, 1000 * books::kRupiah});
        const auto out = books::post(*d, QDate(2024, 6, 1), QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
        if (out.result != books::PostResult::Posted) {
            state.SkipWithError(("not posted: " + out.message).toUtf8().constData());
            break;
        }
    }
    rowsCounter(state, n * (long long)state.iterations());
}

void BM_BooksPost_Sqlite(benchmark::State& state) {
    const Books& b = generatedBooks();
    sqlite3* h = bench::openBare(b.path);
    const int n = int(state.range(0));
    Statement add(h, "INSERT INTO \"Transaksi\" (\"Nomor\", \"Uraian\", \"Bukti\", \"NoBukti\", \"Tanggal\", "
                     "\"Debet\", \"Kredit\") VALUES (?1, 'bench', ?2, ?3, '2024-06-01', ?4, ?5)");
    Statement used(h, "SELECT 1 FROM \"Jurnal\" WHERE \"Bukti\" = ?1 COLLATE NOCASE AND \"Bukti\" = ?1 LIMIT 1");
    Statement copy(h, "INSERT INTO \"Jurnal\" SELECT '20240601' || '09:00:00' || \"Nomor\", \"Nomor\", \"Uraian\", "
                      "\"Bukti\", \"NoBukti\", \"Tanggal\", NULL, \"Debet\", \"Kredit\", NULL FROM \"Transaksi\" ORDER BY rowid");
    Statement grow(h, "UPDATE \"Perkiraan\" SET \"Debet06\" = \"Debet06\" + t.d, \"Kredit06\" = \"Kredit06\" + t.k "
                      "FROM (SELECT \"Nomor\" AS n, sum(\"Debet\") AS d, sum(\"Kredit\") AS k FROM \"Transaksi\" "
                      "GROUP BY \"Nomor\") AS t WHERE \"Perkiraan\".\"Nomor\" = t.n");
    Statement clear(h, "DELETE FROM \"Transaksi\"");
    Statement begin(h, "BEGIN IMMEDIATE"), commit(h, "COMMIT");
    static qint64 number = 800000;
    for (auto _ : state) {
        const QString code = QStringLiteral("YY-%1").arg(++number);
        for (int i = 0; i < n; ++i) {
            sqlite3_bind_text(add.st(), 1, b.accounts[size_t(i * 37) % b.accounts.size()].toUtf8().constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(add.st(), 2, code.toUtf8().constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(add.st(), 3, number);
            sqlite3_bind_int64(add.st(), 4, i % 2 == 0 ? 1000 * books::kRupiah : 0);
            sqlite3_bind_int64(add.st(), 5, i % 2 == 0 ? 0 : 1000 * books::kRupiah);
            add.exec();
        }
        begin.exec();
        used.bindText(1, code);
        if (used.next()) state.SkipWithError("voucher used");
        used.reset();
        copy.exec();
        grow.exec();
        clear.exec();
        if (!commit.exec()) state.SkipWithError(commit.error());
    }
    sqlite3_close(h);
    rowsCounter(state, n * (long long)state.iterations());
}

// ---- next voucher number and the used-voucher check

void BM_BooksNextNumber_Rukama(benchmark::State& state) {
    auto d = db::Database::open(generatedBooks().path);
    for (auto _ : state) benchmark::DoNotOptimize(books::nextVoucherNumber(*d, "KK"));
}

void BM_BooksNextNumber_Sqlite(benchmark::State& state) {
    Statement s(generatedBooks().path,
                "SELECT max(\"NoBukti\") FROM \"Jurnal\" WHERE \"Bukti\" >= ?1 COLLATE NOCASE AND "
                "\"Bukti\" < ?2 COLLATE NOCASE AND substr(\"Bukti\", 1, 2) = 'KK'");
    for (auto _ : state) {
        s.bindPrefix("KK");
        s.next();
        benchmark::DoNotOptimize(s.integer(0) + 1);
        s.reset();
    }
}

void BM_BooksVoucherUsed_Rukama(benchmark::State& state) {
    auto d = db::Database::open(generatedBooks().path);
    int i = 0;
    for (auto _ : state)
        if (!books::voucherUsed(*d, books::voucherCode("KM", books::runom(1 + (i++ % 500)))))
            state.SkipWithError("not found");
}

void BM_BooksVoucherUsed_Sqlite(benchmark::State& state) {
    Statement s(generatedBooks().path,
                "SELECT 1 FROM \"Jurnal\" WHERE \"Bukti\" = ?1 COLLATE NOCASE AND \"Bukti\" = ?1 LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        s.bindText(1, books::voucherCode("KM", books::runom(1 + (i++ % 500))));
        if (!s.next()) state.SkipWithError("not found");
        s.reset();
    }
}

// ---- the journal's account look-up with its totals

void BM_BooksAccountTotals_Rukama(benchmark::State& state) {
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
    const Books& b = generatedBooks();
    QString cols;
    for (int f = 3; f <= 27; ++f) cols += (f > 3 ? QStringLiteral(", ") : QString()) +
                                         db::quotedName(layouts::perkiraan().at(f).name);
    const QByteArray sql = ("SELECT \"Nama\", " + cols + " FROM \"Perkiraan\" WHERE \"Nomor\" = ?1 COLLATE NOCASE "
                            "AND \"Nomor\" = ?1 LIMIT 1").toUtf8();
    Statement s(b.path, sql.constData());
    size_t i = 0;
    for (auto _ : state) {
        s.bindText(1, b.accounts[(i += 7) % b.accounts.size()]);
        if (!s.next()) state.SkipWithError("no account");
        long long debit = 0;
        for (int c = 2; c <= 25; c += 2) debit += s.integer(c);
        benchmark::DoNotOptimize(debit);
        s.reset();
    }
}

// ---- month totals of every account: the month columns, and SUM over the journal

void BM_BooksMonthTotals_Rukama(benchmark::State& state) {
    auto d = db::Database::open(generatedBooks().path);
    static bool checked = false;
    if (!checked) {
        const auto cols = d->query(QStringLiteral("SELECT sum(\"Debet03\"), sum(\"Kredit03\") FROM \"Perkiraan\""));
        const auto sums = d->query(QStringLiteral("SELECT sum(\"Debet\"), sum(\"Kredit\") FROM \"Jurnal\" "
                                                  "WHERE substr(\"Tanggal\", 6, 2) = '03' AND \"Bukti\" NOT LIKE 'ZZ%' "
                                                  "AND \"Bukti\" NOT LIKE 'YY%'"));
        if (cols[0][0].toLongLong() != sums[0][0].toLongLong() || cols[0][1].toLongLong() != sums[0][1].toLongLong()) {
            state.SkipWithError("month columns differ from the journal");
            return;
        }
        checked = true;
    }
    long long n = 0;
    for (auto _ : state) {
        for (const db::Row& r : d->select(QString::fromUtf8(Perkiraan::Table))) {
            qint64 sum = 0;
            for (int f = Perkiraan::FirstMonth; f <= Perkiraan::LastMonth; ++f) sum += r[f].toLongLong();
            benchmark::DoNotOptimize(sum);
            ++n;
        }
    }
    rowsCounter(state, n);
}

void BM_BooksMonthTotals_Sqlite(benchmark::State& state) {
    Statement s(generatedBooks().path,
                "SELECT \"Nomor\", substr(\"Tanggal\", 6, 2), sum(\"Debet\"), sum(\"Kredit\") FROM \"Jurnal\" "
                "GROUP BY \"Nomor\", substr(\"Tanggal\", 6, 2)");
    long long n = 0;
    for (auto _ : state) {
        long long bytes = 0;
        n += s.readAll(0, 3, bytes);
        benchmark::DoNotOptimize(bytes);
    }
    rowsCounter(state, n);
}

// ---- the voucher view rebuilt for one type

void BM_BooksViewRebuild_Rukama(benchmark::State& state) {
    const Books& b = generatedBooks();
    auto d = db::Database::open(b.path);
    auto show = db::Database::open(b.show);
    long long n = 0;
    for (auto _ : state) n += books::rebuildView(*d, *show, "KK", false, QDate());
    rowsCounter(state, n);
}

void BM_BooksViewRebuild_Sqlite(benchmark::State& state) {
    const Books& b = generatedBooks();
    sqlite3* h = bench::openBare(b.show);
    const QByteArray attach = ("ATTACH DATABASE '" + b.path + "' AS books").toUtf8();
    sqlite3_exec(h, attach.constData(), nullptr, nullptr, nullptr);
    for (auto _ : state) {
        sqlite3_exec(h, "BEGIN IMMEDIATE; DELETE FROM main.\"Transaksi\"; INSERT INTO main.\"Transaksi\" "
                        "SELECT * FROM books.\"Jurnal\" WHERE \"Bukti\" <> '' AND upper(substr(\"Bukti\", 1, 2)) = 'KK' "
                        "ORDER BY rowid; COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(h);
}

// ---- the account search: a prefix typed into the search window

void BM_BooksAccountSearch_Rukama(benchmark::State& state) {
    generatedBooks();
    bench::ensureApplication();
    auto* f = forms::get<Frm_cariperk>();
    f->show();
    ui::setListIndex(f->Combo1, 0);
    f->Txt_cari->setText("Belanja Modal 4");
    for (auto _ : state) {
        f->Txt_cari_KeyUp(Qt::Key_4);
        if (f->DBGrid1->currentRowIndex() < 0) state.SkipWithError("not found");
    }
    f->unload();
}

void BM_BooksAccountSearch_Sqlite(benchmark::State& state) {
    Statement s(generatedBooks().path,
                "SELECT rowid FROM \"Perkiraan\" WHERE upper(substr(\"Nama\", 1, 15)) = 'BELANJA MODAL 4' "
                "ORDER BY rowid LIMIT 1");
    for (auto _ : state) {
        if (!s.next()) state.SkipWithError("not found");
        s.reset();
    }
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
BENCHMARK(BM_BooksAccountSearch_Sqlite)->Unit(benchmark::kMicrosecond);

}  // namespace
