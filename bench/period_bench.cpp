// The period reports over 100,000 residents with a year of events in each register (the
// generated residents copied into Pindah, Meninggal, Pendatang, Kelahiran and Lahirmati, their
// event dates spread over the year to 30 June 2024), per member (Arg 0 departures, 1 deaths,
// 2 arrivals, 3 births, 4 stillbirths), each beside the bare SQLite statements that do the
// same reading or writing (compare "_Rukama" with "_Sqlite"), checked equal before either is
// timed (the same rows found, the same counters written, as many detail rows); the bare runs
// read the period's rows in one pass and write the nine lists' counters (bench::BareCounters):
//   Open      the form shown and activated: register counted, hamlets, the greatest age, lists
//   Global    "Hitung" for the whole year: the count and the nine lists' counters written
//   Global5   the same with five criteria (hamlet prefix, sex, religion, status, ages 0-60)
//   Rinci     the detailed run: counters and every detail row written, handed to the grid
#include "BareSqlite.h"
#include "CountPeers.h"
#include "Peers.h"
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

#include <functional>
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
    f->txt_dukuh->setEditText(QStringLiteral("K"));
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
    return " AND upper(substr(" + col(m, Penduduk::Dukuh) + ", 1, 1)) = 'K' AND upper(substr(" +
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

// The period's condition, with more criteria after it.
QString periodWhere(const PeriodMember& m, const std::string& extra) {
    // A date that is missing or no date is in no period.
    return QString::fromStdString("date(substr(" + col(m, m.periodField) + ", 1, 10)) IS NOT NULL AND substr(" +
                                  col(m, m.periodField) + ", 1, 10) BETWEEN '2023-07-01' AND '2024-06-30'" + extra);
}

bench::CountedSelection selectionOf(const PeriodMember& m, const std::string& extra) {
    bench::CountedSelection s;
    s.registerPath = registerPath(m);
    s.table = QString::fromUtf8(m.table);
    s.layout = &m.layout();
    s.where = periodWhere(m, extra);
    s.positionField = m.positionField;
    return s;
}

QString settingPath() { return sys::mapPath(QString::fromUtf8(dbfile::Setting)); }
QString prnPath() { return sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)); }

// The detail rows: the scratch table emptied and the period's rows copied with the member's key
// and cuts.
std::vector<std::string> detailSql(const PeriodMember& m) {
    const QStringList exprs = counting::detailExpressions(m.layout(), m.detail);
    return {"DELETE FROM prn.\"Template Penduduk\"",
            QStringLiteral("INSERT INTO prn.\"Template Penduduk\" SELECT %1 FROM reg.%2 WHERE %3 ORDER BY rowid")
                .arg(exprs.join(u','), db::quotedName(QString::fromUtf8(m.table)), periodWhere(m, ""))
                .toStdString()};
}

std::vector<unsigned long long> detailRows() { return bench::rowDigests(prnPath(), QString::fromLatin1(TemplatePenduduk::Table)); }

// Ours run once, then the bare side, each from counters set to zero: the same number found,
// the same counters, the same detail rows.
// ours: runs our side and gives the number found and the detail rows it left.
using Found = std::pair<long long, std::vector<unsigned long long>>;
QString compareRuns(const PeriodMember& m, const std::function<Found()>& ours,
                    const std::string& extra, bool detail) {
    bench::zeroCounters(settingPath());
    const auto [a, rows] = ours();
    const QString counters = bench::counterState(settingPath());
    bench::zeroCounters(settingPath());
    long long b = 0;
    {
        bench::BareCounters bare(settingPath(), selectionOf(m, extra), prnPath(), detail ? detailSql(m) : std::vector<std::string>{});
        b = bare.run();
    }
    if (a != b || (a == 0 && extra.empty())) return QStringLiteral("%1 found against %2").arg(a).arg(b);
    if (const QString why = detail ? bench::compareDigests(rows, detailRows()) : QString(); !why.isEmpty()) return why;
    if (bench::counterState(settingPath()) != counters) return QStringLiteral("the counters differ");
    return {};
}

