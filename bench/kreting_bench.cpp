// The multi-criteria run over 10,000 and 100,000 residents, each beside the bare SQLite
// statements doing the same reading and writing (compare "_Rukama" with "_Sqlite" of the same
// size and second argument). Both sides are run once first: the same residents found and the
// same counters written into every row of the ten lists.
//   KretingRun  Arg 1 = 0: "Global" with the report date only (registered on or before it)
//               Arg 1 = 1: "Global" with three criteria more: hamlet, sex, age 17-60 by birth date
//               Arg 1 = 2: "Rinci" with the report date only: every resident a detail row
// The run counts into the ten lists; the bare side reads the selection in one pass, counts it by
// the ten fields in hash maps, writes every list row's counters and, for "Rinci", copies the
// selected rows with their keys into the detail table (bench::BareCounters).
#include "BareSqlite.h"
#include "CheckRun.h"
#include "CountPeers.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/CountEngine.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "install/DeliveredLookup.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

using bench::Statement;

const QDate kReportDate(2026, 1, 1);

// A settings file with the delivered lists and an empty detail file.
struct Folder {
    QTemporaryDir dir;
    db::DatabasePtr setting;
    QString prn;
    Folder() {
        setting = db::Database::open(dir.filePath(QStringLiteral("setting.mdb")), true);
        for (const db::TableLayout* l : layouts::lookupLists()) setting->createTable(*l);
        install::deliverLookupRows(QStringLiteral("setting.mdb"), *setting);
        prn = dir.filePath(QStringLiteral("penduduk.prn"));
        db::Database::open(prn, true)->createTable(layouts::templatePenduduk());
    }
};

counting::Criteria criteriaOf(int kind) {
    counting::Criteria c;
    c.reportDate = kReportDate;
    if (kind == 1) {
        c.prefixes.push_back({Penduduk::Dukuh, QStringLiteral("KRAJAN")});
        c.sexLetter = QStringLiteral("L");
        c.age = counting::AgeRange{17, 60, true};
    }
    return c;
}

QString field(int pos) { return db::quotedName(layouts::penduduk().at(pos).name); }

// The same selection written out by hand.
QString bareWhere(int kind) {
    const QString reg = field(Penduduk::TglMasukDs), birth = field(Penduduk::TanggalLahir);
    QString w = QStringLiteral("date(substr(%1, 1, 10)) IS NOT NULL AND substr(%1, 1, 10) <= '2026-01-01'")
                    .arg(reg);
    if (kind == 1) {
        w += QStringLiteral(" AND upper(substr(%1, 1, 6)) = 'KRAJAN'").arg(field(Penduduk::Dukuh));
        w += QStringLiteral(" AND upper(substr(%1, 1, 1)) = 'L'").arg(field(Penduduk::JenisKelamin));
        w += QStringLiteral(" AND date(substr(%1, 1, 10)) IS NOT NULL AND (2026 - CAST(substr(%1, 1, 4) "
                            "AS INTEGER) - (substr(%1, 6, 5) > '01-01')) BETWEEN 17 AND 60")
                 .arg(birth);
    }
    return w;
}

// The detail rows: the selection staged with its keys (outside the write transaction), then the
// table emptied and the staged rows copied into it.
QStringList detailTargets() {
    const db::TableLayout& tl = layouts::templatePenduduk();
    QStringList targets;
    for (int c = 0; c <= Penduduk::Keterangan; ++c) targets << db::quotedName(tl.at(c).name);
    return targets;
}
std::string stageSql(int kind) {
    if (kind != 2) return {};
    QStringList sources;
    sources << QStringLiteral("%1 || substr('00' || CAST(CAST(%2 AS INTEGER) AS TEXT), -3) || %3")
                   .arg(field(Penduduk::NoKK), field(Penduduk::UrutKK), field(Penduduk::NoInduk));
    for (int c = 1; c <= Penduduk::Keterangan; ++c) sources << field(c);
    return QStringLiteral("CREATE TEMP TABLE stage AS SELECT %1 FROM reg.PENDUDUK WHERE %2 ORDER BY rowid")
        .arg(sources.join(", "), bareWhere(kind))
        .toStdString();
}
std::vector<std::string> detailSql(int kind) {
    if (kind != 2) return {};
    return {"DELETE FROM prn.\"Template Penduduk\"",
            QStringLiteral("INSERT INTO prn.\"Template Penduduk\" (%1) SELECT * FROM temp.stage ORDER BY rowid")
                .arg(detailTargets().join(", "))
                .toStdString()};
}

bench::CountedSelection selection(const QString& path, int kind) {
    bench::CountedSelection s;
    s.registerPath = path;
    s.where = bareWhere(kind);
    s.lists = 10;
    // A detailed run counts the staged rows, as ours counts them.
    s.stageSql = stageSql(kind);
    s.passOverStage = !s.stageSql.empty();
    return s;
}

// Both sides once on the same folder, from counters set to zero: the same residents found, the
// same counters in every row of the ten lists and as many detail rows.
QString compareRuns(const QString& path, int kind) {
    Folder f;
    auto pdd = db::Database::open(path);
    const QString set = f.setting->path();
    const auto detailRows = [&] { return bench::rowDigests(f.prn, QString::fromLatin1(TemplatePenduduk::Table)); };
    bench::zeroCounters(set, 10);
    const long long ours = counting::run(*pdd, *f.setting, f.prn, criteriaOf(kind), {10, kind == 2});
    const QString ourCounters = bench::counterState(set, 10);
    const auto ourRows = detailRows();
    if (f.setting->isAttached(QStringLiteral("prn"))) f.setting->detach(QStringLiteral("prn"));
    bench::zeroCounters(set, 10);
    long long theirs = 0;
    {
        bench::BareCounters bare(set, selection(path, kind), f.prn, detailSql(kind));
        theirs = bare.run();
    }
    if (ours != theirs || ours == 0) return QStringLiteral("%1 found against %2").arg(ours).arg(theirs);
    if (const QString why = bench::compareDigests(ourRows, detailRows()); !why.isEmpty()) return why;
    if (bench::counterState(set, 10) != ourCounters) return QStringLiteral("the counters differ");
    return {};
}

void BM_KretingRun_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const int kind = int(state.range(1));
    if (bench::differs(state, QStringLiteral("the run and the bare pass"), compareRuns(r.path, kind))) return;
    auto pdd = db::Database::open(r.path);
    Folder f;
    const counting::Criteria c = criteriaOf(kind);
    const counting::RunOptions options{10, kind == 2};
    long long found = 0;
    for (auto _ : state) found = counting::run(*pdd, *f.setting, f.prn, c, options);
    state.counters["found"] = double(found);
}

void BM_KretingRun_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const int kind = int(state.range(1));
    if (bench::differs(state, QStringLiteral("the run and the bare pass"), compareRuns(r.path, kind))) return;
    Folder f;
    bench::BareCounters bare(f.setting->path(), selection(r.path, kind), f.prn, detailSql(kind));
    long long found = 0;
    for (auto _ : state) found = bare.run();
    state.counters["found"] = double(found);
}

}  // namespace

BENCHMARK(BM_KretingRun_Rukama)->ArgsProduct({bench::registerSizes(), {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KretingRun_Sqlite)->ArgsProduct({bench::registerSizes(), {0, 1, 2}})->Unit(benchmark::kMillisecond);
