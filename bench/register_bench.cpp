// The register forms' reading over 10,000 and 100,000 residents, each beside the bare SQLite
// query that reads the same rows (compare "_Rukama" with "_Sqlite" of the same size).
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/LayoutsPenduduk.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

namespace {

using bench::generatedRegister;
using bench::rowsCounter;
using bench::Statement;

const QString kTable = QString::fromLatin1(Penduduk::Table);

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
        Statement b(r.path, "SELECT rowid FROM PENDUDUK ORDER BY rowid");
        rows += b.countAll();
        Statement first(r.path, "SELECT \"Nama\" FROM PENDUDUK ORDER BY rowid LIMIT 1");
        first.next();
        benchmark::DoNotOptimize(first.textBytes(0, 0));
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
    Statement b(r.path, "SELECT \"No.Induk\", \"KTP\", \"Nama\" FROM PENDUDUK ORDER BY rowid");
    long long rows = 0;
    for (auto _ : state) {
        long long bytes = 0;
        rows += b.readAll(0, 2, bytes);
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
    Statement b(r.path, "SELECT rowid, \"Nama\" FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE "
                        "ORDER BY rowid LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        b.bindText(1, r.induk[i++ % r.induk.size()]);
        if (!b.next()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(b.textBytes(1, 1));
        b.reset();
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
    Statement b(r.path, "SELECT rowid, \"Nama\" FROM PENDUDUK WHERE \"KTP\" >= ?1 COLLATE NOCASE "
                        "AND \"KTP\" < ?2 COLLATE NOCASE ORDER BY rowid LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        b.bindPrefix(r.nikPrefix[i++ % r.nikPrefix.size()]);
        if (!b.next()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(b.textBytes(1, 1));
        b.reset();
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
    Statement b(r.path, "SELECT \"No.Induk\", \"Nama\", \"Alamat\" FROM PENDUDUK WHERE \"Nama\" >= ?1 "
                        "COLLATE NOCASE AND \"Nama\" < ?2 COLLATE NOCASE ORDER BY \"Nama\" COLLATE NOCASE, rowid");
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        b.bindPrefix(r.namePrefix[i++ % r.namePrefix.size()]);
        long long bytes = 0;
        rows += b.readAll(0, 2, bytes);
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
    Statement b(r.path, "SELECT * FROM PENDUDUK WHERE \"Nama\" >= ?1 COLLATE NOCASE "
                        "AND \"Nama\" < ?2 COLLATE NOCASE ORDER BY \"Nama\" COLLATE NOCASE, rowid");
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        b.bindPrefix(r.namePrefix[i++ % r.namePrefix.size()]);
        long long bytes = 0;
        rows += b.readAll(0, Penduduk::FieldCount - 1, bytes);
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
