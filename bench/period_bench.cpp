// The period reports over 100,000 residents with a year of events in each register (the
// generated residents copied into Pindah, Meninggal, Pendatang, Kelahiran and Lahirmati, their
// event dates spread over the year to 30 June 2024), per member (Arg 0 departures, 1 deaths,
// 2 arrivals, 3 births, 4 stillbirths), each beside the bare SQLite statements that do the
// same reading or writing (compare "_Rukama" with "_Sqlite"), checked equal before either is
// timed (the same rows found, the same counters written, as many detail rows); the bare runs
// read the period's rows in one pass and write the nine lists' counters (bench::BareCounters):
//   Open      the form shown and activated: register counted, hamlets, the greatest age, lists;
//             beside "_Widgets": the same reading bare and the same lists in the combo boxes of
//             a plain window, compared box by box
//   Global    "Hitung" for the whole year: the count and the nine lists' counters written, the
//             count told and the recap offered (the bare side asks the same)
//   Global5   the same with five criteria (hamlet prefix, sex, religion, status, ages 0-60)
//   Rinci     the detailed run: counters and every detail row written, handed to the grid
#include "BareSqlite.h"
#include "CheckRun.h"
#include "CountPeers.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/LayoutsEvents.h"
#include "common/LayoutsLookup.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "reports/PeriodReportForms.h"
#include "reports/frm_laporan.h"
#include "common/ResultGrid.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using bench::Statement;
using reports::PeriodMember;

const int kRows = bench::sized(100000);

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

// The detail rows: the period's rows staged with the member's key and cuts (outside the write
// transaction), then the scratch table emptied and the staged rows copied into it.
std::string stageSql(const PeriodMember& m) {
    const QStringList exprs = counting::detailExpressions(m.layout(), m.detail);
    return QStringLiteral("CREATE TEMP TABLE stage AS SELECT %1 FROM reg.%2 WHERE %3 ORDER BY rowid")
        .arg(exprs.join(u','), db::quotedName(QString::fromUtf8(m.table)), periodWhere(m, ""))
        .toStdString();
}
std::vector<std::string> detailSql(const PeriodMember&) {
    return {"DELETE FROM prn.\"Template Penduduk\"", "INSERT INTO prn.\"Template Penduduk\" SELECT * FROM temp.stage ORDER BY rowid"};
}
// The selection of a detailed run: its rows staged; the pass reads the register, as ours does.
bench::CountedSelection detailedSelectionOf(const PeriodMember& m) {
    bench::CountedSelection s = selectionOf(m, "");
    s.stageSql = stageSql(m);
    return s;
}

std::vector<unsigned long long> detailRows() { return bench::rowDigests(prnPath(), QString::fromLatin1(TemplatePenduduk::Table)); }

// The count told and the recap offered, as the run asks it after a count (answered "Tidak" by
// the bench's dialogs: no recap).
void offerRecap(long long found) {
    ui::msgBox(QStringLiteral("Data diketemu sebanyak ") + text::formatNumber(double(found), QStringLiteral("#,#")) +
                   QStringLiteral(" orang"),
               ui::YesNo | ui::Exclamation, QStringLiteral("Penawaran"));
}

// Ours run once, then the bare side, each from counters set to zero: the same number found,
// the same counters, the same detail rows, the same boxes shown (the count's offer).
// ours: runs our side and gives the number found and the detail rows it left.
using Found = std::pair<long long, std::vector<unsigned long long>>;
QString compareRuns(const PeriodMember& m, const std::function<Found()>& ours,
                    const std::string& extra, bool detail) {
    auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    bench::zeroCounters(settingPath());
    boxes.clear();
    const auto [a, rows] = ours();
    const QStringList ourBoxes = bench::boxesShown();
    const QString counters = bench::counterState(settingPath());
    bench::zeroCounters(settingPath());
    boxes.clear();
    long long b = 0;
    {
        bench::BareCounters bare(settingPath(), detail ? detailedSelectionOf(m) : selectionOf(m, extra), prnPath(),
                                 detail ? detailSql(m) : std::vector<std::string>{});
        b = bare.run();
        if (!detail) offerRecap(b);
    }
    const QStringList bareBoxes = bench::boxesShown();
    boxes.clear();
    if (a != b || (a == 0 && extra.empty())) return QStringLiteral("%1 found against %2").arg(a).arg(b);
    if (const QString why = bench::compareBoxes(ourBoxes, bareBoxes); !why.isEmpty()) return why;
    if (const QString why = detail ? bench::compareDigests(rows, detailRows()) : QString(); !why.isEmpty()) return why;
    if (bench::counterState(settingPath()) != counters) return QStringLiteral("the counters differ");
    return {};
}

