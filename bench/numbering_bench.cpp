// The numbering of the entry forms over 10,000 and 100,000 residents, each beside the bare
// SQLite query that reads the same rows (compare "_Rukama" with "_Sqlite" of the same size):
// the candidates of a partial NIK and the next free register number.
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/NikSearch.h"
#include "common/Numbering.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

namespace {

using bench::generatedRegister;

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
    state.counters["rows"] = benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
}

void BM_NikCandidates_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    Bare b(r.path, "SELECT \"No.Induk\", \"KTP\", \"Nama\" FROM PENDUDUK WHERE \"KTP\" >= ?1 "
                   "COLLATE NOCASE AND \"KTP\" < ?2 COLLATE NOCASE AND substr(\"KTP\", 1, 12) = ?1 "
                   "ORDER BY rowid");
    static const QString highest = QString::fromUcs4(U"\U0010FFFF", 1);
    int i = 0;
    long long found = 0;
    for (auto _ : state) {
        const QString& key = r.nikPrefix[i++ % r.nikPrefix.size()];
        b.bindText(1, key);
        b.bindText(2, key + highest);
        long long n = 0;
        while (sqlite3_step(b.st()) == SQLITE_ROW) {
            for (int c = 0; c < 3; ++c) benchmark::DoNotOptimize(sqlite3_column_text(b.st(), c));
            ++n;
        }
        if (n == 0) state.SkipWithError("not found");
        found += n;
        sqlite3_reset(b.st());
    }
    state.counters["rows"] = benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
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
    Bare b(r.path,
           "SELECT max(v) FROM ("
           DIGITS("PENDUDUK") BLANKS("PENDUDUK") " UNION ALL "
           DIGITS("Meninggal") BLANKS("Meninggal") " UNION ALL "
           DIGITS("Pindah") BLANKS("Pindah") " UNION ALL "
           DIGITS("\"Data yang dihapus\"") BLANKS("\"Data yang dihapus\"") ")");
#undef DIGITS
#undef BLANKS
    for (auto _ : state) {
        if (sqlite3_step(b.st()) != SQLITE_ROW) state.SkipWithError("no result");
        benchmark::DoNotOptimize(sqlite3_column_int64(b.st(), 0) + 1);
        sqlite3_reset(b.st());
    }
}

#define NUMBERING_SIZES(fn) BENCHMARK(fn)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)
NUMBERING_SIZES(BM_NikCandidates_Rukama);
NUMBERING_SIZES(BM_NikCandidates_Sqlite);
NUMBERING_SIZES(BM_NextInduk_Rukama);
NUMBERING_SIZES(BM_NextInduk_Sqlite);

}  // namespace
