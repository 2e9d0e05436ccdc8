// The period reports over 100,000 residents with a year of events in each register (the
// generated residents copied into Pindah, Meninggal, Pendatang, Kelahiran and Lahirmati, their
// event dates spread over the year to 30 June 2024), per member (Arg 0 departures, 1 deaths,
// 2 arrivals, 3 births, 4 stillbirths), each beside the bare SQLite statements that do the
// same reading or writing (compare "_Rukama" with "_Sqlite"); the counts are checked equal
// before the timing starts:
//   Open      the form shown and activated: register counted, hamlets, the greatest age, lists
//   Global    "Hitung" for the whole year: the count and the nine lists' counters written
//   Global5   the same with five criteria (hamlet prefix, sex, religion, status, ages 0-60)
//   Rinci     the detailed run: counters and every detail row written, handed to the grid
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/LayoutsEvents.h"
#include "common/LayoutsLookup.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Forms.h"
#include "reports/PeriodReportForms.h"
#include "reports/frm_laporan.h"
#include "common/ResultGrid.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <stdexcept>
#include <string>

namespace {

using bench::Statement;
using reports::PeriodMember;

constexpr int kRows = 100000;

// The register's event rows: the residents copied into each event table, positions mapped as
// the registrations write them, the event dates running over one year.
QString eventsFolder() {
    static QString made;
    if (!made.isEmpty()) {
        QDir::setCurrent(made);
        return made;
    }
    const QString folder = bench::officeFolder(kRows);
    auto d = db::Database::open(folder + QStringLiteral("/penduduk.mdb"));
    d->attach(folder + QStringLiteral("/Lahirmati.mdb"), QStringLiteral("lm"));
    const db::TableLayout pen = d->layout(QString::fromLatin1(Penduduk::Table));
    const QString day = QStringLiteral("date('2023-07-01', '+' || (rowid % 366) || ' days')");
    for (const PeriodMember& m : reports::periodMembers()) {
        const QString table = QString::fromUtf8(m.table);
        const bool still = table == QLatin1String(Lahirmati::Table);
        const QString target = (still ? QStringLiteral("lm.") : QString()) + table;
        const db::TableLayout l = d->layout(target);
        QStringList to, from;
        const auto copy = [&](int t, const QString& expr) {
            to << db::quotedName(l.at(t).name);
            from << expr;
        };
        const bool birth = m.positionField != Penduduk::PosisiDalamKK;
        for (int i = Penduduk::NoInduk; i <= Penduduk::FilePhoto; ++i) {
            if (birth && (i == 6 || i == 7 || i > Penduduk::Suku)) continue;
            if (still && (i == 1 || i == 2 || (i >= 11 && i <= 15) || i >= 25)) continue;
            copy(i, db::quotedName(pen.at(i).name));
        }
        if (birth) copy(m.positionField, db::quotedName(pen.at(Penduduk::PosisiDalamKK).name));
        copy(m.periodField, day);
        if (m.ageField >= 0 && m.ageField != m.periodField) copy(m.ageField, day);
        db::Transaction tx(*d);
        d->exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                    .arg((still ? QStringLiteral("lm.") : QString()) + db::quotedName(table),
                         to.join(QLatin1Char(',')), from.join(QLatin1Char(',')),
                         db::quotedName(pen.name)));
        tx.commit();
    }
    d->detach(QStringLiteral("lm"));
    made = folder;
    return made;
}

const PeriodMember& memberOf(benchmark::State& state) {
    return reports::periodMembers().at(size_t(state.range(0)));
}

QString registerPath(const PeriodMember& m) {
    return QDir(eventsFolder()).filePath(QString::fromUtf8(m.file));
}

reports::PeriodReportForm* formOf(const PeriodMember& m) {
    const QString name = QString::fromUtf8(m.form);
    if (name == QLatin1String("frm_lappindah")) return forms::get<frm_lappindah>();
    if (name == QLatin1String("frm_lapmati")) return forms::get<frm_lapmati>();
    if (name == QLatin1String("frm_lapdatang")) return forms::get<frm_lapdatang>();
    if (name == QLatin1String("frm_LapLair")) return forms::get<frm_LapLair>();
    return forms::get<frm_laplairmati>();
}

reports::PeriodReportForm* open(const PeriodMember& m) {
    auto* f = formOf(m);
    f->show();
    f->activate();
    return f;
}