// What the opened form's lists hold, box by box.
using Lists = std::map<QString, QStringList>;
Lists listsShown(reports::PeriodReportForm* f) {
    Lists out;
    for (QComboBox* c : f->findChildren<QComboBox*>()) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        out[c->objectName()] = items;
    }
    return out;
}

// The bare opening, with the same lists in a plain window: the register opened (as the form opens
// it) and counted, its hamlets in order of first appearance, the earliest birth year of a date
// (the ages up to today's year less it), the settings' lists in stored order, each written into a
// combo box of its own by the box's own setters, the window shown.
struct BareOpen {
    struct List {
        const char* box;
        const char* table;
        int field;
    };
    static constexpr List kLists[] = {
        {"txt_kelamin", lookup::JenisKelamin::Table, lookup::JenisKelamin::Nama},
        {"TXT_JK", lookup::JenisKelamin::Table, lookup::JenisKelamin::Kode},
        {"txt_agama", lookup::Agama::Table, lookup::Agama::Nama},
        {"txt_pendidikan", lookup::Sekolah::Table, lookup::Sekolah::Nama},
        {"txt_pekerjaan", lookup::Pekerjaan::Table, lookup::Pekerjaan::Nama},
        {"txt_status", lookup::Status::Table, lookup::Status::Nama},
        {"txt_darah", lookup::GolonganDarah::Table, lookup::GolonganDarah::Nama},
        {"txt_depan", lookup::GelarDepan::Table, lookup::GelarDepan::Nama},
        {"txt_belakang", lookup::GelarBelakang::Table, lookup::GelarBelakang::Nama},
        {"txt_kk", lookup::PosisiDalamKeluarga::Table, lookup::PosisiDalamKeluarga::Nama},
    };
    explicit BareOpen(const PeriodMember& m)
        : file(registerPath(m)),
          count(file.h, ("SELECT COUNT(*) FROM " + tableOf(m)).c_str()),
          hamlets(file.h, ("SELECT " + col(m, Penduduk::Dukuh) + " FROM " + tableOf(m) + " WHERE " +
                           col(m, Penduduk::Dukuh) + " IS NOT NULL GROUP BY 1 ORDER BY MIN(rowid)").c_str()),
          ages(file.h, ("SELECT MIN(CAST(substr(" + col(m, Penduduk::TanggalLahir) + ", 1, 4) AS INTEGER)) FROM " + tableOf(m) +
                        " WHERE date(substr(" + col(m, Penduduk::TanggalLahir) + ", 1, 10)) IS NOT NULL").c_str()) {
        bench::attach(file.h, settingPath(), "s");
        for (const List& l : kLists)
            lists.push_back(std::make_unique<Statement>(file.h, ("SELECT * FROM s.\"" + std::string(l.table) + "\" ORDER BY rowid").c_str()));
    }
    // Shows the window with its lists; what they hold.
    Lists run() {
        Lists out;
        count.countAll();
        QStringList shown;
        while (hamlets.next()) shown << bench::columnText(hamlets.st(), 0);
        hamlets.reset();
        out["txt_dukuh"] = shown;
        const int earliest = ages.next() && sqlite3_column_type(ages.st(), 0) != SQLITE_NULL ? int(ages.integer(0)) : -1;
        ages.reset();
        QStringList years;
        const int greatest = earliest < 0 ? 0 : std::max(0, sys::today().year() - earliest);
        for (int a = 0; a <= greatest; ++a) years << QString::number(a);
        out["txt_AKIR"] = years;
        out["txt_awAL"] = QStringList{QStringLiteral("Semua")} + years;
        for (size_t i = 0; i < std::size(kLists); ++i) {
            QStringList items;
            while (lists[i]->next()) items << bench::columnText(lists[i]->st(), kLists[i].field);
            lists[i]->reset();
            out[kLists[i].box] = items;
        }
        out["txt_rt"] = {};
        out["txt_rw"] = {};
        out["txt_laporan"] = {QStringLiteral("Global"), QStringLiteral("Rinci")};
        window = std::make_unique<QWidget>();
        auto* grid = new QGridLayout(window.get());
        int row = 0;
        for (const auto& [name, items] : out) {
            auto* box = new QComboBox(window.get());
            box->setObjectName(name);
            box->setEditable(true);
            box->addItems(items);
            grid->addWidget(new QLabel(name, window.get()), row, 0);
            grid->addWidget(box, row++, 1);
        }
        window->show();
        return out;
    }
    bench::Connection file;
    Statement count, hamlets, ages;
    std::vector<std::unique_ptr<Statement>> lists;
    std::unique_ptr<QWidget> window;
};

