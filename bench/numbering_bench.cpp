// The numbering of the entry forms over 10,000 and 100,000 residents, each beside the bare
// SQLite query that reads the same rows (compare "_Rukama" with "_Sqlite" of the same size):
// the candidates of a partial NIK and the next free register number.
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/NikSearch.h"
#include "common/Numbering.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

namespace {

using bench::generatedRegister;
using bench::rowsCounter;
using bench::Statement;

// The register with the tables the next number also reads (empty, as in a new office).
const bench::Register& registerWithMovedOut(int rows) {
    const auto& r = generatedRegister(rows);
    auto d = db::Database::open(r.path);
    if (!d->hasTable(QString::fromLatin1(Meninggal::Table))) d->createTable(layouts::meninggal());
    if (!d->hasTable(QString::fromLatin1(Pindah::Table))) d->createTable(layouts::pindah());
    if (!d->hasTable(QString::fromLatin1(DataYangDihapus::Table)))
        d->createTable(layouts::dataYangDihapus());
    return r;
}

// ---- candidates of a partial NIK (region + birth part): every match, register order

void BM_NikCandidates_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    auto database = db::Database::open(r.path);
    int i = 0;
    long long found = 0;
    for (auto _ : state) {
        const auto result = nik::search(*database, r.nikPrefix[i++ % r.nikPrefix.size()], 16);
        if (result.candidates.empty()) state.SkipWithError("not found");
        found += (long long)result.candidates.size();
    }
    rowsCounter(state, found);
}

void BM_NikCandidates_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    Statement b(r.path, "SELECT \"No.Induk\", \"KTP\", \"Nama\" FROM PENDUDUK WHERE \"KTP\" >= ?1 "
                        "COLLATE NOCASE AND \"KTP\" < ?2 COLLATE NOCASE AND substr(\"KTP\", 1, 12) = ?1 "
                        "ORDER BY rowid");
    int i = 0;
    long long found = 0;
    for (auto _ : state) {
        b.bindPrefix(r.nikPrefix[i++ % r.nikPrefix.size()]);
        long long bytes = 0;
        const long long n = b.readAll(0, 2, bytes);
        if (n == 0) state.SkipWithError("not found");
        found += n;
        benchmark::DoNotOptimize(bytes);
    }
    rowsCounter(state, found);
}

// ---- next register number: the highest number of the register and the moved-out tables

void BM_NextInduk_Rukama(benchmark::State& state) {
    const auto& r = registerWithMovedOut(int(state.range(0)));
    auto database = db::Database::open(r.path);
    for (auto _ : state) {
        const long long next = numbering::nextInduk(*database);
        if (next <= 1) state.SkipWithError("empty register");
        benchmark::DoNotOptimize(next);
    }
}

void BM_NextInduk_Sqlite(benchmark::State& state) {
    const auto& r = registerWithMovedOut(int(state.range(0)));
#define DIGITS(t) "SELECT max(CAST(\"No.Induk\" AS INTEGER)) AS v FROM " t " WHERE \"No.Induk\" >= '0' " \
    "COLLATE NOCASE AND \"No.Induk\" < ':' COLLATE NOCASE UNION ALL "
#define BLANKS(t) "SELECT max(CASE WHEN ltrim(\"No.Induk\", ' ') GLOB '[0-9]*' THEN " \
    "CAST(ltrim(\"No.Induk\", ' ') AS INTEGER) ELSE 0 END) FROM " t " WHERE \"No.Induk\" >= ' ' " \
    "COLLATE NOCASE AND \"No.Induk\" < '!' COLLATE NOCASE"
    Statement b(r.path,
                "SELECT max(v) FROM ("
                DIGITS("PENDUDUK") BLANKS("PENDUDUK") " UNION ALL "
                DIGITS("Meninggal") BLANKS("Meninggal") " UNION ALL "
                DIGITS("Pindah") BLANKS("Pindah") " UNION ALL "
                DIGITS("\"Data yang dihapus\"") BLANKS("\"Data yang dihapus\"") ")");
#undef DIGITS
#undef BLANKS
    for (auto _ : state) {
        if (!b.next()) state.SkipWithError("no result");
        benchmark::DoNotOptimize(b.integer(0) + 1);
        b.reset();
    }
}

#define NUMBERING_SIZES(fn) BENCHMARK(fn)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)
NUMBERING_SIZES(BM_NikCandidates_Rukama);
NUMBERING_SIZES(BM_NikCandidates_Sqlite);
NUMBERING_SIZES(BM_NextInduk_Rukama);
NUMBERING_SIZES(BM_NextInduk_Sqlite);

}  // namespace
