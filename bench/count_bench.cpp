// The count by criterion over 10,000 and 100,000 residents, each beside the bare SQLite
// GROUP BY that does the same counting (compare "_Rukama" with "_Sqlite" of the same size);
// the results are checked equal before the timing starts:
//   CountHamlets  the hamlets of the criterion form's activation
//   CountAges     the greatest age of the age lists
//   CountStatus   one criterion for the whole village, and for one hamlet (Arg 1)
//   CountSemua    every criterion and every age, as "Semua" counts them
//   CountAgeTally the age tally of the whole village, by year difference ("Tahun", Arg 0) and
//                 by whole years at the report date ("Tanggal", Arg 1)
#include "BareSqlite.h"
#include "Peers.h"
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

// The hamlets in order of first appearance, each once.
struct BareHamlets {
    explicit BareHamlets(const QString& path)
        : b(path, "SELECT Dukuh FROM PENDUDUK WHERE Dukuh IS NOT NULL GROUP BY Dukuh ORDER BY MIN(rowid)") {}
    QStringList run() {
        QStringList out;
        while (b.next()) out << bench::columnText(b.st(), 0);
        b.reset();
        return out;
    }
    Statement b;
};

QString compareHamlets(const QString& path) {
    auto pdd = db::Database::open(path);
    BareHamlets bare(path);
    const QStringList ours = counting::hamlets(*pdd), theirs = bare.run();
    return ours == theirs && !ours.isEmpty() ? QString() : ours.join(u',') + QStringLiteral(" against ") + theirs.join(u',');
}

void BM_CountHamlets_Rukama(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    if (bench::differs(state, QStringLiteral("the hamlets and the bare ones"), compareHamlets(path))) return;
    auto pdd = db::Database::open(path);
    for (auto _ : state) benchmark::DoNotOptimize(counting::hamlets(*pdd).size());
}
void BM_CountHamlets_Sqlite(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    if (bench::differs(state, QStringLiteral("the hamlets and the bare ones"), compareHamlets(path))) return;
    BareHamlets bare(path);
    for (auto _ : state) benchmark::DoNotOptimize(bare.run().size());
}

// The greatest age: the report year less the earliest birth year of a date.
struct BareAges {
    explicit BareAges(const QString& path)
        : b(path, "SELECT MIN(CAST(substr(\"Tanggal Lahir\", 1, 4) AS INTEGER)) FROM PENDUDUK "
                  "WHERE date(substr(\"Tanggal Lahir\", 1, 10)) IS NOT NULL") {}
    int run() {
        const int year = b.next() ? int(b.integer(0)) : kReport.year();
        b.reset();
        return std::max(0, kReport.year() - year);
    }
    Statement b;
};

QString compareAges(const QString& path) {
    auto pdd = db::Database::open(path);
    BareAges bare(path);
    const int ours = counting::greatestAge(*pdd, kReport), theirs = bare.run();
    return ours == theirs && ours > 0 ? QString() : QStringLiteral("%1 against %2").arg(ours).arg(theirs);
}