// Every list of the form and of the plain window, box by box.
QString compareOpen(const PeriodMember& m) {
    auto* f = open(m);
    const Lists ours = listsShown(f);
    f->unload();
    ui::flushDeletedForms();
    BareOpen bare(m);
    const Lists theirs = bare.run();
    if (ours.size() != theirs.size()) return QStringLiteral("%1 lists against %2").arg(ours.size()).arg(theirs.size());
    for (const auto& [name, items] : ours) {
        const auto it = theirs.find(name);
        if (it == theirs.end()) return QStringLiteral("no list %1").arg(name);
        if (items != it->second)
            return name + QStringLiteral(": ") + items.join(u',').left(200) + QStringLiteral(" against ") + it->second.join(u',').left(200);
    }
    return ours.at(QStringLiteral("txt_dukuh")).isEmpty() ? QStringLiteral("no hamlet listed") : QString();
}


void BM_PeriodOpen_Rukama(benchmark::State& state) {
    Session s(state);
    if (bench::differs(state, QStringLiteral("the form's lists and the plain window's"), compareOpen(s.m))) return;
    for (auto _ : state) {
        auto* f = open(s.m);
        benchmark::DoNotOptimize(f->txt_dukuh->count());
        state.PauseTiming();
        f->unload();
        ui::flushDeletedForms();
        state.ResumeTiming();
    }
}
void BM_PeriodOpen_Widgets(benchmark::State& state) {
    Session s(state);
    if (bench::differs(state, QStringLiteral("the form's lists and the plain window's"), compareOpen(s.m))) return;
    for (auto _ : state) {
        // The files opened at each opening, as the form opens them.
        auto bare = std::make_unique<BareOpen>(s.m);
        benchmark::DoNotOptimize(bare->run().size());
        state.PauseTiming();
        bare.reset();
        state.ResumeTiming();
    }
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
    for (auto _ : state) offerRecap(bare.run());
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
    bench::BareCounters bare(settingPath(), detailedSelectionOf(s.m), prnPath(), detailSql(s.m));
    for (auto _ : state) benchmark::DoNotOptimize(bare.run());
}

}  // namespace

#define PERIOD_BENCH(name) BENCHMARK(name)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3)
PERIOD_BENCH(BM_PeriodOpen_Rukama);
PERIOD_BENCH(BM_PeriodOpen_Widgets);
PERIOD_BENCH(BM_PeriodGlobal_Rukama);
PERIOD_BENCH(BM_PeriodGlobal_Sqlite);
PERIOD_BENCH(BM_PeriodGlobal5_Rukama);
PERIOD_BENCH(BM_PeriodGlobal5_Sqlite);
PERIOD_BENCH(BM_PeriodRinci_Rukama);
PERIOD_BENCH(BM_PeriodRinci_Sqlite);
