// The data import's transfers of an import file of 3,000 rows into a register (and a voter list)
// of 100,000, beside bare SQLite statements doing the same checks and the same insert ... select
// plus delete over the attached work file (compare "_Rukama" with "_Sqlite"):
//   ResidentTransfer  every row checked (a value fits its field, the register number and the
//                     NIK free in the register, the dead, the departed and the deleted), then
//                     the rows written and their work rows deleted in one transaction
//   VoterTransfer     the duplicate question ticked: every row looked for among the voters by
//                     NIK and by birth date, name and place, then written the same way
// Each iteration starts from fresh copies of the target and the work file (not timed); both
// sides are run once first and must leave the same counts.
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/Voters.h"
#include "exchange/ImportWork.h"
#include "install/RegisterGenerator.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace {

using bench::Statement;
namespace P = Penduduk;

constexpr int kRegister = 100000;
constexpr int kImport = 3000;

struct Files {
    QString folder;                           // the office's program folder
    QString register_, voters;                // pristine copies of the targets
    QString residentWork, voterWork;          // pristine work files
    QString target, work;                     // what an iteration works on
};

QString pendCol(int f) { return db::quotedName(layouts::penduduk().fields[f].name); }
QString dptCol(int f) { return db::quotedName(layouts::dpt().fields[f].name); }

// Copies the resident rows of the attached file `from` into the voter layout of d, as the voter
// benchmarks fill their list.
void votersFrom(db::Database& d, const QString& from) {
    d.attach(from, QStringLiteral("src"));
    QStringList to, cols;
    for (int i = P::NoInduk; i <= P::TandaCek; ++i) {
        if (i == Dpt::NoDaftar || i == Dpt::TPS) continue;
        to << dptCol(i);
        cols << pendCol(i);
    }
    {
        db::Transaction tx(d);
        d.exec(QStringLiteral("INSERT INTO main.\"PENDUDUK\" (%1, %2, %3, %4) SELECT '7' || substr('000000' || rowid, -6, 6), "
                              "substr('000000' || rowid, -6, 6), '7', %5 FROM src.\"PENDUDUK\"")
                   .arg(dptCol(Dpt::Kunci), dptCol(Dpt::NoDaftar), dptCol(Dpt::TPS), to.join(u','),
                        cols.join(u',')));
        tx.commit();
    }
    d.detach(QStringLiteral("src"));
}

const Files& files() {
    static Files f;
    if (!f.folder.isEmpty()) return f;
    static QTemporaryDir side;
    f.folder = bench::officeFolder(kRegister);
    const QDir dir(side.path());
    f.register_ = dir.filePath(QStringLiteral("penduduk.mdb"));
    f.voters = dir.filePath(QStringLiteral("dpt.mdb"));
    f.residentWork = dir.filePath(QStringLiteral("import.dsa"));
    f.voterWork = dir.filePath(QStringLiteral("import-dpt.mdb"));
    f.target = dir.filePath(QStringLiteral("target.mdb"));
    f.work = dir.filePath(QStringLiteral("work.tmp"));
    QFile::copy(QDir(f.folder).filePath(QStringLiteral("penduduk.mdb")), f.register_);
    QFile::copy(QDir(f.folder).filePath(QStringLiteral("dpt.mdb")), f.voters);
    {
        auto dpt = db::Database::open(f.voters);
        dpt->remove(QString::fromLatin1(Dpt::Table), {});
        votersFrom(*dpt, f.register_);
    }
    {
        // Generated residents given numbers after the register's and NIKs of their own; no pictures.
        auto w = db::Database::open(f.residentWork, true);
        install::RegisterGenerator::fill(*w, kImport);
        w->exec(QStringLiteral("UPDATE \"PENDUDUK\" SET %1 = CAST(%5 + rowid AS TEXT), "
                               "%2 = '99' || substr('00000000000000' || rowid, -14, 14), "
                               "%3 = NULL, %4 = NULL, %6 = NULL")
                    .arg(pendCol(P::NoInduk), pendCol(P::KTP), pendCol(P::FilePhoto), pendCol(P::FileTTD))
                    .arg(kRegister)
                    .arg(pendCol(P::FolderPhotoDanTTD)));
    }
    {
        auto w = db::Database::open(f.voterWork, true);
        w->createTable(layouts::dpt());
        votersFrom(*w, f.residentWork);
    }
    return f;
}

