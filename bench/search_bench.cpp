// The search windows over 10,000 and 100,000 residents, each beside the bare SQLite query that
// reads the same rows (compare "_Rukama" with "_Sqlite" of the same size):
//   SearchKey    one key release in the search window's box (prefix of the name)
//   QuickSearch  the quick name search: the list of every name with a prefix, the first screen
//                of rows read as the grid shows them
//   Export       "Transfer Excel" of the whole register, beside the bare read of its 52 columns
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/LayoutsPenduduk.h"
#include "platform/db/Database.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_cari.h"
#include "register/frm_Caricepat.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>

namespace {

using bench::rowsCounter;
using bench::Statement;

// A program folder holding a copy of the generated register as penduduk.mdb.
QString programFolder(int rows) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
    auto& slot = dirs[rows];
    if (!slot) {
        slot = std::make_unique<QTemporaryDir>();
        QFile::copy(bench::generatedRegister(rows).path, slot->filePath(QStringLiteral("penduduk.mdb")));
    }
    return slot->path();
}

// The search window over the register of that size, searching by name.
Frm_cari* searchWindow(int rows) {
    bench::ensureApplication();
    QDir::setCurrent(programFolder(rows));
    forms::unloadAll();
    Frm_cari* f = forms::get<Frm_cari>();
    f->Combo1->addItem(QStringLiteral("Nama"));
    f->Combo2->addItem(QString::number(Penduduk::Nama));
    f->Combo2->setCurrentIndex(0);
    return f;
}

// ---- one key release in the search window's box

void BM_SearchKey_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Frm_cari* f = searchWindow(r.rows);
    int i = 0;
    for (auto _ : state) {
        f->Txt_cari->setText(r.namePrefix[i++ % r.namePrefix.size()]);
        f->cariAwal();
        if (!f->hasCurrent()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(f->DBGrid1->currentRowIndex());
    }
    forms::unloadAll();
}

void BM_SearchKey_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Statement b(r.path, "SELECT rowid FROM PENDUDUK WHERE \"Nama\" >= ?1 COLLATE NOCASE "
                        "AND \"Nama\" < ?2 COLLATE NOCASE ORDER BY rowid LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        b.bindPrefix(r.namePrefix[i++ % r.namePrefix.size()]);
        if (!b.next()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(b.integer(0));
        b.reset();
    }
}

// ---- the quick name search: the list and its first screen (30 rows, 9 columns)

constexpr int kScreenRows = 30;

void BM_QuickSearch_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    bench::ensureApplication();
    QDir::setCurrent(programFolder(r.rows));
    forms::unloadAll();
    frm_Caricepat* f = forms::get<frm_Caricepat>();
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        f->Text1->setText(r.namePrefix[i++ % r.namePrefix.size()]);
        f->prosesCari();
        const long long n = f->rowCount();
        qsizetype chars = 0;
        for (long long row = 0; row < std::min<long long>(n, kScreenRows); ++row)
            for (int c = 0; c < 9; ++c) chars += f->DBGrid1->cellText(row, c).size();
        rows += n;
        benchmark::DoNotOptimize(chars);
    }
    rowsCounter(state, rows);
    forms::unloadAll();
}

void BM_QuickSearch_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Statement count(r.path, "SELECT count(*) FROM PENDUDUK WHERE \"Nama\" >= ?1 COLLATE NOCASE "
                            "AND \"Nama\" < ?2 COLLATE NOCASE");
    Statement screen(r.path, "SELECT \"No.Induk\", \"KTP\", \"Nama\", \"Tempat Lahir\", "
                             "\"Tanggal Lahir\", \"RT\", \"RW\", \"Dukuh\", \"Alamat\" FROM PENDUDUK "
                             "WHERE \"Nama\" >= ?1 COLLATE NOCASE AND \"Nama\" < ?2 COLLATE NOCASE "
                             "ORDER BY rowid LIMIT 30");
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        const QString& key = r.namePrefix[i++ % r.namePrefix.size()];
        count.bindPrefix(key);
        screen.bindPrefix(key);
        if (count.next()) rows += count.integer(0);
        count.reset();
        long long bytes = 0;
        screen.readAll(0, 8, bytes);
        benchmark::DoNotOptimize(bytes);
    }
    rowsCounter(state, rows);
}

// ---- "Transfer Excel" of the whole register, beside the bare read of what it writes

void BM_SearchExport_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Frm_cari* f = searchWindow(r.rows);
    for (auto _ : state) {
        f->Command1_Click();
        if (f->lastExport.isEmpty()) state.SkipWithError("not written");
        state.PauseTiming();
        QFile::remove(f->lastExport);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(r.rows);
    forms::unloadAll();
}

void BM_SearchExport_ReadSqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    // The fields the export's 52 columns come from (two columns are computed).
    QByteArray sql = "SELECT ";
    const int fields[] = {1, 2, 3, 4, 6, 5, 7, 8, 9, 12, 10, 11, 13, 14, 15, 16, 17, 18, 19,
                          20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                          37, 39, 40, 41, 42, 43, 44, 46, 45, 47, 48, 49, 50, 54};
    auto probe = db::Database::open(r.path);
    const db::TableLayout layout = probe->layout(QStringLiteral("PENDUDUK"));
    for (size_t k = 0; k < std::size(fields); ++k)
        sql += (k ? ", \"" : "\"") + layout.fields[size_t(fields[k])].name.toUtf8() + "\"";
    sql += " FROM PENDUDUK ORDER BY rowid";
    probe.reset();
    Statement b(r.path, sql.constData());
    const int columns = int(std::size(fields));
    for (auto _ : state) {
        long long bytes = 0;
        b.readAll(0, columns - 1, bytes);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["rows"] = double(r.rows);
}

}  // namespace

BENCHMARK(BM_SearchKey_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchKey_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuickSearch_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuickSearch_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchExport_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchExport_ReadSqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
