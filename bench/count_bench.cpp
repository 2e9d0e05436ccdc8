// The count by criterion over 10,000 and 100,000 residents, each beside the bare SQLite
// GROUP BY that does the same counting (compare "_Rukama" with "_Sqlite" of the same size);
// the results are checked equal before the timing starts:
//   CountHamlets  the hamlets of the criterion form's activation
//   CountAges     the greatest age of the age lists
//   CountStatus   one criterion for the whole village, and for one hamlet (Arg 1): the GROUP
//                 BY, then the list's rows given the residents of their values
//   CountSemua    every criterion and every age, as "Semua" counts them
//   CountAgeTally the age tally of the whole village, by year difference ("Tahun", Arg 0) and
//                 by whole years at the report date ("Tanggal", Arg 1), split by sex
// The tallies are compared value row by value row (value, residents, men, women, others).
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/CountEngine.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "install/DeliveredLookup.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <map>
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

// ---- the tallies, compared row by row

// A value row of a tally as both sides write it: the value, its residents and their split.
struct ValueRow {
    QString value;
    long long total = 0, l = 0, p = 0, other = 0;
    bool operator==(const ValueRow&) const = default;
    QString text() const { return QStringLiteral("%1 %2/%3/%4/%5").arg(value).arg(total).arg(l).arg(p).arg(other); }
};
using ValueRows = std::vector<ValueRow>;

// Our value rows (the closing rows left out: they are the sums of these).
ValueRows valueRows(const counting::CountRows& rows) {
    ValueRows out;
    for (const auto& r : rows)
        if (!r.criterion.isEmpty())
            out.push_back({r.value, r.total.toLongLong(), r.laki.toLongLong(), r.perempuan.toLongLong(), r.lain.toLongLong()});
    return out;
}

QString compareValueRows(const ValueRows& ours, const ValueRows& theirs) {
    if (ours.empty()) return QStringLiteral("our side counts no row");
    for (size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i)
        if (!(ours[i] == theirs[i])) return QStringLiteral("row %1: %2 against %3").arg(i + 1).arg(ours[i].text(), theirs[i].text());
    if (ours.size() != theirs.size()) return QStringLiteral("%1 rows against %2").arg(ours.size()).arg(theirs.size());
    return {};
}

// How each list is counted, in the order of counting::Member: the list and its compared field,
// the resident's field, whether the resident's value is trimmed of blanks (Agama), whether the
// row at the stored place counts (the position in the family).
struct TallyWords {
    const char* list;
    int listField;
    const char* residentField;
    bool trim = false, byPlace = false;
};
const TallyWords& tallyWords(counting::Member m) {
    static const TallyWords w[] = {
        {lookup::Status::Table, lookup::Status::Nama, "Status"},
        {lookup::Pekerjaan::Table, lookup::Pekerjaan::Nama, "Pekerjaan"},
        {lookup::Sekolah::Table, lookup::Sekolah::Nama, "Pendidikan"},
        {lookup::JenisKelamin::Table, lookup::JenisKelamin::Kode, "\"Jenis Kelamin\""},
        {lookup::GolonganDarah::Table, lookup::GolonganDarah::Nama, "\"Gol.Darah\""},
        {lookup::Agama::Table, lookup::Agama::Nama, "Agama", true},
        {lookup::PosisiDalamKeluarga::Table, lookup::PosisiDalamKeluarga::Nama, "\"Posisi dalam KK\"", false, true},
        {lookup::GelarBelakang::Table, lookup::GelarBelakang::Nama, "\"Gelar Belakang\""},
        {lookup::GelarDepan::Table, lookup::GelarDepan::Nama, "\"Gelar Depan\""},
    };
    return w[int(m)];
}

// The residents of the village (every one whose hamlet holds a value) or of a hamlet (the
// hamlet field beginning with it, in parameters 1 and 2).
std::string scopeSql(bool village) { return village ? "Dukuh IS NOT NULL" : "substr(Dukuh, 1, ?1) = ?2"; }
void bindScope(Statement& b, const QString& hamlet) {
    if (hamlet.isEmpty()) return;
    sqlite3_bind_int(b.st(), 1, int(hamlet.size()));
    b.bindText(2, hamlet);
}

// Blanks only, as the office trims.
QString trimBlanks(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ') ++a;
    while (b > a && s[b - 1] == u' ') --b;
    return s.mid(a, b - a);
}