struct Session {
    explicit Session(benchmark::State& state) : m(memberOf(state)) {
        bench::ensureApplication();
        resultgrid::setOpener([](const resultgrid::HandOver& h) {
            auto* grid = forms::get<frm_laporan>();
            grid->serahkan(h);
            grid->show();
        });
        forms::unloadAll();
        ui::flushDeletedForms();
        eventsFolder();
        state.SetLabel(m.form);
    }
    ~Session() {
        forms::unloadAll();
        ui::flushDeletedForms();
    }
    const PeriodMember& m;
};

std::string col(const PeriodMember& m, int field) {
    return "\"" + m.layout().fields[size_t(field)].name.toStdString() + "\"";
}
std::string tableOf(const PeriodMember& m) { return std::string("\"") + m.table + "\""; }

// The five criteria of Global5, on the form and as the bare condition.
void fiveCriteria(reports::PeriodReportForm* f) {
    f->txt_dukuh->setEditText(QStringLiteral("D"));
    f->txt_kelamin->setEditText(QStringLiteral("L"));
    f->txt_agama->setEditText(QStringLiteral("ISLAM"));
    f->txt_status->setEditText(QStringLiteral("KAWIN"));
    f->txt_awAL->setEditText(QStringLiteral("0"));
    f->txt_AKIR->setEditText(QStringLiteral("60"));
}
std::string fiveWhere(const PeriodMember& m) {
    // Ages at the event's own date, or at the period's end.
    const std::string at = m.ageField >= 0 ? "CAST(substr(" + col(m, m.ageField) + ", 1, 4) AS INTEGER)"
                                           : std::string("2024");
    const std::string age = "(" + at + " - CAST(substr(" + col(m, Penduduk::TanggalLahir) + ", 1, 4) AS INTEGER))";
    return " AND upper(substr(" + col(m, Penduduk::Dukuh) + ", 1, 1)) = 'D' AND upper(substr(" +
           col(m, Penduduk::JenisKelamin) + ", 1, 1)) = 'L' AND upper(substr(" + col(m, Penduduk::Agama) +
           ", 1, 5)) = 'ISLAM' AND upper(substr(" + col(m, Penduduk::Status) + ", 1, 5)) = 'KAWIN' AND " +
           age + " BETWEEN 0 AND 60";
}

void runGlobal(reports::PeriodReportForm* f) {
    f->txt_tgllap->setText(QStringLiteral("01 Juli 2023"));
    f->tglakir->setText(QStringLiteral("30 Juni 2024"));
    f->txt_laporan->setEditText(QStringLiteral("Global"));
    f->Command1->click();   // the count message is answered No
}

// The bare side of a run: the period's rows counted, then the nine lists' grouped counts, on
// one connection kept open.
long long bareRun(const PeriodMember& m, const std::string& extra) {
    static std::map<std::string, sqlite3*> connections;
    sqlite3*& h = connections[registerPath(m).toStdString()];
    if (!h) h = bench::openBare(registerPath(m));
    const std::string where = " WHERE substr(" + col(m, m.periodField) +
                              ", 1, 10) BETWEEN '2023-07-01' AND '2024-06-30'" + extra;
    Statement count(h, ("SELECT COUNT(*) FROM " + tableOf(m) + where).c_str());
    count.next();
    const long long n = count.integer(0);
    for (int field : std::initializer_list<int>{Penduduk::JenisKelamin, Penduduk::Agama, Penduduk::Pendidikan, Penduduk::Pekerjaan,
                      Penduduk::Status, Penduduk::GolDarah, Penduduk::GelarDepan, Penduduk::GelarBelakang,
                      m.positionField}) {
        Statement g(h, ("SELECT " + col(m, field) + ", COUNT(*), SUM(" + col(m, Penduduk::JenisKelamin) +
                        " = 'L'), SUM(" + col(m, Penduduk::JenisKelamin) + " = 'P') FROM " + tableOf(m) +
                        where + " GROUP BY 1").c_str());
        benchmark::DoNotOptimize(g.countAll());
    }
    return n;
}

void checkEqual(long long ours, long long bare) {
    if (ours != bare)
        throw std::runtime_error("counts differ: " + std::to_string(ours) + " against " + std::to_string(bare));
}

