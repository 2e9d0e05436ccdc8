// The monthly population report over 100,000 residents with a year of registered events
// (2024: each month 150 births, 60 deaths, 100 arrivals and 80 departures, moves with up to
// two followers each), for one month (Arg 0, June) and the whole year (Arg 1):
//   Count     the counts of a run: the period's event list, one pass over the register for
//             the occupation, religion, education and age-group tallies, the register's
//             groups and the heads of families, and the period's moves by level; beside the
//             bare SQLite statements that produce the same numbers (checked equal first)
//   Run       the whole run of the form: counts, scratch tables, Lapmutasi, the workbook
//             filled and saved, the covering letter
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/LayoutsEvents.h"
#include "install/RegisterGenerator.h"
#include "platform/db/Database.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Forms.h"
#include "reports/MutasiCount.h"
#include "reports/frm_mutasi.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace {

using bench::Statement;

constexpr int kRows = 100000;
constexpr int kYear = 2024;

QString monthlyFolder() {
    static QString made;
    if (!made.isEmpty()) {
        QDir::setCurrent(made);
        return made;
    }
    const QString folder = bench::officeFolder(kRows);
    auto d = db::Database::open(folder + QStringLiteral("/penduduk.mdb"));
    for (const char* t : {Kelahiran::Table, Meninggal::Table, Pendatang::Table, Pindah::Table})
        d->remove(QString::fromUtf8(t), {});
    install::RegisterOptions o;
    o.wnaPercent = 3;
    for (int m = 1; m <= 12; ++m) install::RegisterGenerator::month(*d, kYear, m, {150, 60, 100, 80}, o);
    made = folder;
    return made;
}

mutasi::Period periodOf(benchmark::State& state) {
    return state.range(0) == 0 ? mutasi::Period{6, kYear} : mutasi::Period{0, kYear};
}

struct Counts {
    long long events = 0, residents = 0, kerja = 0, agama = 0, didik = 0, lain = 0, moves = 0;
    std::array<long long, 4> groups{};
    long long heads = 0;
    bool operator==(const Counts&) const = default;
};

Counts ours(const mutasi::Period& p) {
    auto pdd = db::Database::open(QDir(monthlyFolder()).filePath(QStringLiteral("penduduk.mdb")));
    auto set = db::Database::open(QDir(monthlyFolder()).filePath(QStringLiteral("setting.mdb")));
    Counts c;
    pdd->exec(QStringLiteral("BEGIN"));
    c.events = (long long)mutasi::eventList(*pdd, p).size();
    const auto reg = mutasi::countRegister(*pdd, mutasi::listsOf(*set), p.year, p.year);
    const auto mv = mutasi::moves(*pdd, p);
    pdd->exec(QStringLiteral("COMMIT"));
    c.residents = reg.residents;
    for (const auto& t : reg.pekerjaan) for (long long n : t.n) c.kerja += n;
    for (const auto& t : reg.agama) for (long long n : t.n) c.agama += n;
    for (const auto& e : reg.sekolah) c.didik += e.men + e.women;
    for (long long n : reg.lain) c.lain += n;
    for (int i = 0; i < 24; ++i) c.moves += mv.pindah[size_t(i)] + mv.datang[size_t(i)];
    c.groups = reg.groups;
    c.heads = reg.heads.size();
    return c;
}