// One tally, bare: the residents of the scope per value of the field, split by the first letter
// of the sex (one GROUP BY), folded by the list's key (upper case; the place for the position),
// then each row of the list with the residents of its value.
struct BareTally {
    BareTally(sqlite3* h, counting::Member m, bool village)
        : w(tallyWords(m)),
          grouped(h, (std::string("SELECT ") + w.residentField + ", COUNT(*), SUM(substr(\"Jenis Kelamin\", 1, 1) = 'L'), "
                      "SUM(substr(\"Jenis Kelamin\", 1, 1) = 'P') FROM PENDUDUK WHERE " + w.residentField +
                      " IS NOT NULL AND " + scopeSql(village) + " GROUP BY " + w.residentField).c_str()),
          list(h, (std::string("SELECT * FROM s.\"") + w.list + "\" ORDER BY rowid").c_str()) {}
    ValueRows run(const QString& hamlet) {
        struct Sum {
            long long total = 0, l = 0, p = 0;
        };
        QHash<QString, Sum> byText;
        QHash<long long, Sum> byPlace;
        bindScope(grouped, hamlet);
        while (grouped.next()) {
            Sum& s = w.byPlace ? byPlace[std::strtoll(bench::columnText(grouped.st(), 0).toUtf8().constData(), nullptr, 10)]
                               : byText[(w.trim ? trimBlanks(bench::columnText(grouped.st(), 0)) : bench::columnText(grouped.st(), 0)).toUpper()];
            s.total += grouped.integer(1);
            s.l += grouped.integer(2);
            s.p += grouped.integer(3);
        }
        grouped.reset();
        ValueRows out;
        long long place = 0;
        while (list.next()) {
            const bool null = sqlite3_column_type(list.st(), w.listField) == SQLITE_NULL;
            const QString v = bench::columnText(list.st(), w.listField);
            const Sum s = w.byPlace ? byPlace.value(place) : null ? Sum{} : byText.value(v.toUpper());
            ++place;
            if (s.total > 0) out.push_back({v, s.total, s.l, s.p, s.total - s.l - s.p});
        }
        list.reset();
        return out;
    }
    const TallyWords& w;
    Statement grouped, list;
};

// A bare connection to a register with the settings file attached as "s".
struct BareFiles {
    explicit BareFiles(const QString& path) : c(path) { bench::attach(c.h, settings()->path(), "s"); }
    bench::Connection c;
};

// The bare age grouping: the age of each resident with a birth date (by year difference or by
// whole years at 15 June 2024), residents per age split by sex as ours splits it ("Tanggal" by
// the first letter, "Tahun" by the whole field), the ages from the first to the last counted.
struct BareAgeTally {
    BareAgeTally(sqlite3* h, bool byDate)
        : b(h, (std::string("SELECT 2024 - CAST(substr(\"Tanggal Lahir\", 1, 4) AS INTEGER)") +
                (byDate ? " - (substr(\"Tanggal Lahir\", 6, 5) > '06-15')" : "") + " AS v, COUNT(*), " +
                (byDate ? "SUM(substr(\"Jenis Kelamin\", 1, 1) = 'L'), SUM(substr(\"Jenis Kelamin\", 1, 1) = 'P')"
                        : "SUM(\"Jenis Kelamin\" = 'L'), SUM(\"Jenis Kelamin\" = 'P')") +
                " FROM PENDUDUK WHERE \"Tanggal Lahir\" IS NOT NULL AND length(\"Tanggal Lahir\") >= 10 AND " +
                scopeSql(true) + " GROUP BY v").c_str()) {}
    ValueRows run(int upTo) {
        std::map<long long, ValueRow> byAge;
        while (b.next()) {
            const long long age = b.integer(0);
            if (age < 0 || age > upTo || b.integer(1) <= 0) continue;
            byAge[age] = {QString::number(age) + QStringLiteral(" Tahun"), b.integer(1), b.integer(2), b.integer(3),
                          b.integer(1) - b.integer(2) - b.integer(3)};
        }
        b.reset();
        ValueRows out;
        for (auto& [age, row] : byAge) out.push_back(row);
        return out;
    }
    Statement b;
};

// The status rows of both sides, row by row.
QString compareStatus(int rows, const QString& hamlet) {
    auto pdd = db::Database::open(bench::generatedRegister(rows).path);
    auto set = settings();
    BareFiles f(bench::generatedRegister(rows).path);
    BareTally bare(f.c.h, counting::Member::Status, hamlet.isEmpty());
    return compareValueRows(valueRows(counting::tally(*pdd, *set, counting::Member::Status, input(*pdd, hamlet))),
                            bare.run(hamlet));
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
    BareFiles f(bench::generatedRegister(int(state.range(0))).path);
    BareTally bare(f.c.h, counting::Member::Status, hamlet.isEmpty());
    for (auto _ : state) benchmark::DoNotOptimize(bare.run(hamlet).size());
}

using M = counting::Member;
const M kSemua[] = {M::Status, M::Pekerjaan, M::LP, M::Pendidikan, M::Agama, M::Darah, M::Posisi, M::GelarBelakang, M::GelarDepan};

