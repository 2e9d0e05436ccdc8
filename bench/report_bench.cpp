// The validation-mark runs and the register export over
// 10,000 and 100,000 residents, each beside the bare SQLite statements doing the same reading
// or copying (compare "_Rukama" with "_Sqlite" of the same size), checked equal before either
// is timed:
//   MarkRun       residents without a mark counted into the nine lists (Arg 1: with their
//                 detail rows written); the bare side reads the selection in one pass and writes
//                 the same counters (bench::BareCounters)
//   Export        the whole register copied into an empty export file, read back and deleted;
//                 the bare side does the same in one transaction (the copies stepped beside
//                 their originals); both compared on every row of the export file
#include "BareSqlite.h"
#include "CheckRun.h"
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

#include <cstring>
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

// The detail rows: key and fields 1-55 of every selected resident, in register order, staged
// first (outside the write transaction), then copied into the emptied detail table.
std::string stageSql(bool detail) {
    if (!detail) return {};
    const db::TableLayout& pl = layouts::penduduk();
    QStringList sources;
    sources << "\"No.KK\" || substr('00' || CAST(CAST(\"Urut KK\" AS INTEGER) AS TEXT), -3) || \"No.Induk\"";
    for (int c = 1; c <= Penduduk::Keterangan; ++c) sources << db::quotedName(pl.at(c).name);
    return QStringLiteral("CREATE TEMP TABLE stage AS SELECT %1 FROM reg.PENDUDUK WHERE %2 ORDER BY rowid")
        .arg(sources.join(", "), kWithoutMark)
        .toStdString();
}
std::vector<std::string> detailSql(bool detail) {
    if (!detail) return {};
    const db::TableLayout& tl = layouts::templatePenduduk();
    QStringList targets;
    for (int c = 0; c <= Penduduk::Keterangan; ++c) targets << db::quotedName(tl.at(c).name);
    return {"DELETE FROM prn.\"Template Penduduk\"",
            QStringLiteral("INSERT INTO prn.\"Template Penduduk\" (%1) SELECT * FROM temp.stage ORDER BY rowid")
                .arg(targets.join(", "))
                .toStdString()};
}

