// The look-ups of the birth form over 10,000 and 100,000 residents, each beside the bare SQLite
// statement that does the same reading (compare "_Rukama" with "_Sqlite" of the same size):
//   NikSerial    highest serial given to a region prefix and birth part (indekKTP)
//   FamilyOrder  next order in a family card (AUTOURUTKK)
//   RwList       RW values of a hamlet, each once in order of first appearance (ruDukuh)
//   ParentInduk  a parent by register number, compared by value (12 finds 000012)
//   ParentNik    a parent by NIK
//   StillFree    the save's check that the register number and NIK are still free
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/NikSearch.h"
#include "common/Numbering.h"
#include "common/RegisterIds.h"
#include "common/RwRtLists.h"
#include "events/OrangTua.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>
#include <string>

namespace {

using bench::Statement;

std::string column(int field) {
    return "\"" + layouts::penduduk().fields[field].name.toStdString() + "\"";
}

struct Samples {
    QStringList induk, nik, kk, nikFront;
};

// Numbers, NIKs, cards and NIK fronts of the residents the fixture picked at random.
const Samples& samples(const bench::Register& r) {
    static std::map<int, Samples> made;
    Samples& s = made[r.rows];
    if (!s.induk.isEmpty()) return s;
    auto d = db::Database::open(r.path);
    for (int i = 0; i < 200 && i < r.induk.size(); ++i) {
        const auto rows = d->select(QString::fromLatin1(Penduduk::Table),
                                    db::Criteria::eq(Penduduk::NoInduk, r.induk[i]), {}, 1);
        if (rows.empty()) continue;
        s.induk << QString::number(numbering::leadingValue(r.induk[i]));   // typed without zeros
        s.nik << db::asText(rows[0][Penduduk::KTP]);
        s.kk << db::asText(rows[0][Penduduk::NoKK]);
        s.nikFront << r.nikPrefix[i];
    }
    return s;
}

const QStringList kDukuh = {QStringLiteral("KRAJAN"), QStringLiteral("KARANGANYAR"),
                            QStringLiteral("SIDAMULYA"), QStringLiteral("PAGERAJI")};

template <class F>
void runOurs(benchmark::State& state, F&& f) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    auto d = db::Database::open(r.path);
    int i = 0;
    for (auto _ : state) f(*d, s, i++);
}

void BM_NikSerial_Rukama(benchmark::State& state) {
    runOurs(state, [](db::Database& d, const Samples& s, int i) {
        benchmark::DoNotOptimize(nik::highestSerial(d, s.nikFront[i % s.nikFront.size()]));
    });
}

void BM_NikSerial_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    const std::string k = column(Penduduk::KTP);
    Statement b(r.path, ("SELECT max(CAST(substr(" + k + ", -4) AS INTEGER)) FROM PENDUDUK WHERE " + k +
                         " >= ?1 COLLATE NOCASE AND " + k + " < ?2 COLLATE NOCASE")
                            .c_str());
    int i = 0;
    for (auto _ : state) {
        b.bindPrefix(s.nikFront[i++ % s.nikFront.size()]);
        if (b.next()) benchmark::DoNotOptimize(b.integer(0));
        b.reset();
    }
}

void BM_FamilyOrder_Rukama(benchmark::State& state) {
    runOurs(state, [](db::Database& d, const Samples& s, int i) {
        benchmark::DoNotOptimize(numbering::nextUrutKK(d, s.kk[i % s.kk.size()]));
    });
}

void BM_FamilyOrder_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    const std::string kk = column(Penduduk::NoKK), urut = column(Penduduk::UrutKK);
    Statement b(r.path, ("SELECT max(CAST(" + urut + " AS INTEGER)) FROM PENDUDUK WHERE " + kk +
                         " = ?1 COLLATE NOCASE AND " + kk + " = ?1")
                            .c_str());
    int i = 0;
    for (auto _ : state) {
        b.bindText(1, s.kk[i++ % s.kk.size()]);
        if (b.next()) benchmark::DoNotOptimize(b.integer(0));
        b.reset();
    }
}

