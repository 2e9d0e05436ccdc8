// The count by criterion over 10,000 and 100,000 residents, each beside the bare SQLite
// GROUP BY that does the same counting (compare "_Rukama" with "_Sqlite" of the same size);
// the totals are checked equal before the timing starts:
//   CountHamlets  the hamlets of the criterion form's activation
//   CountAges     the greatest age of the age lists
//   CountStatus   one criterion for the whole village, and for one hamlet (Arg 1)
//   CountSemua    every criterion and every age, as "Semua" counts them
//   CountAgeTally the age tally of the whole village, by year difference ("Tahun", Arg 0) and
//                 by whole years at the report date ("Tanggal", Arg 1)
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/CountEngine.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "install/DeliveredLookup.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

using bench::Statement;

db::DatabasePtr settings() {
    static std::unique_ptr<QTemporaryDir> dir;
    static db::DatabasePtr set;
    if (!set) {
        dir = std::make_unique<QTemporaryDir>();
        set = db::Database::open(dir->filePath(QStringLiteral("setting.mdb")), true);
        for (const db::TableLayout* l : layouts::lookupLists()) set->createTable(*l);
        install::deliverLookupRows(QStringLiteral("setting.mdb"), *set);
    }
    return set;
}

const QDate kReport(2024, 6, 15);

long long valueTotal(const counting::CountRows& rows) {
    long long n = 0;
    for (const auto& r : rows)
        if (!r.criterion.isEmpty()) n += r.total.toLongLong();
    return n;
}

counting::Input input(const db::Database& pdd, const QString& hamlet) {
    counting::Input in;
    in.scope.hamlet = hamlet;
    in.scopeText = hamlet.isEmpty() ? QStringLiteral("Desa X") : hamlet;
    in.scopeCount = hamlet.isEmpty() ? counting::registerCount(pdd) : counting::scopeCount(pdd, in.scope);
    return in;
}

void BM_CountHamlets_Rukama(benchmark::State& state) {
    auto pdd = db::Database::open(bench::generatedRegister(int(state.range(0))).path);
    for (auto _ : state) benchmark::DoNotOptimize(counting::hamlets(*pdd).size());
}
void BM_CountHamlets_Sqlite(benchmark::State& state) {
    Statement b(bench::generatedRegister(int(state.range(0))).path,
                "SELECT Dukuh FROM PENDUDUK WHERE Dukuh IS NOT NULL GROUP BY Dukuh");
    for (auto _ : state) benchmark::DoNotOptimize(b.countAll());
}

void BM_CountAges_Rukama(benchmark::State& state) {
    auto pdd = db::Database::open(bench::generatedRegister(int(state.range(0))).path);
    for (auto _ : state) benchmark::DoNotOptimize(counting::greatestAge(*pdd, kReport));
}
void BM_CountAges_Sqlite(benchmark::State& state) {
    Statement b(bench::generatedRegister(int(state.range(0))).path,
                "SELECT MIN(substr(\"Tanggal Lahir\", 1, 4)) FROM PENDUDUK");
    for (auto _ : state) benchmark::DoNotOptimize(b.countAll());
}

// The bare statement of one criterion: residents per status, split by sex.
const char kStatusSql[] =
    "SELECT Status, COUNT(*), SUM(substr(\"Jenis Kelamin\", 1, 1) = 'L'), "
    "SUM(substr(\"Jenis Kelamin\", 1, 1) = 'P') FROM PENDUDUK "
    "WHERE Status IS NOT NULL AND substr(Dukuh, 1, ?1) = ?2 GROUP BY Status";

long long bareStatus(Statement& b, const QString& hamlet) {
    sqlite3_bind_int(b.st(), 1, int(hamlet.size()));
    b.bindText(2, hamlet);
    long long n = 0;
    while (b.next()) n += b.integer(1);
    b.reset();
    return n;
}

void BM_CountStatus_Rukama(benchmark::State& state) {
    auto pdd = db::Database::open(bench::generatedRegister(int(state.range(0))).path);
    auto set = settings();
    const QString hamlet = state.range(1) ? QStringLiteral("KRAJAN") : QString();
    const auto in = input(*pdd, hamlet);
    Statement b(bench::generatedRegister(int(state.range(0))).path, kStatusSql);
    const long long ours = valueTotal(counting::tally(*pdd, *set, counting::Member::Status, in));
    if (ours != bareStatus(b, hamlet)) state.SkipWithError("counts differ");
    for (auto _ : state)
        benchmark::DoNotOptimize(counting::tally(*pdd, *set, counting::Member::Status, in).size());
}
void BM_CountStatus_Sqlite(benchmark::State& state) {
    Statement b(bench::generatedRegister(int(state.range(0))).path, kStatusSql);
    const QString hamlet = state.range(1) ? QStringLiteral("KRAJAN") : QString();
    for (auto _ : state) benchmark::DoNotOptimize(bareStatus(b, hamlet));
}

