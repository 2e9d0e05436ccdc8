// The numbering of the entry forms over 10,000 and 100,000 residents, each beside the bare
// SQLite query that reads the same rows (compare "_Rukama" with "_Sqlite" of the same size),
// checked equal before either is timed (and the bare statement's plan: through the indexes):
// the candidates of a partial NIK and the next free register number (the living register and
// the registers of the dead, the departed and the deleted, empty as in a new office).
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/NikSearch.h"
#include "common/Numbering.h"
#include "common/RegisterIndexes.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

namespace {

using bench::generatedRegister;
using bench::rowsCounter;
using bench::Statement;

// ---- candidates of a partial NIK (region + birth part): every match, register order

struct BareCandidates {
    explicit BareCandidates(const bench::Register& r)
        : b(r.path, "SELECT \"No.Induk\", \"KTP\", \"Nama\" FROM PENDUDUK WHERE \"KTP\" >= ?1 "
                    "COLLATE NOCASE AND \"KTP\" < ?2 COLLATE NOCASE AND substr(\"KTP\", 1, 12) = ?1 "
                    "ORDER BY rowid") {}
    // The candidates' number, NIK and name, one line each; their bytes counted.
    QStringList run(const QString& prefix) {
        b.bindPrefix(prefix);
        QStringList out;
        while (b.next()) {
            bytes += b.textBytes(0, 2);
            out << bench::columnText(b.st(), 0) + u'|' + bench::columnText(b.st(), 1) + u'|' + bench::columnText(b.st(), 2);
        }
        b.reset();
        return out;
    }
    Statement b;
    long long bytes = 0;
};

// The first hundred prefixes: ours finds the candidates the bare statement reads, in its order.
QString compareCandidates(const bench::Register& r) {
    auto database = db::Database::open(r.path);
    BareCandidates bare(r);
    if (const QString s = bench::wholeScans({&bare.b}); !s.isEmpty()) return s;
    for (int i = 0; i < 100 && i < r.nikPrefix.size(); ++i) {
        QStringList ours;
        for (const auto& c : nik::search(*database, r.nikPrefix[i], 16).candidates)
            ours << c.induk + u'|' + c.ktp + u'|' + c.nama;
        const QStringList theirs = bare.run(r.nikPrefix[i]);
        if (ours != theirs || ours.isEmpty())
            return QStringLiteral("%1: %2 against %3").arg(r.nikPrefix[i], ours.join(u','), theirs.join(u','));
    }
    return {};
}

void BM_NikCandidates_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    if (bench::differs(state, QStringLiteral("the candidates and the bare ones"), compareCandidates(r))) return;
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
    if (bench::differs(state, QStringLiteral("the candidates and the bare ones"), compareCandidates(r))) return;
    BareCandidates bare(r);
    int i = 0;
    long long found = 0;
    for (auto _ : state) {
        const long long n = bare.run(r.nikPrefix[i++ % r.nikPrefix.size()]).size();
        if (n == 0) state.SkipWithError("not found");
        found += n;
    }
    rowsCounter(state, found);
}

// ---- next register number: the highest number of the register and the moved-out tables

// The highest value of each register from the top of the index of the numbers' values: the
// first row whose value counts as the register counts it (its first character after blanks a
// digit), by one statement.
struct BareNextInduk {
    explicit BareNextInduk(const bench::Register& r) : b(r.path, sql().c_str()) {}
    static std::string sql() {
        std::string parts;
        for (const db::TableLayout* l : {&layouts::penduduk(), &layouts::meninggal(), &layouts::pindah(),
                                         &layouts::dataYangDihapus()}) {
            // Each register names the number's field its own way.
            const std::string induk = bench::quoted(l->fields[Penduduk::NoInduk].name);
            const std::string value = registerindexes::noIndukValue(QString::fromStdString(induk)).toStdString();
            const std::string counts = "CASE WHEN ltrim(" + induk + ", ' ') GLOB '[0-9]*' THEN CAST(ltrim(" + induk +
                                       ", ' ') AS INTEGER) ELSE 0 END";
            parts += std::string(parts.empty() ? "" : " UNION ALL ") + "SELECT (SELECT " + value + " FROM " +
                     bench::quoted(l->name) + " WHERE " + value + " > 0 AND " + counts + " = " + value + " ORDER BY " +
                     value + " DESC LIMIT 1) AS v";
        }
        return "SELECT max(v) FROM (" + parts + ")";
    }
    long long run() {
        const long long next = (b.next() ? std::max(0LL, b.integer(0)) : 0) + 1;
        b.reset();
        return next;
    }
    Statement b;
};

QString compareNextInduk(const bench::Register& r) {
    auto database = db::Database::open(r.path);
    BareNextInduk bare(r);
    if (const QString s = bench::wholeScans({&bare.b}); !s.isEmpty()) return s;
    if (bench::queryPlan(bare.b).find("TEMP B-TREE") != std::string::npos)
        return QStringLiteral("the bare side sorts the numbers: ") + QString::fromStdString(bench::queryPlan(bare.b));
    const long long ours = numbering::nextInduk(*database), theirs = bare.run();
    if (ours != theirs || ours <= 1) return QStringLiteral("%1 against %2").arg(ours).arg(theirs);
    return {};
}

void BM_NextInduk_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    if (bench::differs(state, QStringLiteral("the next number and the bare one"), compareNextInduk(r))) return;
    auto database = db::Database::open(r.path);
    for (auto _ : state) {
        const long long next = numbering::nextInduk(*database);
        if (next <= 1) state.SkipWithError("empty register");
        benchmark::DoNotOptimize(next);
    }
}

void BM_NextInduk_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    if (bench::differs(state, QStringLiteral("the next number and the bare one"), compareNextInduk(r))) return;
    BareNextInduk bare(r);
    for (auto _ : state) {
        const long long next = bare.run();
        if (next <= 1) state.SkipWithError("empty register");
        benchmark::DoNotOptimize(next);
    }
}

#define NUMBERING_SIZES(fn) BENCHMARK(fn)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond)
NUMBERING_SIZES(BM_NikCandidates_Rukama);
NUMBERING_SIZES(BM_NikCandidates_Sqlite);
NUMBERING_SIZES(BM_NextInduk_Rukama);
NUMBERING_SIZES(BM_NextInduk_Sqlite);

}  // namespace