// Every criterion and every age, as "Semua" counts them: the value rows of each.
ValueRows semuaOurs(db::Database& pdd, db::Database& set, const counting::Input& in, int oldest) {
    ValueRows out;
    for (M m : kSemua)
        for (const ValueRow& r : valueRows(counting::tally(pdd, set, m, in))) out.push_back(r);
    for (const ValueRow& r : valueRows(counting::tallyAge(pdd, in, kReport, false, 0, oldest, true))) out.push_back(r);
    return out;
}

// The same nine tallies and the ages, bare, on one connection.
struct BareSemua {
    explicit BareSemua(const QString& path) : f(path), ages(f.c.h, false) {
        for (M m : kSemua) tallies.push_back(std::make_unique<BareTally>(f.c.h, m, true));
    }
    ValueRows run(int oldest) {
        ValueRows out;
        for (auto& t : tallies)
            for (ValueRow& r : t->run(QString())) out.push_back(std::move(r));
        for (ValueRow& r : ages.run(oldest)) out.push_back(std::move(r));
        return out;
    }
    BareFiles f;
    std::vector<std::unique_ptr<BareTally>> tallies;
    BareAgeTally ages;
};

QString compareSemua(const QString& path, int oldest) {
    auto pdd = db::Database::open(path);
    auto set = settings();
    const ValueRows ours = semuaOurs(*pdd, *set, input(*pdd, QString()), oldest);
    BareSemua bare(path);
    return compareValueRows(ours, bare.run(oldest));
}

void BM_CountSemua_Rukama(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    auto pdd = db::Database::open(path);
    const int oldest = counting::greatestAge(*pdd, kReport);
    if (bench::differs(state, QStringLiteral("the counts and the bare groupings"), compareSemua(path, oldest))) return;
    auto set = settings();
    const auto in = input(*pdd, QString());
    for (auto _ : state) benchmark::DoNotOptimize(semuaOurs(*pdd, *set, in, oldest).size());
}

void BM_CountSemua_Sqlite(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    const int oldest = counting::greatestAge(*db::Database::open(path), kReport);
    if (bench::differs(state, QStringLiteral("the counts and the bare groupings"), compareSemua(path, oldest))) return;
    BareSemua bare(path);
    for (auto _ : state) benchmark::DoNotOptimize(bare.run(oldest).size());
}

QString compareAgeTally(const QString& path, bool byDate, int oldest) {
    auto pdd = db::Database::open(path);
    BareFiles f(path);
    BareAgeTally bare(f.c.h, byDate);
    return compareValueRows(valueRows(counting::tallyAge(*pdd, input(*pdd, QString()), kReport, byDate, 0, oldest, false)),
                            bare.run(oldest));
}

void BM_CountAgeTally_Rukama(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    auto pdd = db::Database::open(path);
    const bool byDate = state.range(1) != 0;
    const int oldest = counting::greatestAge(*pdd, kReport);
    if (bench::differs(state, QStringLiteral("the age rows and the bare ones"), compareAgeTally(path, byDate, oldest))) return;
    const auto in = input(*pdd, QString());
    for (auto _ : state)
        benchmark::DoNotOptimize(counting::tallyAge(*pdd, in, kReport, byDate, 0, oldest, false).size());
}
void BM_CountAgeTally_Sqlite(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    const bool byDate = state.range(1) != 0;
    const int oldest = counting::greatestAge(*db::Database::open(path), kReport);
    if (bench::differs(state, QStringLiteral("the age rows and the bare ones"), compareAgeTally(path, byDate, oldest))) return;
    BareFiles f(path);
    BareAgeTally bare(f.c.h, byDate);
    for (auto _ : state) benchmark::DoNotOptimize(bare.run(oldest).size());
}

}  // namespace

#define COUNT_SIZES(fn) BENCHMARK(fn)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMillisecond)
COUNT_SIZES(BM_CountHamlets_Rukama);
COUNT_SIZES(BM_CountHamlets_Sqlite);
COUNT_SIZES(BM_CountAges_Rukama);
COUNT_SIZES(BM_CountAges_Sqlite);
BENCHMARK(BM_CountStatus_Rukama)->ArgsProduct({bench::registerSizes(), {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountStatus_Sqlite)->ArgsProduct({bench::registerSizes(), {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountAgeTally_Rukama)->ArgsProduct({bench::registerSizes(), {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountAgeTally_Sqlite)->ArgsProduct({bench::registerSizes(), {0, 1}})->Unit(benchmark::kMillisecond);
COUNT_SIZES(BM_CountSemua_Rukama);
COUNT_SIZES(BM_CountSemua_Sqlite);