void BM_CountAges_Rukama(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    if (bench::differs(state, QStringLiteral("the greatest age and the bare one"), compareAges(path))) return;
    auto pdd = db::Database::open(path);
    for (auto _ : state) benchmark::DoNotOptimize(counting::greatestAge(*pdd, kReport));
}
void BM_CountAges_Sqlite(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    if (bench::differs(state, QStringLiteral("the greatest age and the bare one"), compareAges(path))) return;
    BareAges bare(path);
    for (auto _ : state) benchmark::DoNotOptimize(bare.run());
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

// The residents counted by status on both sides (the total of the status rows).
QString compareStatus(int rows, const QString& hamlet) {
    auto pdd = db::Database::open(bench::generatedRegister(rows).path);
    auto set = settings();
    Statement b(bench::generatedRegister(rows).path, kStatusSql);
    const long long ours = valueTotal(counting::tally(*pdd, *set, counting::Member::Status, input(*pdd, hamlet)));
    const long long theirs = bareStatus(b, hamlet);
    return ours == theirs && ours > 0 ? QString() : QStringLiteral("%1 against %2").arg(ours).arg(theirs);
}

void BM_CountStatus_Rukama(benchmark::State& state) {
    const QString hamlet = state.range(1) ? QStringLiteral("KRAJAN") : QString();
    if (bench::differs(state, QStringLiteral("the status counts and the bare ones"), compareStatus(int(state.range(0)), hamlet)))
        return;
    auto pdd = db::Database::open(bench::generatedRegister(int(state.range(0))).path);
    auto set = settings();
    const auto in = input(*pdd, hamlet);
    for (auto _ : state)
        benchmark::DoNotOptimize(counting::tally(*pdd, *set, counting::Member::Status, in).size());
}
void BM_CountStatus_Sqlite(benchmark::State& state) {
    const QString hamlet = state.range(1) ? QStringLiteral("KRAJAN") : QString();
    if (bench::differs(state, QStringLiteral("the status counts and the bare ones"), compareStatus(int(state.range(0)), hamlet)))
        return;
    Statement b(bench::generatedRegister(int(state.range(0))).path, kStatusSql);
    for (auto _ : state) benchmark::DoNotOptimize(bareStatus(b, hamlet));
}

const char* ageSql(bool byDate);
long long bareAges(Statement& b, int upTo);

// Every criterion and every age, as "Semua" counts them: the residents counted in value rows.
long long semuaOurs(db::Database& pdd, db::Database& set, const counting::Input& in, int oldest) {
    using M = counting::Member;
    long long n = 0;
    for (M m : {M::Status, M::Pekerjaan, M::LP, M::Pendidikan, M::Agama, M::Darah, M::Posisi, M::GelarBelakang,
                M::GelarDepan})
        n += valueTotal(counting::tally(pdd, set, m, in));
    n += valueTotal(counting::tallyAge(pdd, in, kReport, false, 0, oldest, true));
    return n;
}

// The same ten groupings, bare: the residents of each value counted and split by sex.
struct BareSemua {
    explicit BareSemua(const QString& path) : h(bench::openBare(path)) {
        for (const char* f : {"Status", "Pekerjaan", "\"Jenis Kelamin\"", "Pendidikan", "Agama", "\"Gol.Darah\"",
                              "\"Posisi dalam KK\"", "\"Gelar Belakang\"", "\"Gelar Depan\"",
                              "(2024 - CAST(substr(\"Tanggal Lahir\", 1, 4) AS INTEGER))"}) {
            const std::string sql = std::string("SELECT ") + f +
                                    " AS v, COUNT(*), SUM(substr(\"Jenis Kelamin\", 1, 1) = 'L'), "
                                    "SUM(substr(\"Jenis Kelamin\", 1, 1) = 'P') FROM PENDUDUK "
                                    "WHERE v IS NOT NULL AND Dukuh IS NOT NULL GROUP BY v";
            st.push_back(std::make_unique<Statement>(h, sql.c_str()));
        }
    }
    ~BareSemua() {
        st.clear();
        sqlite3_close(h);
    }
    std::vector<long long> run() {
        std::vector<long long> totals;
        for (auto& s : st) {
            long long n = 0;
            while (s->next()) n += s->integer(1);
            s->reset();
            totals.push_back(n);
        }
        return totals;
    }
    sqlite3* h;
    std::vector<std::unique_ptr<Statement>> st;
};

// The residents counted in value rows: the lists' totals and the ages' (each list counts the
// residents its values hold; ours add up the same sums).
QString compareSemua(const QString& path, int oldest) {
    auto pdd = db::Database::open(path);
    auto set = settings();
    const auto in = input(*pdd, QString());
    const long long ours = semuaOurs(*pdd, *set, in, oldest);
    BareSemua bare(path);
    const auto totals = bare.run();
    long long theirs = 0;
    for (size_t i = 0; i + 1 < totals.size(); ++i) theirs += totals[i];
    // The ages from 0 to the oldest, as ours lists them.
    Statement ages(path, ageSql(false));
    theirs += bareAges(ages, oldest);
    return ours == theirs && ours > 0 ? QString() : QStringLiteral("%1 against %2").arg(ours).arg(theirs);
}

void BM_CountSemua_Rukama(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    auto pdd = db::Database::open(path);
    const int oldest = counting::greatestAge(*pdd, kReport);
    if (bench::differs(state, QStringLiteral("the counts and the bare groupings"), compareSemua(path, oldest))) return;
    auto set = settings();
    const auto in = input(*pdd, QString());
    for (auto _ : state) benchmark::DoNotOptimize(semuaOurs(*pdd, *set, in, oldest));
}

void BM_CountSemua_Sqlite(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    const int oldest = counting::greatestAge(*db::Database::open(path), kReport);
    if (bench::differs(state, QStringLiteral("the counts and the bare groupings"), compareSemua(path, oldest))) return;
    BareSemua bare(path);
    for (auto _ : state) benchmark::DoNotOptimize(bare.run());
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