// The same numbers by bare statements: counts of the period's rows, and GROUP BY over the
// register joined with the lookup lists.
Counts bare(const mutasi::Period& p) {
    static sqlite3* h = nullptr;
    if (!h) {
        h = bench::openBare(QDir(monthlyFolder()).filePath(QStringLiteral("penduduk.mdb")));
        const std::string attach = "ATTACH '" + QDir(monthlyFolder()).filePath(QStringLiteral("setting.mdb")).toStdString() + "' AS s";
        sqlite3_exec(h, attach.c_str(), nullptr, nullptr, nullptr);
    }
    const std::string from = p.first().toString(Qt::ISODate).toStdString();
    const std::string to = p.last().addDays(1).toString(Qt::ISODate).toStdString();
    const std::string year = std::to_string(p.year);
    Counts c;
    const auto one = [&](const std::string& sql) {
        Statement s(h, sql.c_str());
        long long n = 0;
        while (s.next()) n += s.integer(0);
        return n;
    };
    for (const char* t : {"Kelahiran", "Meninggal", "Pendatang", "Pindah"}) {
        // The stamp's date, under the name each register gives it.
        const std::string date = std::string(t) == "Meninggal" ? "\"tanggal lapor\"" : "\"Tgl Rekam\"";
        c.events += one(std::string("SELECT COUNT(*) FROM \"") + t + "\" WHERE " + date + " >= '" + from +
                        "' AND " + date + " < '" + to + "'");
    }
    {
        Statement g(h, "SELECT upper(\"Kewargaan\") = 'WNI', upper(substr(\"Jenis Kelamin\", 1, 1)) = 'L', COUNT(*) "
                       "FROM PENDUDUK GROUP BY 1, 2");
        while (g.next()) {
            const long long n = g.integer(2);
            c.groups[size_t((g.integer(0) ? 0 : 2) + (g.integer(1) ? 0 : 1))] = n;
            c.residents += n;
        }
    }
    const std::string age = "(" + year + " - CAST(substr(\"Tanggal Lahir\", 1, 4) AS INTEGER))";
    const std::string band = "CASE WHEN \"Tanggal Lahir\" IS NULL THEN 7 WHEN " + age + " < 5 THEN 1 WHEN " + age +
                             " < 7 THEN 2 WHEN " + age + " < 14 THEN 3 WHEN " + age + " < 18 THEN 4 WHEN " + age +
                             " < 22 THEN 5 WHEN " + age + " < 46 THEN 6 ELSE 7 END";
    c.kerja = one("SELECT COUNT(*) FROM PENDUDUK p JOIN (SELECT DISTINCT upper(" + std::string("\"Jenis Pekerjaan\"") +
                  ") v FROM s.\"Pekerjaan\") l ON upper(p.\"Pekerjaan\") = l.v GROUP BY l.v, " + band +
                  ", upper(substr(\"Kewargaan\", 1, 3)) = 'WNI', upper(substr(\"Jenis Kelamin\", 1, 1)) = 'L'");
    c.agama = one("SELECT COUNT(*) FROM PENDUDUK p JOIN (SELECT DISTINCT upper(trim(\"Agama\")) v FROM s.\"Agama\") l "
                  "ON upper(trim(p.\"Agama\")) = l.v GROUP BY l.v, " + band +
                  ", upper(substr(\"Jenis Kelamin\", 1, 1)) = 'L'");
    c.didik = one("SELECT COUNT(*) FROM PENDUDUK p JOIN (SELECT DISTINCT upper(\"TingkatSekolah\") v FROM s.\"Sekolah\") l "
                  "ON upper(p.\"Pendidikan\") = l.v GROUP BY l.v, upper(\"Jenis Kelamin\") = 'L'");
    c.lain = one("SELECT COUNT(*) FROM PENDUDUK GROUP BY min(15, CASE WHEN \"Tanggal Lahir\" IS NULL THEN 15 ELSE " +
                 age + " / 5 + 1 END), \"Jenis Kelamin\" = 'L'");
    c.heads = one("SELECT 1 FROM PENDUDUK WHERE \"No.KK\" <> '' AND \"Posisi dalam KK\" = 0 GROUP BY \"No.KK\"");
    for (const char* t : {"Pendatang", "Pindah"})
        c.moves += one(std::string("SELECT COUNT(*) FROM \"") + t + "\" WHERE \"Tgl Rekam\" >= '" + from +
                       "' AND \"Tgl Rekam\" < '" + to +
                       "' AND substr(\"Tingkat Pindah\", 1, 1) BETWEEN '0' AND '5' GROUP BY \"Tingkat Pindah\", "
                       "\"WARGA NEGARA\" = 'WNI', \"kelamin\" = 'L'");
    return c;
}

void check(const Counts& a, const Counts& b) {
    if (!(a == b))
        throw std::runtime_error("counts differ: events " + std::to_string(a.events) + "/" + std::to_string(b.events) +
                                 ", residents " + std::to_string(a.residents) + "/" + std::to_string(b.residents) +
                                 ", occupations " + std::to_string(a.kerja) + "/" + std::to_string(b.kerja) +
                                 ", religions " + std::to_string(a.agama) + "/" + std::to_string(b.agama) +
                                 ", education " + std::to_string(a.didik) + "/" + std::to_string(b.didik) +
                                 ", ages " + std::to_string(a.lain) + "/" + std::to_string(b.lain) +
                                 ", heads " + std::to_string(a.heads) + "/" + std::to_string(b.heads) +
                                 ", moves " + std::to_string(a.moves) + "/" + std::to_string(b.moves));
}

void BM_MonthlyCount_Rukama(benchmark::State& state) {
    bench::ensureApplication();
    const mutasi::Period p = periodOf(state);
    check(ours(p), bare(p));
    for (auto _ : state) benchmark::DoNotOptimize(ours(p).events);
}
void BM_MonthlyCount_Sqlite(benchmark::State& state) {
    bench::ensureApplication();
    const mutasi::Period p = periodOf(state);
    for (auto _ : state) benchmark::DoNotOptimize(bare(p).events);
}

void BM_MonthlyRun_Rukama(benchmark::State& state) {
    bench::ensureApplication();
    const mutasi::Period p = periodOf(state);
    monthlyFolder();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(QStringLiteral("DataLaporan")).removeRecursively();
        auto* f = forms::get<frm_mutasi>();
        f->show();
        f->activate();
        ui::setListIndex(f->Combo1, p.index);
        f->txt_tahun->setText(QString::number(p.year));
        f->setProperty("ReturnFlag", QStringLiteral("Oto"));
        state.ResumeTiming();
        f->PROSESa();
        state.PauseTiming();
        ui::flushDeletedForms();
        if (!QFileInfo::exists(QStringLiteral("DataLaporan/Laporan ") + mutasi::periodNames()[p.index] +
                               QStringLiteral(" 2024.xlsx")))
            throw std::runtime_error("no report saved");
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_MonthlyCount_Rukama)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MonthlyCount_Sqlite)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MonthlyRun_Rukama)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(2);