long long rowsOf(const QString& path) {
    return db::Database::open(path)->count(QString::fromLatin1(P::Table));
}

// Fresh copies of a target and a work file for one run.
void fresh(const QString& target, const QString& work) {
    const Files& f = files();
    QFile::remove(f.target);
    QFile::remove(f.work);
    if (!QFile::copy(target, f.target) || !QFile::copy(work, f.work)) throw std::runtime_error("cannot copy");
}

// Ours: the transfer the preview window runs.
long long oursOnce(importwork::Target t, benchmark::State* state) {
    const Files& f = files();
    const bool voter = t == importwork::Target::Voter;
    fresh(voter ? f.voters : f.register_, voter ? f.voterWork : f.residentWork);
    auto target = db::Database::open(f.target);
    importwork::Options o;
    o.target = t;
    o.chosenFolder = f.folder;
    o.checkDouble = voter;
    o.ask = [](const auto&, const auto&) { return true; };
    o.nikPrefix = QStringLiteral("3202");
    if (state) state->ResumeTiming();
    const importwork::Result r = importwork::transfer(*target, f.work, o);
    if (state) state->PauseTiming();
    if (!r.failure.isEmpty() || r.added != kImport) {
        if (state) state->SkipWithError("rows refused or failed");
        else std::fprintf(stderr, "transfer: %s %s\n", qPrintable(r.failure), qPrintable(r.counts()));
    }
    return target->count(QString::fromLatin1(P::Table));
}