void BM_CountSemua_Rukama(benchmark::State& state) {
    auto pdd = db::Database::open(bench::generatedRegister(int(state.range(0))).path);
    auto set = settings();
    const auto in = input(*pdd, QString());
    const int oldest = counting::greatestAge(*pdd, kReport);
    using M = counting::Member;
    for (auto _ : state) {
        size_t n = 0;
        for (M m : {M::Status, M::Pekerjaan, M::LP, M::Pendidikan, M::Agama, M::Darah, M::Posisi,
                    M::GelarBelakang, M::GelarDepan})
            n += counting::tally(*pdd, *set, m, in).size();
        n += counting::tallyAge(*pdd, in, kReport, false, 0, oldest, true).size();
        benchmark::DoNotOptimize(n);
    }
}
// The same ten groupings, bare.
void BM_CountSemua_Sqlite(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    sqlite3* h = bench::openBare(path);
    std::vector<std::unique_ptr<Statement>> st;
    for (const char* f : {"Status", "Pekerjaan", "\"Jenis Kelamin\"", "Pendidikan", "Agama",
                          "\"Gol.Darah\"", "\"Posisi dalam KK\"", "\"Gelar Belakang\"",
                          "\"Gelar Depan\"", "(2024 - CAST(substr(\"Tanggal Lahir\", 1, 4) AS INTEGER))"}) {
        const std::string sql = std::string("SELECT ") + f +
                                " AS v, COUNT(*), SUM(substr(\"Jenis Kelamin\", 1, 1) = 'L'), "
                                "SUM(substr(\"Jenis Kelamin\", 1, 1) = 'P') FROM PENDUDUK "
                                "WHERE v IS NOT NULL AND Dukuh IS NOT NULL GROUP BY v";
        st.push_back(std::make_unique<Statement>(h, sql.c_str()));
    }
    for (auto _ : state) {
        long long n = 0;
        for (auto& s : st) n += s->countAll();
        benchmark::DoNotOptimize(n);
    }
    st.clear();
    sqlite3_close(h);
}

// The bare age grouping: the age of each resident with a birth date, residents per age.
const char* ageSql(bool byDate) {
    return byDate ? "SELECT 2024 - CAST(substr(\"Tanggal Lahir\", 1, 4) AS INTEGER) - "
                    "(substr(\"Tanggal Lahir\", 6, 5) > '06-15') AS v, COUNT(*) FROM PENDUDUK "
                    "WHERE \"Tanggal Lahir\" IS NOT NULL AND Dukuh IS NOT NULL GROUP BY v"
                  : "SELECT 2024 - CAST(substr(\"Tanggal Lahir\", 1, 4) AS INTEGER) AS v, COUNT(*) "
                    "FROM PENDUDUK WHERE \"Tanggal Lahir\" IS NOT NULL AND Dukuh IS NOT NULL GROUP BY v";
}
long long bareAges(Statement& b, int upTo) {
    long long n = 0;
    while (b.next())
        if (b.integer(0) >= 0 && b.integer(0) <= upTo) n += b.integer(1);
    b.reset();
    return n;
}

void BM_CountAgeTally_Rukama(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    auto pdd = db::Database::open(path);
    const auto in = input(*pdd, QString());
    const bool byDate = state.range(1) != 0;
    const int oldest = counting::greatestAge(*pdd, kReport);
    Statement b(path, ageSql(byDate));
    const long long ours = valueTotal(counting::tallyAge(*pdd, in, kReport, byDate, 0, oldest, false));
    if (ours != bareAges(b, oldest)) state.SkipWithError("counts differ");
    for (auto _ : state)
        benchmark::DoNotOptimize(counting::tallyAge(*pdd, in, kReport, byDate, 0, oldest, false).size());
}
void BM_CountAgeTally_Sqlite(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    const int oldest = counting::greatestAge(*db::Database::open(path), kReport);
    Statement b(path, ageSql(state.range(1) != 0));
    for (auto _ : state) benchmark::DoNotOptimize(bareAges(b, oldest));
}

}  // namespace

#define COUNT_SIZES(fn) BENCHMARK(fn)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
COUNT_SIZES(BM_CountHamlets_Rukama);
COUNT_SIZES(BM_CountHamlets_Sqlite);
COUNT_SIZES(BM_CountAges_Rukama);
COUNT_SIZES(BM_CountAges_Sqlite);
BENCHMARK(BM_CountStatus_Rukama)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountStatus_Sqlite)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountAgeTally_Rukama)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountAgeTally_Sqlite)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);
COUNT_SIZES(BM_CountSemua_Rukama);
COUNT_SIZES(BM_CountSemua_Sqlite);
