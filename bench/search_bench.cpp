// The search windows over 10,000 and 100,000 residents, each beside the bare SQLite query that
// reads the same rows (compare "_Rukama" with "_Sqlite" of the same size):
//   SearchKey    one key release in the search window's box (prefix of the name)
//   QuickSearch  the quick name search: the list of every name with a prefix, the first screen
//                of rows read as the grid shows them
//   Export       "Transfer Excel" of the whole register, beside the bare read of its 52 columns
#include "RegisterFixture.h"

#include "common/LayoutsPenduduk.h"
#include "platform/db/Database.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_cari.h"
#include "register/frm_Caricepat.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>

namespace {

const QString kHighest = QString::fromUcs4(U"\U0010FFFF", 1);

// The forms need an application (offscreen), the program folder as the current folder, boxes
// that never wait and a launcher that starts nothing.
void ensureApplication() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rukama-bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    ui::ScriptedDialogs::install();
    sys::Launcher::install(std::make_unique<sys::RecordingLauncher>());
}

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
    ensureApplication();
    QDir::setCurrent(programFolder(rows));
    forms::unloadAll();
    Frm_cari* f = forms::get<Frm_cari>();
    f->Combo1->addItem(QStringLiteral("Nama"));
    f->Combo2->addItem(QString::number(Penduduk::Nama));
    f->Combo2->setCurrentIndex(0);
    return f;
}

class Bare {
public:
    Bare(const QString& path, const char* sql) : h_(bench::openBare(path)) {
        if (sqlite3_prepare_v2(h_, sql, -1, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(h_));
    }
    ~Bare() { sqlite3_finalize(st_); sqlite3_close(h_); }
    sqlite3_stmt* st() const { return st_; }
    void bindPrefix(const QString& prefix) {
        const QByteArray a = prefix.toUtf8(), b = (prefix + kHighest).toUtf8();
        sqlite3_bind_text(st_, 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st_, 2, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
private:
    sqlite3* h_;
    sqlite3_stmt* st_ = nullptr;
};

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
    Bare b(r.path, "SELECT rowid FROM PENDUDUK WHERE \"Nama\" >= ?1 COLLATE NOCASE "
                   "AND \"Nama\" < ?2 COLLATE NOCASE ORDER BY rowid LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        b.bindPrefix(r.namePrefix[i++ % r.namePrefix.size()]);
        if (sqlite3_step(b.st()) != SQLITE_ROW) state.SkipWithError("not found");
        benchmark::DoNotOptimize(sqlite3_column_int64(b.st(), 0));
        sqlite3_reset(b.st());
    }
}

// ---- the quick name search: the list and its first screen (30 rows, 9 columns)

constexpr int kScreenRows = 30;

void BM_QuickSearch_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    ensureApplication();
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
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
    forms::unloadAll();
}

void BM_QuickSearch_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Bare count(r.path, "SELECT count(*) FROM PENDUDUK WHERE \"Nama\" >= ?1 COLLATE NOCASE "
                       "AND \"Nama\" < ?2 COLLATE NOCASE");
    Bare screen(r.path, "SELECT \"No.Induk\", \"KTP\", \"Nama\", \"Tempat Lahir\", "
                        "\"Tanggal Lahir\", \"RT\", \"RW\", \"Dukuh\", \"Alamat\" FROM PENDUDUK "
                        "WHERE \"Nama\" >= ?1 COLLATE NOCASE AND \"Nama\" < ?2 COLLATE NOCASE "
                        "ORDER BY rowid LIMIT 30");
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        const QString& key = r.namePrefix[i++ % r.namePrefix.size()];
        count.bindPrefix(key);
        screen.bindPrefix(key);
        if (sqlite3_step(count.st()) == SQLITE_ROW) rows += sqlite3_column_int64(count.st(), 0);
        sqlite3_reset(count.st());
        long long bytes = 0;
        while (sqlite3_step(screen.st()) == SQLITE_ROW)
            for (int c = 0; c < 9; ++c) {
                sqlite3_column_text(screen.st(), c);
                bytes += sqlite3_column_bytes(screen.st(), c);
            }
        sqlite3_reset(screen.st());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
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
    Bare b(r.path, sql.constData());
    const int columns = int(std::size(fields));
    for (auto _ : state) {
        long long bytes = 0;
        while (sqlite3_step(b.st()) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c) {
                sqlite3_column_text(b.st(), c);
                bytes += sqlite3_column_bytes(b.st(), c);
            }
        sqlite3_reset(b.st());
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
