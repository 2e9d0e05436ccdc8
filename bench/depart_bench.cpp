// The departure form over 10,000 and 100,000 residents, beside the bare SQLite statements that
// do the same reading and writing (compare "_Rukama" with "_Sqlite" of the same size):
//   PindahProses  the leaving resident looked up by register number, the form filled, and the
//                 head of the family card found (nKK)
//   ProsesIkut    a follower checked and listed in "Template Pindah" (the list emptied again)
//   NextUrutKK    the next order in a family card
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "events/Frm_pindah.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

namespace {

using bench::Statement;

QString programFolder(int rows) {
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    QTemporaryDir& d = *dirs.back();
    QFile::copy(bench::generatedRegister(rows).path, d.filePath(QStringLiteral("penduduk.mdb")));
    auto pdd = db::Database::open(d.filePath(QStringLiteral("penduduk.mdb")));
    if (!pdd->hasTable(QString::fromUtf8(TemplatePindah::Table))) pdd->createTable(layouts::templatePindah());
    auto set = db::Database::open(d.filePath(QStringLiteral("setting.mdb")), true);
    set->createTable(layouts::setingan());
    std::vector<QVariant> s(Setingan::FieldCount);
    s[Setingan::PosisiKepalaKeluarga] = 0;
    s[Setingan::PanjangNIK] = 16;
    s[Setingan::AwalanNIK] = QStringLiteral("320210");
    s[Setingan::FolderPhoto] = QStringLiteral("C:\\FOTO");
    set->insert(QString::fromUtf8(Setingan::Table), s);
    return d.path();
}

// Residents spread over the register: register number, family card.
std::vector<std::pair<QString, QString>> people(const bench::Register& r) {
    std::vector<std::pair<QString, QString>> out;
    auto d = db::Database::open(r.path);
    const auto& f = layouts::penduduk().fields;
    const auto rows = d->query(QStringLiteral("SELECT \"%1\", \"%2\" FROM PENDUDUK WHERE rowid % ?1 = 0 LIMIT 200")
                                   .arg(f[Penduduk::NoInduk].name, f[Penduduk::NoKK].name),
                               {qlonglong(std::max(1, r.rows / 200))});
    for (const auto& row : rows) out.emplace_back(db::asText(row[0]), db::asText(row[1]));
    return out;
}

Frm_pindah* departureForm(const bench::Register& r) {
    bench::ensureApplication();
    forms::unloadAll();
    QDir::setCurrent(programFolder(r.rows));
    return forms::get<Frm_pindah>();
}

void BM_PindahProses_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    Frm_pindah* f = departureForm(r);
    int i = 0;
    for (auto _ : state) {
        f->txt_Induk->setText(who[i++ % who.size()].first);
        f->Proses();
        if (!f->hasFoundResident()) state.SkipWithError("not found");
    }
    forms::unloadAll();
}

void BM_PindahProses_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    sqlite3* c = bench::openBare(r.path);
    Statement one(c, "SELECT rowid, * FROM PENDUDUK WHERE \"No.Induk\" = ?1 ORDER BY rowid LIMIT 1");
    Statement head(c, "SELECT \"KTP\", \"Nama\" FROM PENDUDUK WHERE \"No.KK\" = ?1 AND \"Posisi dalam KK\" = 0");
    int i = 0;
    for (auto _ : state) {
        const auto& p = who[i++ % who.size()];
        one.bindText(1, p.first);
        if (!one.next()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(one.textBytes(1, Penduduk::FieldCount));
        one.reset();
        head.bindText(1, p.second);
        while (head.next()) benchmark::DoNotOptimize(head.textBytes(0, 2));
        head.reset();
    }
    sqlite3_close(c);
}

void BM_ProsesIkut_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    Frm_pindah* f = departureForm(r);
    auto pdd = db::Database::open(QStringLiteral("penduduk.mdb"));
    int i = 0;
    for (auto _ : state) {
        const auto& p = who[i++ % who.size()];
        f->txt_nokk->setText(p.second);
        f->txt_Induk->setText(QStringLiteral("-"));
        f->l_idikut->setText(p.first);
        f->prosesIkut();
        state.PauseTiming();
        pdd->remove(QString::fromUtf8(TemplatePindah::Table), {});
        state.ResumeTiming();
    }
    forms::unloadAll();
}

void BM_ProsesIkut_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    QTemporaryDir d;
    const QString path = d.filePath(QStringLiteral("penduduk.mdb"));
    QFile::copy(r.path, path);
    {
        auto pdd = db::Database::open(path);
        if (!pdd->hasTable(QString::fromUtf8(TemplatePindah::Table))) pdd->createTable(layouts::templatePindah());
    }
    sqlite3* c = bench::openBare(path);
    Statement one(c, "SELECT rowid, * FROM PENDUDUK WHERE \"No.Induk\" = ?1 ORDER BY rowid LIMIT 1");
    Statement listed(c, "SELECT count(*) FROM \"Template Pindah\" WHERE \"INDUK\" = ?1");
    Statement add(c, "INSERT INTO \"Template Pindah\" SELECT * FROM PENDUDUK WHERE \"No.Induk\" = ?1 LIMIT 1");
    Statement clear(c, "DELETE FROM \"Template Pindah\"");
    int i = 0;
    for (auto _ : state) {
        const auto& p = who[i++ % who.size()];
        one.bindText(1, p.first);
        one.next();
        benchmark::DoNotOptimize(one.textBytes(1, Penduduk::FieldCount));
        one.reset();
        listed.bindText(1, p.first);
        listed.next();
        listed.reset();
        add.bindText(1, p.first);
        add.exec();
        state.PauseTiming();
        clear.exec();
        state.ResumeTiming();
    }
    sqlite3_close(c);
}

void BM_NextUrutKK_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    auto d = db::Database::open(r.path);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(numbering::nextUrutKK(*d, who[i++ % who.size()].second));
}

void BM_NextUrutKK_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const auto who = people(r);
    Statement b(r.path, "SELECT max(CAST(\"Urut KK\" AS INTEGER)) FROM PENDUDUK WHERE \"No.KK\" = ?1");
    int i = 0;
    for (auto _ : state) {
        b.bindText(1, who[i++ % who.size()].second);
        b.next();
        b.reset();
    }
}

}  // namespace

BENCHMARK(BM_PindahProses_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PindahProses_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProsesIkut_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProsesIkut_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextUrutKK_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextUrutKK_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
