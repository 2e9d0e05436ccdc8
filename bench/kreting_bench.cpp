// The multi-criteria run over 10,000 and 100,000 residents, each beside the bare SQLite
// statements doing the same reading and writing (compare "_Rukama" with "_Sqlite" of the same
// size and second argument). The counts of both sides are checked equal before timing.
//   KretingRun  Arg 1 = 0: "Global" with the report date only (registered on or before it)
//               Arg 1 = 1: "Global" with three criteria more: hamlet, sex, age 17-60 by birth date
//               Arg 1 = 2: "Rinci" with the report date only: every resident a detail row
// The run counts into the ten lists; the bare side groups the selection by each of the ten
// fields and, for "Rinci", copies the selected rows with their keys into the detail table.
#include "BareSqlite.h"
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

long long bareCount(const QString& path, int kind) {
    Statement s(path, QStringLiteral("SELECT count(*) FROM PENDUDUK WHERE %1").arg(bareWhere(kind))
                          .toUtf8().constData());
    s.next();
    return s.integer(0);
}

void BM_KretingRun_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    auto pdd = db::Database::open(r.path);
    Folder f;
    const int kind = int(state.range(1));
    const counting::Criteria c = criteriaOf(kind);
    const counting::RunOptions options{10, kind == 2};
    const long long expected = bareCount(r.path, kind);
    if (counting::run(*pdd, *f.setting, f.prn, c, options) != expected) state.SkipWithError("counts differ");
    long long found = 0;
    for (auto _ : state) found = counting::run(*pdd, *f.setting, f.prn, c, options);
    state.counters["found"] = double(found);
}

void BM_KretingRun_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Folder f;
    const int kind = int(state.range(1));
    const QString where = bareWhere(kind);
    sqlite3* h = bench::openBare(r.path);
    const std::string attach = "ATTACH '" + f.prn.toStdString() + "' AS prn";
    sqlite3_exec(h, attach.c_str(), nullptr, nullptr, nullptr);
    {
        std::vector<std::unique_ptr<Statement>> groups;
        const QString sex = field(Penduduk::JenisKelamin);
        for (int pos : {Penduduk::JenisKelamin, Penduduk::Agama, Penduduk::Pendidikan,
                        Penduduk::Pekerjaan, Penduduk::Status, Penduduk::GolDarah,
                        Penduduk::GelarDepan, Penduduk::GelarBelakang, Penduduk::PosisiDalamKK,
                        Penduduk::KelainanKhusus}) {
            const QString sql = QStringLiteral("SELECT %1, count(*), sum(%2 = 'L'), sum(%2 = 'P') FROM PENDUDUK "
                                               "WHERE %3 GROUP BY %1")
                                    .arg(field(pos), sex, where);
            groups.push_back(std::make_unique<Statement>(h, sql.toUtf8().constData()));
        }
        const db::TableLayout& tl = layouts::templatePenduduk();
        QStringList targets, sources;
        for (int c = 0; c <= Penduduk::Keterangan; ++c) targets << db::quotedName(tl.at(c).name);
        sources << QStringLiteral("%1 || substr('00' || CAST(CAST(%2 AS INTEGER) AS TEXT), -3) || %3")
                       .arg(field(Penduduk::NoKK), field(Penduduk::UrutKK), field(Penduduk::NoInduk));
        for (int c = 1; c <= Penduduk::Keterangan; ++c) sources << field(c);
        const QString copy = QStringLiteral("INSERT INTO prn.\"Template Penduduk\" (%1) SELECT %2 FROM "
                                            "PENDUDUK WHERE %3 ORDER BY rowid")
                                 .arg(targets.join(", "), sources.join(", "), where);
        Statement del(h, "DELETE FROM prn.\"Template Penduduk\"");
        Statement copyRows(h, copy.toUtf8().constData());
        Statement count(h, QStringLiteral("SELECT count(*) FROM PENDUDUK WHERE %1").arg(where).toUtf8().constData());
        count.next();
        const long long expected = count.integer(0);
        count.reset();
        {
            auto pdd = db::Database::open(r.path);
            Folder check;
            if (counting::run(*pdd, *check.setting, check.prn, criteriaOf(kind), {10, false}) != expected)
                state.SkipWithError("counts differ");
        }
        for (auto _ : state) {
            long long n = 0;
            for (auto& g : groups) n += g->countAll();
            if (kind == 2) {
                sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
                del.exec();
                copyRows.exec();
                sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
            }
            benchmark::DoNotOptimize(n);
        }
        state.counters["found"] = double(expected);
    }
    sqlite3_close(h);
}

}  // namespace

BENCHMARK(BM_KretingRun_Rukama)->ArgsProduct({{10000, 100000}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KretingRun_Sqlite)->ArgsProduct({{10000, 100000}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