// Bare: the same look-ups per row on prepared statements, then one insert ... select and one
// delete over the attached work file, in one transaction.
long long bareOnce(bool voter, benchmark::State* state) {
    const Files& f = files();
    fresh(voter ? f.voters : f.register_, voter ? f.voterWork : f.residentWork);
    sqlite3* h = bench::openBare(f.target);
    const std::string attach = "ATTACH DATABASE '" + f.work.toStdString() + "' AS kerja";
    sqlite3_exec(h, attach.c_str(), nullptr, nullptr, nullptr);
    const auto col = [&](int field) { return (voter ? dptCol(field) : pendCol(field)).toStdString(); };
    const std::string ni = col(P::NoInduk), nik = col(P::KTP);
    QStringList to, from;
    for (int i = 0; i < importwork::WorkFields; ++i) {
        to << (voter ? dptCol(i) : pendCol(i));
        QString c = QStringLiteral("w.") + to.last();
        if (!voter && i == P::KodeRekam) c = QStringLiteral("w.") + pendCol(P::NoInduk);
        if (i == P::NamaBapak || i == P::NamaIbu) c = QStringLiteral("upper(%1)").arg(c);
        if (i == P::FilePhoto || i == P::FileTTD)
            c = QStringLiteral("w.%1 || coalesce(substr(%2, -4), '')").arg(to[P::NoInduk], c);
        from << c;
    }
    long long rows = 0;
    {
        Statement work(h, ("SELECT rowid, " + ni + ", " + nik + ", " + col(P::Nama) + ", " + col(P::TempatLahir) +
                           ", " + col(P::TanggalLahir) + " FROM kerja.\"PENDUDUK\" ORDER BY rowid").c_str());
        std::vector<std::unique_ptr<Statement>> numberIn, nikIn;
        if (!voter) {
            for (const char* t : {P::Table, Meninggal::Table, Pindah::Table, DataYangDihapus::Table}) {
                const std::string table = std::string("main.\"") + t + "\"";
                numberIn.push_back(std::make_unique<Statement>(
                    h, ("SELECT " + ni + " FROM " + table + " WHERE CAST(trim(" + ni + ") AS INTEGER) = ?1").c_str()));
                nikIn.push_back(std::make_unique<Statement>(
                    h, ("SELECT 1 FROM " + table + " WHERE " + nik + " = ?1 COLLATE NOCASE AND " + nik + " = ?1 LIMIT 1").c_str()));
            }
        } else {
            nikIn.push_back(std::make_unique<Statement>(
                h, ("SELECT 1 FROM main.\"PENDUDUK\" WHERE " + nik + " = ?1 COLLATE NOCASE AND " + nik + " = ?1").c_str()));
            nikIn.push_back(std::make_unique<Statement>(
                h, ("SELECT 1 FROM main.\"PENDUDUK\" WHERE " + col(P::TanggalLahir) + " = ?3 AND upper(" +
                    col(P::Nama) + ") = upper(?1) AND upper(" + col(P::TempatLahir) + ") = upper(?2)").c_str()));
        }
        Statement insert(h, QStringLiteral("INSERT INTO main.\"PENDUDUK\" (%1) SELECT %2 FROM kerja.\"PENDUDUK\" w")
                                .arg(to.join(u','), from.join(u','))
                                .toUtf8()
                                .constData());
        Statement del(h, "DELETE FROM kerja.\"PENDUDUK\"");
        if (state) state->ResumeTiming();
        long long found = 0;
        while (work.next()) {
            sqlite3_stmt* w = work.st();
            if (!voter) {
                for (auto& s : numberIn) {
                    sqlite3_bind_int64(s->st(), 1, sqlite3_column_int64(w, 1));
                    while (s->next()) ++found;
                    s->reset();
                }
                for (auto& s : nikIn) {
                    sqlite3_bind_value(s->st(), 1, sqlite3_column_value(w, 2));
                    while (s->next()) ++found;
                    s->reset();
                }
            } else {
                sqlite3_bind_value(nikIn[0]->st(), 1, sqlite3_column_value(w, 2));
                while (nikIn[0]->next()) ++found;
                nikIn[0]->reset();
                for (int p = 1; p <= 3; ++p) sqlite3_bind_value(nikIn[1]->st(), p, sqlite3_column_value(w, p + 2));
                while (nikIn[1]->next()) ++found;
                nikIn[1]->reset();
            }
        }
        work.reset();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        const bool ok = insert.exec() && del.exec();
        sqlite3_exec(h, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
        if (state) state->PauseTiming();
        if (!ok) throw std::runtime_error(insert.error());
        benchmark::DoNotOptimize(found);
        Statement count(h, "SELECT count(*) FROM main.\"PENDUDUK\"");
        count.next();
        rows = count.integer(0);
    }
    sqlite3_close(h);
    return rows;
}

// Both sides once, before any timing: the same rows in the target, the work file emptied.
void sameCounts(bool voter) {
    static bool checked[2] = {false, false};
    if (checked[voter]) return;
    const long long ours = oursOnce(voter ? importwork::Target::Voter : importwork::Target::Resident, nullptr);
    const long long oursLeft = rowsOf(files().work);
    const long long bare = bareOnce(voter, nullptr);
    const long long bareLeft = rowsOf(files().work);
    std::fprintf(stderr, "%s transfer: ours %lld rows (%lld left in the work file), bare %lld (%lld left)\n",
                 voter ? "voter" : "resident", ours, oursLeft, bare, bareLeft);
    if (ours != bare || ours != kRegister + kImport || oursLeft != 0 || bareLeft != 0)
        throw std::runtime_error("the two sides differ");
    checked[voter] = true;
}

void run(benchmark::State& state, bool voter, bool ours) {
    bench::ensureApplication();
    sameCounts(voter);
    const auto t = voter ? importwork::Target::Voter : importwork::Target::Resident;
    for (auto _ : state) {
        state.PauseTiming();
        const long long rows = ours ? oursOnce(t, &state) : bareOnce(voter, &state);
        if (rows != kRegister + kImport) state.SkipWithError("counts differ");
        state.ResumeTiming();
    }
    state.counters["rows"] = kImport;
}

void BM_ResidentTransfer_Rukama(benchmark::State& s) { run(s, false, true); }
void BM_ResidentTransfer_Sqlite(benchmark::State& s) { run(s, false, false); }
void BM_VoterTransfer_Rukama(benchmark::State& s) { run(s, true, true); }
void BM_VoterTransfer_Sqlite(benchmark::State& s) { run(s, true, false); }

}  // namespace

BENCHMARK(BM_ResidentTransfer_Rukama)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentTransfer_Sqlite)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoterTransfer_Rukama)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoterTransfer_Sqlite)->Iterations(5)->Unit(benchmark::kMillisecond);