bench::CountedSelection selection(const QString& path, bool detail) {
    bench::CountedSelection s;
    s.registerPath = path;
    s.where = kWithoutMark;
    // A detailed run counts the staged rows, as ours counts them.
    s.stageSql = stageSql(detail);
    s.passOverStage = detail;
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
    const auto detailRows = [&] { return bench::rowDigests(f->prn, QString::fromLatin1(TemplatePenduduk::Table)); };
    bench::zeroCounters(set);
    const long long ours = markcount::run(*pdd, *f->setting, f->prn, withoutMark(), detail).count;
    const QString ourCounters = bench::counterState(set);
    const auto ourRows = detailRows();
    if (f->setting->isAttached(QStringLiteral("prn"))) f->setting->detach(QStringLiteral("prn"));
    bench::zeroCounters(set);
    long long theirs = 0;
    {
        bench::BareCounters bare(set, selection(path, detail), f->prn, detailSql(detail));
        theirs = bare.run();
    }
    if (ours != theirs || ours != pdd->count(QString::fromUtf8(Penduduk::Table)))
        return QStringLiteral("%1 found against %2").arg(ours).arg(theirs);
    if (const QString why = bench::compareDigests(ourRows, detailRows()); !why.isEmpty()) return why;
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
    bench::BareCounters bare(f->setting->path(), selection(path, state.range(1) != 0), f->prn, detailSql(state.range(1) != 0));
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

// What an export left: the rows of the register and every row of the export file.
struct Exported {
    long long left = 0;
    std::vector<unsigned long long> rows;
};
Exported exported(const ExportFiles& files) {
    return {db::Database::open(files.pdd)->count(QStringLiteral("PENDUDUK")),
            bench::rowDigests(files.des, QStringLiteral("PENDUDUK"))};
}

long long exportOurs(const ExportFiles& files) {
    auto d = db::Database::open(files.pdd);
    d->attach(files.des, QStringLiteral("des"));
    db::Transaction tx(*d);
    const long long n = registerexport::transfer(*d, QStringLiteral("Penduduk.des"));
    tx.commit();
    return n;
}

// The bare transfer, as a careful programmer writes it: in one write transaction every field of
// the register copied into the export file (field 0 the card number and the name; the validation
// mark and "Anak yang ke" after field 55 travel too), the copies stepped beside their originals
// field by field (kind and bytes), then the register emptied. The rows moved; -1 when a copy
// differs (nothing is kept).
long long exportBare(const ExportFiles& files) {
    bench::Connection c(files.pdd);
    bench::attach(c.h, files.des, "des");
    const db::TableLayout& pl = layouts::penduduk();
    QStringList targets, sources;
    for (int f = 0; f < Penduduk::FieldCount; ++f) targets << db::quotedName(pl.at(f).name);
    sources << QStringLiteral("NULLIF(coalesce(\"No.KK\", '') || coalesce(\"Nama\", ''), '')");
    for (int f = 1; f < Penduduk::FieldCount; ++f) sources << db::quotedName(pl.at(f).name);
    const std::string to = targets.join(u',').toStdString(), from = sources.join(u',').toStdString();
    Statement begin(c.h, "BEGIN IMMEDIATE"), commit(c.h, "COMMIT"), rollback(c.h, "ROLLBACK");
    Statement last(c.h, "SELECT max(rowid) FROM des.PENDUDUK");
    Statement copy(c.h, ("INSERT INTO des.PENDUDUK (" + to + ") SELECT " + from + " FROM main.PENDUDUK ORDER BY rowid").c_str());
    Statement originals(c.h, ("SELECT " + from + " FROM main.PENDUDUK ORDER BY rowid").c_str());
    Statement copies(c.h, ("SELECT " + to + " FROM des.PENDUDUK WHERE rowid > ?1 ORDER BY rowid").c_str());
    Statement empty(c.h, "DELETE FROM main.PENDUDUK");
    begin.exec();
    const long long before = last.next() ? last.integer(0) : 0;
    last.reset();
    copy.exec();
    sqlite3_bind_int64(copies.st(), 1, before);
    long long n = 0;
    bool same = true;
    const int fields = Penduduk::FieldCount;
    while (same && originals.next()) {
        same = copies.next();
        for (int f = 0; same && f < fields; ++f) {
            const int kind = sqlite3_column_type(originals.st(), f);
            same = kind == sqlite3_column_type(copies.st(), f);
            if (!same || kind == SQLITE_NULL) continue;
            const void* a = kind == SQLITE_BLOB ? sqlite3_column_blob(originals.st(), f) : sqlite3_column_text(originals.st(), f);
            const void* b = kind == SQLITE_BLOB ? sqlite3_column_blob(copies.st(), f) : sqlite3_column_text(copies.st(), f);
            const int bytes = sqlite3_column_bytes(originals.st(), f);
            same = bytes == sqlite3_column_bytes(copies.st(), f) && std::memcmp(a, b, size_t(bytes)) == 0;
        }
        ++n;
    }
    same = same && !copies.next();
    originals.reset();
    copies.reset();
    if (!same) {
        rollback.exec();
        return -1;
    }
    empty.exec();
    commit.exec();
    return n;
}

// One export on each side: the register emptied, the same rows in the export file.
QString compareExports(const QString& source, int rows) {
    ExportFiles a(source), b(source);
    const long long ours = exportOurs(a), theirs = exportBare(b);
    if (ours != rows || theirs != rows) return QStringLiteral("%1 moved against %2").arg(ours).arg(theirs);
    const Exported x = exported(a), y = exported(b);
    if (x.left != 0 || y.left != 0) return QStringLiteral("%1 left against %2").arg(x.left).arg(y.left);
    return bench::compareDigests(x.rows, y.rows);
}

void BM_Export_Rukama(benchmark::State& state) {
    const QString source = bench::generatedRegister(int(state.range(0))).path;
    if (bench::differs(state, QStringLiteral("the export and the bare transfer"), compareExports(source, int(state.range(0)))))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        ExportFiles files(source);
        state.ResumeTiming();
        // The transfer as frm_exportshow runs it: copy, read back beside the originals, delete.
        if (exportOurs(files) != state.range(0)) state.SkipWithError("rows differ");
    }
}
void BM_Export_Sqlite(benchmark::State& state) {
    const QString source = bench::generatedRegister(int(state.range(0))).path;
    if (bench::differs(state, QStringLiteral("the export and the bare transfer"), compareExports(source, int(state.range(0)))))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        ExportFiles files(source);
        state.ResumeTiming();
        if (exportBare(files) != state.range(0)) state.SkipWithError("rows differ");
    }
}

}  // namespace

BENCHMARK(BM_MarkRun_Rukama)->ArgsProduct({bench::registerSizes(), {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkRun_Sqlite)->ArgsProduct({bench::registerSizes(), {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export_Rukama)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Export_Sqlite)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMillisecond)->Iterations(2);
