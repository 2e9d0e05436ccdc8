// The arrival form's register reads over 10,000 and 100,000 residents, each beside the bare
// SQLite query that reads the same rows (compare "_Rukama" with "_Sqlite" of the same size):
//   RwList        the RW values of a hamlet (its choice offers them)
//   ParentInduk   a parent found by register number, compared by value
//   ParentNik     a parent found by the whole NIK
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/RwRtLists.h"
#include "events/OrangTua.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

namespace {

using bench::generatedRegister;
using bench::rowsCounter;
using bench::Statement;

// Hamlets of residents picked at random.
QStringList hamlets(const bench::Register& r) {
    auto d = db::Database::open(r.path);
    QStringList out;
    for (int i = 0; i < 50 && i < r.induk.size(); ++i) {
        const auto rows = d->select(QString::fromLatin1(Penduduk::Table),
                                    db::Criteria::eq(Penduduk::NoInduk, r.induk[i]), {}, 1);
        if (!rows.empty()) out << db::asText(rows.front()[Penduduk::Dukuh]);
    }
    return out;
}

void BM_RwList_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    const QStringList h = hamlets(r);
    auto database = db::Database::open(r.path);
    int i = 0;
    long long found = 0;
    for (auto _ : state) {
        const QStringList rw = rwrt::rwOf(*database, h[i++ % h.size()]);
        if (rw.isEmpty()) state.SkipWithError("no RW");
        found += rw.size();
    }
    rowsCounter(state, found);
}

void BM_RwList_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    const QStringList h = hamlets(r);
    Statement b(r.path, "SELECT \"RW\" FROM PENDUDUK WHERE \"Dukuh\" = ?1 COLLATE NOCASE ORDER BY rowid");
    int i = 0;
    long long found = 0;
    for (auto _ : state) {
        b.bindText(1, h[i++ % h.size()]);
        long long bytes = 0;
        const long long n = b.readAll(0, 0, bytes);
        if (n == 0) state.SkipWithError("no rows");
        found += n;
        benchmark::DoNotOptimize(bytes);
    }
    rowsCounter(state, found);
}

void BM_ParentInduk_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    auto database = db::Database::open(r.path);
    int i = 0;
    for (auto _ : state) {
        // Typed without its leading zeros: compared by value.
        const QString typed = QString::number(r.induk[i++ % r.induk.size()].toLongLong());
        const auto rows = orangtua::find(*database, true, typed);
        if (rows.empty()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_ParentInduk_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    Statement b(r.path, "SELECT * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE AND \"No.Induk\" = ?1 ORDER BY rowid");
    int i = 0;
    for (auto _ : state) {
        b.bindText(1, r.induk[i++ % r.induk.size()]);
        long long bytes = 0;
        if (b.readAll(0, 55, bytes) == 0) state.SkipWithError("not found");
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_ParentNik_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    auto database = db::Database::open(r.path);
    QStringList niks;
    for (int i = 0; i < 200; ++i) {
        const auto rows = database->select(QString::fromLatin1(Penduduk::Table),
                                           db::Criteria::eq(Penduduk::NoInduk, r.induk[i]), {}, 1);
        niks << db::asText(rows.front()[Penduduk::KTP]);
    }
    int i = 0;
    for (auto _ : state) {
        const auto rows = orangtua::find(*database, false, niks[i++ % niks.size()]);
        if (rows.empty()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_ParentNik_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    QStringList niks;
    {
        auto database = db::Database::open(r.path);
        for (int i = 0; i < 200; ++i) {
            const auto rows = database->select(QString::fromLatin1(Penduduk::Table),
                                               db::Criteria::eq(Penduduk::NoInduk, r.induk[i]), {}, 1);
            niks << db::asText(rows.front()[Penduduk::KTP]);
        }
    }
    Statement b(r.path, "SELECT * FROM PENDUDUK WHERE \"KTP\" = ?1 COLLATE NOCASE AND \"KTP\" = ?1 ORDER BY rowid");
    int i = 0;
    for (auto _ : state) {
        b.bindText(1, niks[i++ % niks.size()]);
        long long bytes = 0;
        if (b.readAll(0, 55, bytes) == 0) state.SkipWithError("not found");
        benchmark::DoNotOptimize(bytes);
    }
}

}  // namespace

#define ARRIVAL_SIZES(fn) BENCHMARK(fn)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)
ARRIVAL_SIZES(BM_RwList_Rukama);
ARRIVAL_SIZES(BM_RwList_Sqlite);
ARRIVAL_SIZES(BM_ParentInduk_Rukama);
ARRIVAL_SIZES(BM_ParentInduk_Sqlite);
ARRIVAL_SIZES(BM_ParentNik_Rukama);
ARRIVAL_SIZES(BM_ParentNik_Sqlite);