// The bare opening: the register counted, its hamlets in order of first appearance, the
// earliest birth year.
struct BareOpen {
    explicit BareOpen(const PeriodMember& m)
        : count(registerPath(m), ("SELECT COUNT(*) FROM " + tableOf(m)).c_str()),
          hamlets(registerPath(m), ("SELECT " + col(m, Penduduk::Dukuh) + " FROM " + tableOf(m) + " WHERE " +
                                    col(m, Penduduk::Dukuh) + " IS NOT NULL GROUP BY 1 ORDER BY MIN(rowid)").c_str()),
          ages(registerPath(m), ("SELECT MIN(substr(" + col(m, Penduduk::TanggalLahir) + ", 1, 4)) FROM " + tableOf(m)).c_str()) {}
    QStringList run() {
        count.countAll();
        ages.countAll();
        QStringList out;
        while (hamlets.next()) out << bench::columnText(hamlets.st(), 0);
        hamlets.reset();
        return out;
    }
    Statement count, hamlets, ages;
};

QStringList hamletsShown(reports::PeriodReportForm* f) {
    QStringList out;
    for (int i = 0; i < f->txt_dukuh->count(); ++i)
        if (!f->txt_dukuh->itemText(i).isEmpty()) out << f->txt_dukuh->itemText(i);
    return out;
}

QString compareOpen(const PeriodMember& m) {
    auto* f = open(m);
    const QStringList ours = hamletsShown(f);
    f->unload();
    ui::flushDeletedForms();
    BareOpen bare(m);
    const QStringList theirs = bare.run();
    return ours == theirs && !ours.isEmpty() ? QString() : ours.join(u',') + QStringLiteral(" against ") + theirs.join(u',');
}


void BM_PeriodOpen_Rukama(benchmark::State& state) {
    Session s(state);
    if (bench::differs(state, QStringLiteral("the form's lists and the bare reading"), compareOpen(s.m))) return;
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
    if (bench::differs(state, QStringLiteral("the form's lists and the bare reading"), compareOpen(s.m))) return;
    BareOpen bare(s.m);
    for (auto _ : state) benchmark::DoNotOptimize(bare.run());
}

// "Hitung" of ours, with the criteria typed (or none): the number found.
Found globalOurs(const PeriodMember& m, bool five) {
    auto* f = open(m);
    if (five) fiveCriteria(f);
    runGlobal(f);
    const long long n = f->l_jml->text().toLongLong();
    f->unload();
    ui::flushDeletedForms();
    return {n, {}};
}

void globalPair(benchmark::State& state, bool five, bool ours) {
    Session s(state);
    const std::string extra = five ? fiveWhere(s.m) : std::string();
    if (bench::differs(state, QStringLiteral("the run and the bare pass"),
                       compareRuns(s.m, [&] { return globalOurs(s.m, five); }, extra, false)))
        return;
    if (ours) {
        auto* f = open(s.m);
        if (five) fiveCriteria(f);
        for (auto _ : state) runGlobal(f);
        return;
    }
    bench::BareCounters bare(settingPath(), selectionOf(s.m, extra));
    for (auto _ : state) benchmark::DoNotOptimize(bare.run());
}

void BM_PeriodGlobal_Rukama(benchmark::State& state) { globalPair(state, false, true); }
void BM_PeriodGlobal_Sqlite(benchmark::State& state) { globalPair(state, false, false); }
void BM_PeriodGlobal5_Rukama(benchmark::State& state) { globalPair(state, true, true); }
void BM_PeriodGlobal5_Sqlite(benchmark::State& state) { globalPair(state, true, false); }

// The detailed run of ours: the grid's count and the detail rows (before the grid closes,
// which empties them).
Found rinciOurs(const PeriodMember& m) {
    auto* f = open(m);
    f->txt_tgllap->setText(QStringLiteral("01 Juli 2023"));
    f->tglakir->setText(QStringLiteral("30 Juni 2024"));
    f->Command1->click();
    auto* grid = forms::find<frm_laporan>();
    const long long n = grid ? grid->jumlah().toLongLong() : -1;
    auto rows = detailRows();
    if (grid) grid->unload();
    ui::flushDeletedForms();
    return {n, rows};
}

void BM_PeriodRinci_Rukama(benchmark::State& state) {
    Session s(state);
    if (bench::differs(state, QStringLiteral("the run and the bare pass"),
                       compareRuns(s.m, [&] { return rinciOurs(s.m); }, "", true)))
        return;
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
        grid->unload();
        ui::flushDeletedForms();
        state.ResumeTiming();
    }
}

void BM_PeriodRinci_Sqlite(benchmark::State& state) {
    Session s(state);
    if (bench::differs(state, QStringLiteral("the run and the bare pass"),
                       compareRuns(s.m, [&] { return rinciOurs(s.m); }, "", true)))
        return;
    bench::BareCounters bare(settingPath(), selectionOf(s.m, ""), prnPath(), detailSql(s.m));
    for (auto _ : state) benchmark::DoNotOptimize(bare.run());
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