void BM_PeriodOpen_Rukama(benchmark::State& state) {
    Session s(state);
    for (auto _ : state) {
        auto* f = open(s.m);
        benchmark::DoNotOptimize(f->txt_dukuh->count());
        state.PauseTiming();
        f->unload();
        ui::flushDeletedForms();
        state.ResumeTiming();
    }
}
void BM_PeriodOpen_Sqlite(benchmark::State& state) {
    Session s(state);
    const std::string t = tableOf(s.m);
    Statement count(registerPath(s.m), ("SELECT COUNT(*) FROM " + t).c_str());
    Statement hamlets(registerPath(s.m), ("SELECT " + col(s.m, Penduduk::Dukuh) + " FROM " + t + " WHERE " +
                                          col(s.m, Penduduk::Dukuh) + " IS NOT NULL GROUP BY 1 ORDER BY MIN(rowid)")
                                             .c_str());
    Statement ages(registerPath(s.m), ("SELECT MIN(substr(" + col(s.m, Penduduk::TanggalLahir) + ", 1, 4)) FROM " + t)
                                          .c_str());
    for (auto _ : state) {
        benchmark::DoNotOptimize(count.countAll() + hamlets.countAll() + ages.countAll());
    }
}

void BM_PeriodGlobal_Rukama(benchmark::State& state) {
    Session s(state);
    auto* f = open(s.m);
    runGlobal(f);
    checkEqual(f->l_jml->text().toLongLong(), bareRun(s.m, ""));
    for (auto _ : state) runGlobal(f);
}
void BM_PeriodGlobal_Sqlite(benchmark::State& state) {
    Session s(state);
    for (auto _ : state) benchmark::DoNotOptimize(bareRun(s.m, ""));
}

void BM_PeriodGlobal5_Rukama(benchmark::State& state) {
    Session s(state);
    auto* f = open(s.m);
    fiveCriteria(f);
    runGlobal(f);
    checkEqual(f->l_jml->text().toLongLong(), bareRun(s.m, fiveWhere(s.m)));
    for (auto _ : state) runGlobal(f);
}
void BM_PeriodGlobal5_Sqlite(benchmark::State& state) {
    Session s(state);
    for (auto _ : state) benchmark::DoNotOptimize(bareRun(s.m, fiveWhere(s.m)));
}

void BM_PeriodRinci_Rukama(benchmark::State& state) {
    Session s(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto* f = open(s.m);
        f->txt_tgllap->setText(QStringLiteral("01 Juli 2023"));
        f->tglakir->setText(QStringLiteral("30 Juni 2024"));
        state.ResumeTiming();
        f->Command1->click();
        state.PauseTiming();
        auto* grid = forms::find<frm_laporan>();
        if (!grid) throw std::runtime_error("no grid");
        checkEqual(grid->jumlah().toLongLong(), bareRun(s.m, ""));
        grid->unload();
        ui::flushDeletedForms();
        state.ResumeTiming();
    }
}
// The same reading, and the period's rows copied into the scratch table in one transaction.
void BM_PeriodRinci_Sqlite(benchmark::State& state) {
    Session s(state);
    const QString prn = sys::mapPath(QStringLiteral("C:\\intel\\penduduk.prn"));
    sqlite3* h = bench::openBare(prn);
    const std::string attach = "ATTACH '" + registerPath(s.m).toStdString() + "' AS ev";
    sqlite3_exec(h, attach.c_str(), nullptr, nullptr, nullptr);
    std::string cols = "?1";
    for (int i = 1; i <= 55; ++i) cols += ", " + col(s.m, i);
    Statement begin(h, "BEGIN IMMEDIATE");
    Statement clear(h, "DELETE FROM \"Template Penduduk\"");
    Statement copy(h, ("INSERT INTO \"Template Penduduk\" SELECT " + cols + ", NULL, NULL, NULL, NULL, NULL FROM ev." +
                       tableOf(s.m) + " WHERE substr(" + col(s.m, s.m.periodField) +
                       ", 1, 10) BETWEEN '2023-07-01' AND '2024-06-30'")
                          .c_str());
    Statement commit(h, "COMMIT");
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareRun(s.m, ""));
        begin.exec();
        clear.exec();
        copy.bindText(1, QStringLiteral("000001"));
        copy.exec();
        commit.exec();
    }
    sqlite3_exec(h, "DETACH ev", nullptr, nullptr, nullptr);
}

}  // namespace

#define PERIOD_BENCH(name) BENCHMARK(name)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3)
PERIOD_BENCH(BM_PeriodOpen_Rukama);
PERIOD_BENCH(BM_PeriodOpen_Sqlite);
PERIOD_BENCH(BM_PeriodGlobal_Rukama);
PERIOD_BENCH(BM_PeriodGlobal_Sqlite);
PERIOD_BENCH(BM_PeriodGlobal5_Rukama);
PERIOD_BENCH(BM_PeriodGlobal5_Sqlite);
PERIOD_BENCH(BM_PeriodRinci_Rukama);
PERIOD_BENCH(BM_PeriodRinci_Sqlite);
