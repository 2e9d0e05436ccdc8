// The validation-mark runs and the register export over
// 10,000 and 100,000 residents, each beside the bare SQLite statements doing the same reading
// or copying (compare "_Rukama" with "_Sqlite" of the same size), checked equal before either
// is timed:
//   MarkRun       residents without a mark counted into the nine lists (Arg 1: with their
//                 detail rows written); the bare side reads the selection in one pass and writes
//                 the same counters (bench::BareCounters)
//   Export        the whole register copied into an empty export file, read back and deleted
//                 (the bare side copies and deletes without reading back)
#include "BareSqlite.h"
#include "CountPeers.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/MarkCount.h"
#include "install/DeliveredLookup.h"
#include "platform/db/Database.h"
#include "reports/RegisterTransfer.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

using bench::Statement;

struct Folder {
    QTemporaryDir dir;
    db::DatabasePtr setting;
    QString prn;
};

std::unique_ptr<Folder> folder() {
    auto f = std::make_unique<Folder>();
    f->setting = db::Database::open(f->dir.filePath(QStringLiteral("setting.mdb")), true);
    for (const db::TableLayout* l : layouts::lookupLists()) f->setting->createTable(*l);
    install::deliverLookupRows(QStringLiteral("setting.mdb"), *f->setting);
    f->prn = f->dir.filePath(QStringLiteral("penduduk.prn"));
    db::Database::open(f->prn, true)->createTable(layouts::templatePenduduk());
    return f;
}

const QString kWithoutMark = QStringLiteral("(\"Tanda Cek\" IS NULL OR \"Tanda Cek\" = '')");

// The statements of the detail rows: key and fields 1-55 of every selected resident, in register
// order.
std::vector<std::string> detailSql(bool detail) {
    if (!detail) return {};
    const db::TableLayout& pl = layouts::penduduk();
    const db::TableLayout& tl = layouts::templatePenduduk();
    QStringList targets, sources;
    for (int c = 0; c <= Penduduk::Keterangan; ++c) targets << db::quotedName(tl.at(c).name);
    sources << "\"No.KK\" || substr('00' || CAST(CAST(\"Urut KK\" AS INTEGER) AS TEXT), -3) || \"No.Induk\"";
    for (int c = 1; c <= Penduduk::Keterangan; ++c) sources << db::quotedName(pl.at(c).name);
    return {"DELETE FROM prn.\"Template Penduduk\"",
            QStringLiteral("INSERT INTO prn.\"Template Penduduk\" (%1) SELECT %2 FROM reg.PENDUDUK WHERE %3 ORDER BY rowid")
                .arg(targets.join(", "), sources.join(", "), kWithoutMark)
                .toStdString()};
}

bench::CountedSelection selection(const QString& path) {
    bench::CountedSelection s;
    s.registerPath = path;
    s.where = kWithoutMark;
    return s;
}

markcount::Selection withoutMark() {
    markcount::Selection sel;
    sel.withoutMark = true;
    return sel;
}

// Both sides once on the same folder, from counters set to zero: the same residents found, the
// same counters and as many detail rows.
QString compareMarkRuns(const QString& path, bool detail) {
    auto pdd = db::Database::open(path);
    auto f = folder();
    const QString set = f->setting->path();
    const auto detailRows = [&] { return db::Database::open(f->prn)->count(QString::fromLatin1(TemplatePenduduk::Table)); };
    bench::zeroCounters(set);
    const long long ours = markcount::run(*pdd, *f->setting, f->prn, withoutMark(), detail).count;
    const QString ourCounters = bench::counterState(set);
    const long long ourRows = detailRows();
    if (f->setting->isAttached(QStringLiteral("prn"))) f->setting->detach(QStringLiteral("prn"));
    bench::zeroCounters(set);
    long long theirs = 0;
    {
        bench::BareCounters bare(set, selection(path), f->prn, detailSql(detail));
        theirs = bare.run();
    }
    if (ours != theirs || ours != pdd->count(QString::fromUtf8(Penduduk::Table)))
        return QStringLiteral("%1 found against %2").arg(ours).arg(theirs);
    if (detailRows() != ourRows) return QStringLiteral("%1 detail rows against %2").arg(ourRows).arg(detailRows());
    if (bench::counterState(set) != ourCounters) return QStringLiteral("the counters differ");
    return {};
}

