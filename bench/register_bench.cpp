// The register forms' reading over 10,000 and 100,000 residents, each beside the bare SQLite
// query that reads the same rows (compare "_Rukama" with "_Sqlite" of the same size).
#include "RegisterFixture.h"

#include "common/LayoutsPenduduk.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using bench::generatedRegister;

const QString kTable = QString::fromLatin1(Penduduk::Table);

// Prepared once per benchmark, reset after every use.
class Bare {
public:
    Bare(const QString& path, const char* sql) : h_(bench::openBare(path)) {
        if (sqlite3_prepare_v2(h_, sql, -1, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(h_));
    }
    ~Bare() { sqlite3_finalize(st_); sqlite3_close(h_); }
    sqlite3_stmt* st() const { return st_; }
    void bindText(int i, const QString& v) {
        const QByteArray u = v.toUtf8();
        sqlite3_bind_text(st_, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
private:
    sqlite3* h_;
    sqlite3_stmt* st_ = nullptr;
};

long long textBytes(sqlite3_stmt* st, int from, int to) {
    long long n = 0;
    for (int c = from; c <= to; ++c) {
        sqlite3_column_text(st, c);
        n += sqlite3_column_bytes(st, c);
    }
    return n;
}

// A prefix as a range of the case-blind order, the fastest form the engine offers (a bound
// LIKE is prepared again on every use).
void bindPrefix(Bare& b, const QString& prefix) {
    static const QString highest = QString::fromUcs4(U"\U0010FFFF", 1);
    b.bindText(1, prefix);
    b.bindText(2, prefix + highest);
}

void rowsCounter(benchmark::State& state, long long rows) {
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}

// ---- open: the file and a cursor over the whole register

void BM_Open_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    long long rows = 0;
    for (auto _ : state) {
        auto database = db::Database::open(r.path);
        db::Recordset rs(database, kTable);
        rows += rs.recordCount();
        benchmark::DoNotOptimize(rs.text(Penduduk::Nama));
    }
    rowsCounter(state, rows);
}

void BM_Open_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    long long rows = 0;
    for (auto _ : state) {
        Bare b(r.path, "SELECT rowid FROM PENDUDUK ORDER BY rowid");
        while (sqlite3_step(b.st()) == SQLITE_ROW) ++rows;
        sqlite3_reset(b.st());
        Bare first(r.path, "SELECT \"Nama\" FROM PENDUDUK ORDER BY rowid LIMIT 1");
        sqlite3_step(first.st());
        benchmark::DoNotOptimize(textBytes(first.st(), 0, 0));
    }
    rowsCounter(state, rows);
}

// ---- scan: every row, reading register number, NIK and name as a list form does

void BM_Scan_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    auto database = db::Database::open(r.path);
    long long rows = 0;
    for (auto _ : state) {
        db::Recordset rs(database, kTable);
        qsizetype chars = 0;
        for (; !rs.eof(); rs.moveNext()) {
            chars += rs.text(Penduduk::NoInduk).size() + rs.text(Penduduk::KTP).size()
                     + rs.text(Penduduk::Nama).size();
            ++rows;
        }
        benchmark::DoNotOptimize(chars);
    }
    rowsCounter(state, rows);
}

void BM_Scan_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    Bare b(r.path, "SELECT \"No.Induk\", \"KTP\", \"Nama\" FROM PENDUDUK ORDER BY rowid");
    long long rows = 0;
    for (auto _ : state) {
        long long bytes = 0;
        while (sqlite3_step(b.st()) == SQLITE_ROW) {
            bytes += textBytes(b.st(), 0, 2);
            ++rows;
        }
        sqlite3_reset(b.st());
        benchmark::DoNotOptimize(bytes);
    }
    rowsCounter(state, rows);
}

// ---- find by register number on an open cursor, then read the name

void BM_FindInduk_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    auto database = db::Database::open(r.path);
    db::Recordset rs(database, kTable);
    int i = 0;
    for (auto _ : state) {
        const QString& key = r.induk[i++ % r.induk.size()];
        if (!rs.findFirst(db::Criteria::eq(Penduduk::NoInduk, key))) state.SkipWithError("not found");
        benchmark::DoNotOptimize(rs.text(Penduduk::Nama));
    }
}

void BM_FindInduk_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    Bare b(r.path, "SELECT rowid, \"Nama\" FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE "
                   "ORDER BY rowid LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        b.bindText(1, r.induk[i++ % r.induk.size()]);
        if (sqlite3_step(b.st()) != SQLITE_ROW) state.SkipWithError("not found");
        benchmark::DoNotOptimize(textBytes(b.st(), 1, 1));
        sqlite3_reset(b.st());
    }
}

// ---- find by the first 12 digits of a NIK (region and birth date)

