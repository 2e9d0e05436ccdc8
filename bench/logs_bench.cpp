// The letter log and the travel companions, each beside the bare SQLite statements that do the
// same reading or writing (compare "_Rukama" with "_Sqlite"). Before timing, each pair is run
// once and its results compared; a difference stops the benchmark with an error.
//   LogOpen      frm_log shown and activated over 50,000 log rows: the grid bound, the last
//                row made current
//   LogGroup     "Khusus Kelompok Surat Terpilih": one letter group (about 2,200 rows) copied
//                into `showlog` in one transaction, the group view opened
//   LogExport    "Transfer Excel" after a click on the first row: every row into "Log.xls"
//   Companion    prosesIkut over 100,000 residents: the handed-over resident found by register
//                number, checked against the traveller's card and listed with age and position
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "letters/frm_datapergi.h"
#include "numbering/LogViews.h"
#include "platform/db/Database.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <string>

namespace {

using bench::Statement;

constexpr int kLogRows = 50000;
constexpr int kGroups = 23;
constexpr int kGroup = 9;   // the group copied

// An office folder (its register of 10,000 residents) whose letter log holds `rows` rows of
// the 23 letter groups over one year, in the order letters are numbered; made once.
QString logFolder(int rows) {
    static std::map<int, QString> made;
    auto it = made.find(rows);
    if (it != made.end()) {
        QDir::setCurrent(it->second);
        return it->second;
    }
    const QString folder = bench::officeFolder(10000);
    auto d = db::Database::open(folder + QStringLiteral("/") + QString::fromUtf8(dbfile::Desalog));
    const QString table = QString::fromUtf8(LogSurat::Table);
    db::Transaction tx(*d);
    d->remove(table, {});
    std::vector<int> counters(kGroups + 1, 0);
    const QDate start(2026, 1, 2);
    for (int i = 0; i < rows; ++i) {
        const int group = 1 + (i * 7) % kGroups;
        std::vector<QVariant> r(LogSurat::FieldCount);
        r[LogSurat::Tanggal] = start.addDays(i * 360 / rows);
        r[LogSurat::Nomor] = QString::number(++counters[size_t(group)]);
        r[LogSurat::Uraian] = QStringLiteral("Surat Keterangan WARGA %1 NIK.32021015080%2")
                                  .arg(i)
                                  .arg(i % 100000, 5, 10, QLatin1Char('0'));
        r[LogSurat::Kelompok] = group;
        r[LogSurat::Jam] = QTime(8, 0).addSecs((i * 37) % 28800);
        d->insert(table, r);
    }
    tx.commit();
    made[rows] = folder;
    return folder;
}

QString logPath() { return QDir::current().filePath(QString::fromUtf8(dbfile::Desalog)); }

struct LogSession {
    explicit LogSession(benchmark::State& state) {
        bench::ensureApplication();
        forms::unloadAll();
        ui::flushDeletedForms();
        logFolder(int(state.range(0)));
        static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance()).clear();
    }
    ~LogSession() {
        forms::unloadAll();
        ui::flushDeletedForms();
    }
    // Fails the benchmark when a message box came (an error the form reported).
    static bool quiet(benchmark::State& state) {
        auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
        if (boxes.boxes.empty()) return true;
        state.SkipWithError(boxes.describe().toStdString().c_str());
        return false;
    }
};

frm_log* openLog() {
    auto* v = forms::get<frm_log>();
    v->show();
    v->activate();
    return v;
}

// The bare reading of an opened log: the rows counted, the last one read.
struct BareOpen {
    explicit BareOpen(sqlite3* h)
        : count(h, "SELECT count(*) FROM log"),
          last(h, "SELECT * FROM log ORDER BY rowid DESC LIMIT 1") {}
    std::pair<long long, QString> run() {
        count.next();
        const long long n = count.integer(0);
        count.reset();
        QString uraian;
        if (last.next())
            uraian = QString::fromUtf8(reinterpret_cast<const char*>(
                sqlite3_column_text(last.st(), LogSurat::Uraian)));
        last.reset();
        return {n, uraian};
    }
    Statement count, last;
};