void BM_RwList_Rukama(benchmark::State& state) {
    runOurs(state, [](db::Database& d, const Samples&, int i) {
        benchmark::DoNotOptimize(rwrt::rwOf(d, kDukuh[i % kDukuh.size()]));
    });
}

void BM_RwList_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const std::string rw = column(Penduduk::RW), dukuh = column(Penduduk::Dukuh);
    Statement b(r.path, ("SELECT DISTINCT " + rw + " FROM PENDUDUK WHERE upper(" + dukuh + ") = ?1").c_str());
    int i = 0;
    long long bytes = 0;
    for (auto _ : state) {
        b.bindText(1, kDukuh[i++ % kDukuh.size()]);
        benchmark::DoNotOptimize(b.readAll(0, 0, bytes));
    }
}

void BM_ParentInduk_Rukama(benchmark::State& state) {
    runOurs(state, [](db::Database& d, const Samples& s, int i) {
        const auto found = orangtua::find(d, true, s.induk[i % s.induk.size()]);
        if (found.empty()) throw std::runtime_error("parent not found");
        benchmark::DoNotOptimize(found.size());
    });
}

void BM_ParentInduk_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    const std::string induk = column(Penduduk::NoInduk);
    Statement b(r.path, ("SELECT * FROM PENDUDUK WHERE CAST(" + induk + " AS INTEGER) = CAST(?1 AS INTEGER)"
                         " AND " + induk + " >= '0' COLLATE NOCASE AND " + induk + " < ':' COLLATE NOCASE")
                            .c_str());
    int i = 0;
    long long bytes = 0;
    for (auto _ : state) {
        b.bindText(1, s.induk[i++ % s.induk.size()]);
        benchmark::DoNotOptimize(b.readAll(0, Penduduk::FieldCount - 1, bytes));
    }
}

void BM_ParentNik_Rukama(benchmark::State& state) {
    runOurs(state, [](db::Database& d, const Samples& s, int i) {
        benchmark::DoNotOptimize(orangtua::find(d, false, s.nik[i % s.nik.size()]).size());
    });
}

void BM_ParentNik_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const Samples& s = samples(r);
    const std::string k = column(Penduduk::KTP);
    Statement b(r.path, ("SELECT * FROM PENDUDUK WHERE " + k + " = ?1 COLLATE NOCASE AND " + k + " = ?1").c_str());
    int i = 0;
    long long bytes = 0;
    for (auto _ : state) {
        b.bindText(1, s.nik[i++ % s.nik.size()]);
        benchmark::DoNotOptimize(b.readAll(0, Penduduk::FieldCount - 1, bytes));
    }
}

// A number and a NIK nobody holds: every table is looked through.
void BM_StillFree_Rukama(benchmark::State& state) {
    runOurs(state, [](db::Database& d, const Samples&, int) {
        benchmark::DoNotOptimize(registerids::whyTaken(d, QStringLiteral("9999999"),
                                                       QStringLiteral("3299999999999999")));
    });
}

void BM_StillFree_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const std::string induk = column(Penduduk::NoInduk), k = column(Penduduk::KTP);
    Statement n(r.path, ("SELECT 1 FROM PENDUDUK WHERE CAST(ltrim(" + induk + ", ' ') AS INTEGER) = ?1").c_str());
    Statement t(r.path, ("SELECT 1 FROM PENDUDUK WHERE " + k + " = ?1 COLLATE NOCASE AND " + k + " = ?1").c_str());
    for (auto _ : state) {
        n.bindText(1, QStringLiteral("9999999"));
        benchmark::DoNotOptimize(n.next());
        n.reset();
        t.bindText(1, QStringLiteral("3299999999999999"));
        benchmark::DoNotOptimize(t.next());
        t.reset();
    }
}

}  // namespace

BENCHMARK(BM_NikSerial_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NikSerial_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FamilyOrder_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FamilyOrder_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RwList_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RwList_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParentInduk_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParentInduk_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParentNik_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParentNik_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillFree_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillFree_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