void BM_FindNikPrefix_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    auto database = db::Database::open(r.path);
    db::Recordset rs(database, kTable);
    int i = 0;
    for (auto _ : state) {
        const QString& key = r.nikPrefix[i++ % r.nikPrefix.size()];
        if (!rs.findFirst(db::Criteria::prefix(Penduduk::KTP, key))) state.SkipWithError("not found");
        benchmark::DoNotOptimize(rs.text(Penduduk::Nama));
    }
}

void BM_FindNikPrefix_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    Bare b(r.path, "SELECT rowid, \"Nama\" FROM PENDUDUK WHERE \"KTP\" >= ?1 COLLATE NOCASE "
                   "AND \"KTP\" < ?2 COLLATE NOCASE ORDER BY rowid LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        bindPrefix(b, r.nikPrefix[i++ % r.nikPrefix.size()]);
        if (sqlite3_step(b.st()) != SQLITE_ROW) state.SkipWithError("not found");
        benchmark::DoNotOptimize(textBytes(b.st(), 1, 1));
        sqlite3_reset(b.st());
    }
}

// ---- name search: every resident whose name begins with three letters, sorted by name,
// listed with register number and address (a cursor, as the search list reads it)

void BM_NameSearch_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    auto database = db::Database::open(r.path);
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        const QString& key = r.namePrefix[i++ % r.namePrefix.size()];
        db::Recordset rs(database, kTable, db::Criteria::prefix(Penduduk::Nama, key), {{Penduduk::Nama}});
        qsizetype chars = 0;
        for (; !rs.eof(); rs.moveNext()) {
            chars += rs.text(Penduduk::NoInduk).size() + rs.text(Penduduk::Nama).size()
                     + rs.text(Penduduk::Alamat).size();
            ++rows;
        }
        benchmark::DoNotOptimize(chars);
    }
    rowsCounter(state, rows);
}

void BM_NameSearch_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    Bare b(r.path, "SELECT \"No.Induk\", \"Nama\", \"Alamat\" FROM PENDUDUK WHERE \"Nama\" >= ?1 "
                   "COLLATE NOCASE AND \"Nama\" < ?2 COLLATE NOCASE ORDER BY \"Nama\" COLLATE NOCASE, rowid");
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        bindPrefix(b, r.namePrefix[i++ % r.namePrefix.size()]);
        long long bytes = 0;
        while (sqlite3_step(b.st()) == SQLITE_ROW) {
            bytes += textBytes(b.st(), 0, 2);
            ++rows;
        }
        sqlite3_reset(b.st());
        benchmark::DoNotOptimize(bytes);
    }
    rowsCounter(state, rows);
}

// ---- the same search as whole rows (all 58 fields) without a cursor

void BM_NameSelect_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    auto database = db::Database::open(r.path);
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        const QString& key = r.namePrefix[i++ % r.namePrefix.size()];
        const auto found = database->select(kTable, db::Criteria::prefix(Penduduk::Nama, key), {{Penduduk::Nama}});
        rows += (long long)found.size();
        benchmark::DoNotOptimize(found.data());
    }
    rowsCounter(state, rows);
}

void BM_NameSelect_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    Bare b(r.path, "SELECT * FROM PENDUDUK WHERE \"Nama\" >= ?1 COLLATE NOCASE "
                   "AND \"Nama\" < ?2 COLLATE NOCASE ORDER BY \"Nama\" COLLATE NOCASE, rowid");
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        bindPrefix(b, r.namePrefix[i++ % r.namePrefix.size()]);
        long long bytes = 0;
        while (sqlite3_step(b.st()) == SQLITE_ROW) {
            bytes += textBytes(b.st(), 0, Penduduk::FieldCount - 1);
            ++rows;
        }
        sqlite3_reset(b.st());
        benchmark::DoNotOptimize(bytes);
    }
    rowsCounter(state, rows);
}

#define REGISTER_SIZES(fn) BENCHMARK(fn)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)
REGISTER_SIZES(BM_Open_Rukama);
REGISTER_SIZES(BM_Open_Sqlite);
REGISTER_SIZES(BM_Scan_Rukama);
REGISTER_SIZES(BM_Scan_Sqlite);
REGISTER_SIZES(BM_FindInduk_Rukama);
REGISTER_SIZES(BM_FindInduk_Sqlite);
REGISTER_SIZES(BM_FindNikPrefix_Rukama);
REGISTER_SIZES(BM_FindNikPrefix_Sqlite);
REGISTER_SIZES(BM_NameSearch_Rukama);
REGISTER_SIZES(BM_NameSearch_Sqlite);
REGISTER_SIZES(BM_NameSelect_Rukama);
REGISTER_SIZES(BM_NameSelect_Sqlite);

}  // namespace