void BM_LogOpen_Rukama(benchmark::State& state) {
    LogSession s(state);
    {
        sqlite3* h = bench::openBare(logPath());
        std::pair<long long, QString> bare;
        {
            BareOpen b(h);
            bare = b.run();
        }
        sqlite3_close(h);
        frm_log* v = openLog();
        const QString ours = db::asText(v->DBGrid1->currentValue(LogSurat::Uraian));
        if (v->DBGrid1->rowCount() != bare.first || ours != bare.second ||
            v->DBGrid1->currentRowIndex() != bare.first - 1) {
            state.SkipWithError("the view and the bare select differ");
            return;
        }
        v->unload();
        ui::flushDeletedForms();
    }
    for (auto _ : state) {
        frm_log* v = openLog();
        benchmark::DoNotOptimize(v->DBGrid1->currentValue(LogSurat::Uraian));
        state.PauseTiming();
        v->unload();
        ui::flushDeletedForms();
        state.ResumeTiming();
    }
    LogSession::quiet(state);
}

void BM_LogOpen_Sqlite(benchmark::State& state) {
    LogSession s(state);
    sqlite3* h = bench::openBare(logPath());
    {
        BareOpen b(h);
        for (auto _ : state) benchmark::DoNotOptimize(b.run());
    }
    sqlite3_close(h);
}

// What `showlog` holds, in stored order, as one text (to compare both sides).
QString showlogText(sqlite3* h) {
    Statement all(h, "SELECT group_concat(\"Nomor\" || '|' || \"Uraian\" || '|' || \"Kelompok\", ';') "
                     "FROM (SELECT * FROM showlog ORDER BY rowid)");
    all.next();
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(all.st(), 0));
    QString out = t ? QString::fromUtf8(t) : QString();
    all.reset();
    return out;
}

// The bare group copy: showlog emptied and the group copied, in one transaction.
struct BareGroup {
    explicit BareGroup(sqlite3* h)
        : begin(h, "BEGIN IMMEDIATE"), empty(h, "DELETE FROM showlog"),
          copy(h, "INSERT INTO showlog SELECT * FROM log WHERE \"Kelompok\" = ?1 ORDER BY rowid"),
          commit(h, "COMMIT") {}
    void run() {
        begin.exec();
        empty.exec();
        sqlite3_bind_int(copy.st(), 1, kGroup);
        copy.exec();
        commit.exec();
    }
    Statement begin, empty, copy, commit;
};

// The log view with the group's row clicked: the label shows the group, the button is on.
frm_log* logOnGroup() {
    frm_log* v = openLog();
    for (long long i = 0; i < v->DBGrid1->rowCount(); ++i)
        if (db::asInteger(v->DBGrid1->row(i)[LogSurat::Kelompok]) == kGroup) {
            v->DBGrid1->setCurrentRowIndex(i);
            break;
        }
    v->DBGrid1_Click();
    v->Timer1_Timer();
    return v;
}

void BM_LogGroup_Rukama(benchmark::State& state) {
    LogSession s(state);
    sqlite3* h = bench::openBare(logPath());
    {
        BareGroup bare(h);
        bare.run();
        const QString expected = showlogText(h);
        frm_log* v = logOnGroup();
        v->Command5_Click();
        if (expected.isEmpty() || showlogText(h) != expected) {
            state.SkipWithError("the group copy and the bare copy differ");
        } else {
            for (auto _ : state) {
                state.PauseTiming();
                v->DBGrid1_Click();
                v->Timer1_Timer();
                state.ResumeTiming();
                v->Command5_Click();
            }
            LogSession::quiet(state);
        }
    }
    sqlite3_close(h);
}

