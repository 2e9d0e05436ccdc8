// The validation-mark runs and the register export over
// 10,000 and 100,000 residents, each beside the bare SQLite statements doing the same reading
// or copying (compare "_Rukama" with "_Sqlite" of the same size):
//   MarkRun       residents without a mark counted into the nine lists (Arg 1: with their
//                 detail rows written)
//   Export        the whole register copied into an empty export file, read back and deleted
//                 (the bare side copies and deletes without reading back)
#include "BareSqlite.h"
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

void BM_MarkRun_Rukama(benchmark::State& state) {
    auto pdd = db::Database::open(bench::generatedRegister(int(state.range(0))).path);
    auto f = folder();
    markcount::Selection sel;
    sel.withoutMark = true;
    const long long expected = pdd->count(QString::fromUtf8(Penduduk::Table));
    if (markcount::select(*pdd, sel).count != expected) state.SkipWithError("counts differ");
    for (auto _ : state)
        benchmark::DoNotOptimize(markcount::run(*pdd, *f->setting, f->prn, sel, state.range(1) != 0).count);
}
// The bare side: the nine groupings, and with Arg 1 the selected rows copied into the table
// with their keys.
void BM_MarkRun_Sqlite(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    auto f = folder();
    sqlite3* h = bench::openBare(path);
    const std::string attach = "ATTACH '" + f->prn.toStdString() + "' AS prn";
    sqlite3_exec(h, attach.c_str(), nullptr, nullptr, nullptr);
    std::vector<std::unique_ptr<Statement>> st;
    for (const char* c : {"\"Jenis Kelamin\"", "Agama", "Pendidikan", "Pekerjaan", "Status",
                          "\"Gol.Darah\"", "\"Gelar Depan\"", "\"Gelar Belakang\"", "\"Posisi dalam KK\""}) {
        const std::string sql = std::string("SELECT ") + c +
                                ", COUNT(*), SUM(\"Jenis Kelamin\" = 'L'), SUM(\"Jenis Kelamin\" = 'P') "
                                "FROM PENDUDUK WHERE (\"Tanda Cek\" IS NULL OR \"Tanda Cek\" = '') GROUP BY " + c;
        st.push_back(std::make_unique<Statement>(h, sql.c_str()));
    }
    // The detail rows: key and fields 1-55 of every selected resident, in register order.
    const db::TableLayout& pl = layouts::penduduk();
    const db::TableLayout& tl = layouts::templatePenduduk();
    QStringList targets, sources;
    for (int c = 0; c <= Penduduk::Keterangan; ++c) targets << db::quotedName(tl.at(c).name);
    sources << "\"No.KK\" || substr('00' || CAST(CAST(\"Urut KK\" AS INTEGER) AS TEXT), -3) || \"No.Induk\"";
    for (int c = 1; c <= Penduduk::Keterangan; ++c) sources << db::quotedName(pl.at(c).name);
    const std::string copySql = QStringLiteral("INSERT INTO prn.\"Template Penduduk\" (%1) SELECT %2 FROM PENDUDUK "
                                               "WHERE (\"Tanda Cek\" IS NULL OR \"Tanda Cek\" = '') ORDER BY rowid")
                                    .arg(targets.join(", "), sources.join(", ")).toStdString();
    {
    Statement del(h, "DELETE FROM prn.\"Template Penduduk\"");
    Statement copy(h, copySql.c_str());
    for (auto _ : state) {
        long long n = 0;
        for (auto& s : st) n += s->countAll();
        if (state.range(1)) {
            sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
            del.exec();
            copy.exec();
            sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        }
        benchmark::DoNotOptimize(n);
    }
    }
    st.clear();
    sqlite3_close(h);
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

void BM_Export_Rukama(benchmark::State& state) {
    const QString source = bench::generatedRegister(int(state.range(0))).path;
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
