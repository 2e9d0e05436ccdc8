// The family card view over 10,000 and 100,000 residents, beside the bare SQLite statement that
// does the same reading (compare "_Rukama" with "_Sqlite" of the same size):
//   RinciKK  one family card loaded: its members read from the register, sorted by their order
//            in the family, the head's header filled and the grid bound
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "family/Frm_RincianKK.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

namespace {

using bench::Statement;

// A program folder with a copy of the generated register and a settings row.
QString programFolder(int rows) {
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    QTemporaryDir& d = *dirs.back();
    QFile::copy(bench::generatedRegister(rows).path, d.filePath(QStringLiteral("penduduk.mdb")));
    auto set = db::Database::open(d.filePath(QStringLiteral("setting.mdb")), true);
    set->createTable(layouts::setingan());
    std::vector<QVariant> s(Setingan::FieldCount);
    s[Setingan::PosisiKepalaKeluarga] = 0;
    s[Setingan::FolderPhoto] = QStringLiteral("C:\\FOTO");
    set->insert(QString::fromUtf8(Setingan::Table), s);
    return d.path();
}

// Card numbers of residents spread over the register.
QStringList cards(const bench::Register& r) {
    QStringList out;
    auto d = db::Database::open(r.path);
    const auto rows = d->query(QStringLiteral("SELECT \"%1\" FROM PENDUDUK WHERE rowid % ?1 = 0 LIMIT 200")
                                   .arg(layouts::penduduk().fields[Penduduk::NoKK].name),
                               {qlonglong(std::max(1, r.rows / 200))});
    for (const auto& row : rows) out << db::asText(row[0]);
    return out;
}

void BM_RinciKK_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const QStringList kk = cards(r);
    bench::ensureApplication();
    forms::unloadAll();
    QDir::setCurrent(programFolder(r.rows));
    auto* v = forms::get<Frm_RincianKK>();
    int i = 0;
    long long members = 0;
    for (auto _ : state) {
        v->l_inde->setText(kk[i++ % kk.size()]);
        v->RinciKK();
        members += (long long)v->familyRows().size();
        if (v->familyRows().empty()) state.SkipWithError("no members");
    }
    state.counters["members"] = benchmark::Counter(double(members), benchmark::Counter::kAvgIterations);
    forms::unloadAll();
}

void BM_RinciKK_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const QStringList kk = cards(r);
    Statement b(r.path, "SELECT rowid, * FROM PENDUDUK WHERE \"No.KK\" = ?1 COLLATE NOCASE "
                        "AND \"No.KK\" = ?1 ORDER BY rowid");
    int i = 0;
    long long members = 0;
    for (auto _ : state) {
        b.bindText(1, kk[i++ % kk.size()]);
        while (b.next()) {
            ++members;
            benchmark::DoNotOptimize(b.textBytes(1, Penduduk::FieldCount));
        }
        b.reset();
    }
    state.counters["members"] = benchmark::Counter(double(members), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_RinciKK_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RinciKK_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