void BM_LogGroup_Sqlite(benchmark::State& state) {
    LogSession s(state);
    sqlite3* h = bench::openBare(logPath());
    {
        BareGroup bare(h);
        for (auto _ : state) bare.run();
    }
    sqlite3_close(h);
}

// The bare reading of the export: every row's three columns as text, in stored order.
long long bareExport(Statement& all, QString* lastRow) {
    long long n = 0;
    while (all.next()) {
        ++n;
        if (lastRow)
            *lastRow = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(all.st(), 1))) +
                       QLatin1Char('|') +
                       QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(all.st(), 2)));
    }
    all.reset();
    return n;
}

void BM_LogExport_Rukama(benchmark::State& state) {
    LogSession s(state);
    frm_log* v = openLog();
    v->DBGrid1->setCurrentRowIndex(0);   // a click on the first row: the whole log
    v->DBGrid1_Click();
    const QString workbook = QDir::current().filePath(QStringLiteral("Log.xls"));
    {
        Statement all(logPath(), "SELECT \"Tanggal\", \"Nomor\", \"Uraian\", \"Jam\" FROM log ORDER BY rowid");
        QString lastBare;
        const long long n = bareExport(all, &lastBare);
        auto& launcher = static_cast<sys::RecordingLauncher&>(sys::Launcher::instance());
        launcher.starts.clear();
        v->Command1_Click();
        office::SpreadsheetReader r;
        if (launcher.starts.empty() || !r.open(launcher.starts.back().target)) {
            state.SkipWithError("no workbook");
            return;
        }
        const auto rows = r.readAll(QStringLiteral("Log"));
        const auto& last = rows.back();
        if (static_cast<long long>(rows.size()) - 4 != n || last.size() < 3 ||
            last[1].toString() + QLatin1Char('|') + last[2].toString() != lastBare) {
            const std::string why = "the workbook and the bare select differ: " +
                                    std::to_string(rows.size()) + " rows against " + std::to_string(n) +
                                    ", last " + lastBare.toStdString();
            state.SkipWithError(why.c_str());
            return;
        }
    }
    for (auto _ : state) {
        v->Command1_Click();
        state.PauseTiming();
        if (!QFile::exists(workbook)) state.SkipWithError("no workbook");
        state.ResumeTiming();
    }
    LogSession::quiet(state);
}

void BM_LogExport_Sqlite(benchmark::State& state) {
    LogSession s(state);
    Statement all(logPath(), "SELECT \"Tanggal\", \"Nomor\", \"Uraian\", \"Jam\" FROM log ORDER BY rowid");
    for (auto _ : state) benchmark::DoNotOptimize(bareExport(all, nullptr));
}

// ---- companions of the travel certificate

struct Candidate {
    QString induk, card, nama;
    QDate born;
    int posisi = -1;
};

// Register number, family card, name, birth date and position of the sample residents, read
// by the bare statement the companion step stands beside.
std::vector<Candidate> candidates(const bench::Register& r, Statement& find) {
    std::vector<Candidate> out;
    for (const QString& induk : r.induk) {
        find.bindText(1, induk);
        if (find.next()) {
            Candidate c;
            c.induk = induk;
            auto text = [&](int f) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(find.st(), f));
                return t ? QString::fromUtf8(t) : QString();
            };
            c.card = text(Penduduk::NoKK);
            c.nama = text(Penduduk::Nama);
            c.born = QDate::fromString(text(Penduduk::TanggalLahir).left(10), Qt::ISODate);
            if (sqlite3_column_type(find.st(), Penduduk::PosisiDalamKK) != SQLITE_NULL)
                c.posisi = sqlite3_column_int(find.st(), Penduduk::PosisiDalamKK);
            if (!c.card.isEmpty()) out.push_back(c);
        }
        find.reset();
    }
    return out;
}

const char* kFindResident = "SELECT * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE";