void BM_MarkRun_Rukama(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    if (bench::differs(state, QStringLiteral("the run and the bare pass"), compareMarkRuns(path, state.range(1) != 0)))
        return;
    auto pdd = db::Database::open(path);
    auto f = folder();
    const markcount::Selection sel = withoutMark();
    for (auto _ : state)
        benchmark::DoNotOptimize(markcount::run(*pdd, *f->setting, f->prn, sel, state.range(1) != 0).count);
}

void BM_MarkRun_Sqlite(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    if (bench::differs(state, QStringLiteral("the run and the bare pass"), compareMarkRuns(path, state.range(1) != 0)))
        return;
    auto f = folder();
    bench::BareCounters bare(f->setting->path(), selection(path), f->prn, detailSql(state.range(1) != 0));
    for (auto _ : state) benchmark::DoNotOptimize(bare.run());
}

// A register copy and an empty export file for each round.
struct ExportFiles {
    QTemporaryDir dir;
    QString pdd, des;
    explicit ExportFiles(const QString& source) {
        pdd = dir.filePath(QStringLiteral("penduduk.mdb"));
        des = dir.filePath(QStringLiteral("Penduduk.des"));
        QFile::copy(source, pdd);
        db::Database::open(des, true)->createTable(layouts::penduduk());
    }
};

// What an export left: the rows of the export file and of the register.
QString exported(const ExportFiles& files) {
    const long long des = db::Database::open(files.des)->count(QStringLiteral("PENDUDUK"));
    const long long left = db::Database::open(files.pdd)->count(QStringLiteral("PENDUDUK"));
    return QStringLiteral("%1 exported, %2 left").arg(des).arg(left);
}

void exportOurs(const ExportFiles& files) {
    auto d = db::Database::open(files.pdd);
    d->attach(files.des, QStringLiteral("des"));
    db::Transaction tx(*d);
    registerexport::transfer(*d, QStringLiteral("Penduduk.des"));
    tx.commit();
}

void exportBare(const ExportFiles& files) {
    sqlite3* h = bench::openBare(files.pdd);
    const std::string attach = "ATTACH '" + files.des.toStdString() + "' AS des";
    sqlite3_exec(h, attach.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(h, "BEGIN; INSERT INTO des.PENDUDUK SELECT * FROM main.PENDUDUK; "
                    "DELETE FROM main.PENDUDUK; COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

// One export on each side: every row in the export file, none left in the register.
QString compareExports(const QString& source, int rows) {
    ExportFiles a(source), b(source);
    exportOurs(a);
    exportBare(b);
    const QString ours = exported(a), theirs = exported(b);
    if (ours != QStringLiteral("%1 exported, 0 left").arg(rows)) return ours;
    return ours == theirs ? QString() : ours + QStringLiteral(" against ") + theirs;
}

void BM_Export_Rukama(benchmark::State& state) {
    const QString source = bench::generatedRegister(int(state.range(0))).path;
    if (bench::differs(state, QStringLiteral("the export and the bare copy"), compareExports(source, int(state.range(0)))))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        ExportFiles files(source);
        state.ResumeTiming();
        // The transfer as frm_exportshow runs it: copy, read back beside the originals, delete.
        auto d = db::Database::open(files.pdd);
        d->attach(files.des, QStringLiteral("des"));
        db::Transaction tx(*d);
        if (registerexport::transfer(*d, QStringLiteral("Penduduk.des")) != state.range(0))
            state.SkipWithError("rows differ");
        tx.commit();
    }
}
void BM_Export_Sqlite(benchmark::State& state) {
    const QString source = bench::generatedRegister(int(state.range(0))).path;
    if (bench::differs(state, QStringLiteral("the export and the bare copy"), compareExports(source, int(state.range(0)))))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        ExportFiles files(source);
        state.ResumeTiming();
        sqlite3* h = bench::openBare(files.pdd);
        const std::string attach = "ATTACH '" + files.des.toStdString() + "' AS des";
        sqlite3_exec(h, attach.c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(h, "BEGIN; INSERT INTO des.PENDUDUK SELECT * FROM main.PENDUDUK; "
                        "DELETE FROM main.PENDUDUK; COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    }
}

}  // namespace

BENCHMARK(BM_MarkRun_Rukama)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkRun_Sqlite)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Export_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