QStringList positionNames() {
    QStringList names;
    Statement all(QDir::current().filePath(QString::fromUtf8(dbfile::Setting)),
                  (std::string("SELECT * FROM \"") + lookup::PosisiDalamKeluarga::Table + "\" ORDER BY rowid")
                      .c_str());
    while (all.next())
        names << QString::fromUtf8(reinterpret_cast<const char*>(
            sqlite3_column_text(all.st(), lookup::PosisiDalamKeluarga::Nama)));
    return names;
}

void BM_Companion_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    bench::ensureApplication();
    forms::unloadAll();
    ui::flushDeletedForms();
    bench::officeFolder(r.rows);
    auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    boxes.clear();
    std::vector<Candidate> people;
    {
        Statement find(QDir::current().filePath(QStringLiteral("penduduk.mdb")), kFindResident);
        people = candidates(r, find);
    }
    const QStringList names = positionNames();
    auto* d = forms::get<frm_datapergi>();
    d->show();
    // Every sample once, against the bare row: name, age and position as listed.
    for (const Candidate& c : people) {
        d->dt_pendudukTag = c.card;
        d->dt_tempTag = c.induk;
        d->prosesIkut();
        const auto row = d->companion(0);
        const QString age = (c.born.isValid() ? QString::number(sys::today().year() - c.born.year())
                                              : QString()) + QStringLiteral(" Th");
        const QString position = c.posisi >= 0 && c.posisi < names.size() ? names.at(c.posisi) : QString();
        if (d->companionCount() != 1 || db::asText(row[Penduduk::Nama]) != c.nama ||
            db::asText(row[frm_datapergi::Usia]) != age || db::asText(row[frm_datapergi::Hubungan]) != position) {
            state.SkipWithError(("the companion and the bare row differ: " + c.induk.toStdString()).c_str());
            return;
        }
        d->DBGrid1->setCurrentRowIndex(0);
        d->DBGrid1->deleteCurrentRow();
    }
    size_t i = 0;
    for (auto _ : state) {
        const Candidate& c = people[i++ % people.size()];
        d->dt_pendudukTag = c.card;
        d->dt_tempTag = c.induk;
        d->prosesIkut();
        state.PauseTiming();
        if (d->companionCount() != 1) state.SkipWithError("not listed");
        d->DBGrid1->setCurrentRowIndex(0);
        d->DBGrid1->deleteCurrentRow();
        state.ResumeTiming();
    }
    if (!boxes.boxes.empty()) state.SkipWithError(boxes.describe().toStdString().c_str());
    forms::unloadAll();
    ui::flushDeletedForms();
}

void BM_Companion_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const QString program = bench::officeFolder(r.rows);
    Statement find(QDir(program).filePath(QStringLiteral("penduduk.mdb")), kFindResident);
    Statement positions(QDir(program).filePath(QString::fromUtf8(dbfile::Setting)),
                        (std::string("SELECT * FROM \"") + lookup::PosisiDalamKeluarga::Table +
                         "\" ORDER BY rowid")
                            .c_str());
    size_t i = 0;
    for (auto _ : state) {
        find.bindText(1, r.induk[int(i++ % size_t(r.induk.size()))]);
        long long bytes = 0;
        if (!find.next()) state.SkipWithError("not found");
        bytes += find.textBytes(0, Penduduk::FieldCount - 1);
        find.reset();
        positions.readAll(lookup::PosisiDalamKeluarga::Nama, lookup::PosisiDalamKeluarga::Nama, bytes);
        benchmark::DoNotOptimize(bytes);
    }
}

}  // namespace

BENCHMARK(BM_LogOpen_Rukama)->Arg(kLogRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogOpen_Sqlite)->Arg(kLogRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogGroup_Rukama)->Arg(kLogRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogGroup_Sqlite)->Arg(kLogRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogExport_Rukama)->Arg(kLogRows)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogExport_Sqlite)->Arg(kLogRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Companion_Rukama)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Companion_Sqlite)->Arg(100000)->Unit(benchmark::kMicrosecond);
