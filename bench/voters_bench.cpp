// The voter list over a register of 100,000 residents, each beside the bare SQLite statements
// that do the same reading or writing (compare "_Rukama" with "_Sqlite"):
//   TakeOver     the automatic take-over of the register into an empty voter list (the rules
//                and the duplicate check in memory, then every voter in one transaction)
//   IndukAkir    the next voter number of the current station
//   CekData      the duplicate check of one entry (NIK; name, place and birth date)
//   ListOpen     the voter list window shown and activated (key order, the last voter shown)
//   Prefix       a name prefix typed into the list's search box
//   Word         "Cari Kata" for a four-letter word in the names (twelve passes)
//   Sort         the list re-ordered by "Urut TPS+NIK" (one transaction)
//   Semua        the workbook of every station
//   Recap        the recap per station into its workbook
//   Delete       the whole list deleted
// The voter list of the list benchmarks is the register copied once, 5,000 voters a station.
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/Voters.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/Menu_Utama.h"
#include "voters/FRM_CARITPS.h"
#include "voters/VoterWorkbooks.h"
#include "voters/frm_hapusdpt.h"
#include "voters/frm_isiDPT.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <string>

namespace {

using bench::Statement;
namespace P = Penduduk;

std::string col(int field) {
    return "\"" + layouts::dpt().fields[field].name.toStdString() + "\"";
}

QString dptPath() { return QDir::current().filePath(QStringLiteral("dpt.mdb")); }

// The register copied into the voter list, 5,000 voters a station in register order: the
// station, the number, the key of the hand entry (station followed by the number).
constexpr int kPerStation = 5000;
void fillVoters(db::Database& dpt) {
    const QString reg = QDir::current().filePath(QStringLiteral("penduduk.mdb"));
    dpt.attach(reg, QStringLiteral("reg"));
    const auto& f = layouts::dpt().fields;
    QStringList to, from;
    for (int i = P::NoInduk; i <= P::TandaCek; ++i) {
        if (i == Dpt::NoDaftar || i == Dpt::TPS) continue;
        to << db::quotedName(f[i].name);
        from << db::quotedName(f[i].name);
    }
    const QString tps = QStringLiteral("CAST((rowid - 1) / %1 + 1 AS TEXT)").arg(kPerStation);
    const QString no = QStringLiteral("substr('000000' || rowid, -6, 6)");
    db::Transaction tx(dpt);
    dpt.remove(QString::fromLatin1(Dpt::Table), {});
    dpt.exec(QStringLiteral("INSERT INTO main.\"PENDUDUK\" (%1, %2, %3, %4) SELECT %5 || %6, %6, %5, %7 "
                            "FROM reg.\"PENDUDUK\"")
                 .arg(db::quotedName(f[Dpt::Kunci].name), db::quotedName(f[Dpt::NoDaftar].name),
                      db::quotedName(f[Dpt::TPS].name), to.join(QLatin1Char(',')), tps, no,
                      from.join(QLatin1Char(','))));
    tx.commit();
    dpt.detach(QStringLiteral("reg"));
}

// An office folder per size whose voter list is filled, and one whose list is empty.
QString votersFolder(int rows, bool filled) {
    static std::map<std::pair<int, bool>, QString> made;
    auto it = made.find({rows, filled});
    if (it != made.end()) {
        QDir::setCurrent(it->second);
        return it->second;
    }
    const QString folder = bench::officeFolder(rows);
    auto set = db::Database::open(folder + QStringLiteral("/setting.mdb"));
    set->update(QString::fromLatin1(Setingan::Table), {},
                {{Setingan::UsiaPemilih, QStringLiteral("17")},
                 {Setingan::TPS, QStringLiteral("7")},
                 {Setingan::TanggalSampai, QDate(2024, 7, 15)},
                 {Setingan::TanggalDPT, QDate(2100, 1, 1)}});
    if (filled) fillVoters(*db::Database::open(folder + QStringLiteral("/dpt.mdb")));
    made[{rows, filled}] = folder;
    return folder;
}

struct Session {
    Session(benchmark::State& state, bool filled) : rows(int(state.range(0))) {
        bench::ensureApplication();
        forms::unloadAll();
        ui::flushDeletedForms();
        votersFolder(rows, filled);
        reg = &bench::generatedRegister(rows);
        boxes().clear();
    }
    ~Session() {
        forms::unloadAll();
        ui::flushDeletedForms();
    }
    static ui::ScriptedDialogs& boxes() {
        return static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    }
    int rows;
    const bench::Register* reg = nullptr;
};

frm_isiDPT* entryForm() {
    forms::get<Menu_Utama>();
    auto* f = forms::get<frm_isiDPT>();
    // Past its gate, as after the population password.
    f->l_kode->setText(QStringLiteral("OK"));
    f->admit();
    f->show();
    return f;
}

// ---- take-over

void BM_VotersTakeOver_Rukama(benchmark::State& state) {
    Session s(state, false);
    frm_isiDPT* f = entryForm();
    auto dpt = db::Database::open(dptPath());
    long long written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dpt->remove(QString::fromLatin1(Dpt::Table), {});
        s.boxes().clear();
        s.boxes().expectUnanswered(1000000);
        state.ResumeTiming();
        f->C_hapus_Click();
        state.PauseTiming();
        written = dpt->count(QString::fromLatin1(Dpt::Table));
        state.ResumeTiming();
    }
    state.counters["voters"] = double(written);
}

// Bare: the adults of the register in register order, then every one inserted in one transaction.
void BM_VotersTakeOver_Sqlite(benchmark::State& state) {
    Session s(state, false);
    sqlite3* h = bench::openBare(dptPath());
    const std::string reg = QDir::current().filePath(QStringLiteral("penduduk.mdb")).toStdString();
    sqlite3_exec(h, ("ATTACH DATABASE '" + reg + "' AS reg").c_str(), nullptr, nullptr, nullptr);
    Statement read(h, ("SELECT * FROM reg.\"PENDUDUK\" WHERE " + col(P::TanggalLahir) +
                       " <= '2007-07-15' ORDER BY rowid").c_str());
    std::string marks;
    for (int i = 0; i < P::FieldCount; ++i) marks += i ? ",?" : "?";
    Statement write(h, ("INSERT INTO main.\"PENDUDUK\" VALUES (" + marks + ")").c_str());
    long long written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_exec(h, "DELETE FROM main.\"PENDUDUK\"", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        written = 0;
        while (read.next()) {
            for (int i = 0; i < P::FieldCount; ++i)
                sqlite3_bind_value(write.st(), i + 1, sqlite3_column_value(read.st(), i));
            write.exec();
            ++written;
        }
        read.reset();
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.counters["voters"] = double(written);
    sqlite3_close(h);
}

// ---- the entry form's look-ups over a full list

void BM_VotersIndukAkir_Rukama(benchmark::State& state) {
    Session s(state, true);
    frm_isiDPT* f = entryForm();
    for (auto _ : state) {
        f->indukAkir();
        benchmark::DoNotOptimize(f->txt_Induk->text());
    }
}

void BM_VotersIndukAkir_Sqlite(benchmark::State& state) {
    Session s(state, true);
    Statement q(dptPath(), ("SELECT max(CAST(" + col(Dpt::NoDaftar) + " AS INTEGER)) FROM \"PENDUDUK\" WHERE " +
                            col(Dpt::TPS) + " = ?1").c_str());
    for (auto _ : state) {
        q.bindText(1, QStringLiteral("7"));
        q.next();
        benchmark::DoNotOptimize(q.integer(0));
        q.reset();
    }
}

void BM_VotersCekData_Rukama(benchmark::State& state) {
    Session s(state, true);
    frm_isiDPT* f = entryForm();
    f->txt_KTP->setText(QStringLiteral("3202109999999999"));
    f->TXT_NAMA->setText(QStringLiteral("TIDAK ADA"));
    for (auto _ : state) f->CEK_DATA();
}

void BM_VotersCekData_Sqlite(benchmark::State& state) {
    Session s(state, true);
    Statement nik(dptPath(), ("SELECT rowid FROM \"PENDUDUK\" WHERE " + col(P::KTP) + " = ?1").c_str());
    Statement born(dptPath(), ("SELECT rowid, " + col(P::Nama) + ", " + col(P::TempatLahir) +
                               " FROM \"PENDUDUK\" WHERE " + col(P::TanggalLahir) + " = ?1").c_str());
    for (auto _ : state) {
        nik.bindText(1, QStringLiteral("3202109999999999"));
        while (nik.next()) {}
        nik.reset();
        born.bindText(1, QString());
        while (born.next()) {}
        born.reset();
    }
}

// ---- the list window

FRM_CARITPS* openList() {
    forms::get<Menu_Utama>();
    auto* w = forms::get<FRM_CARITPS>();
    w->show();
    w->activate();
    return w;
}

void BM_VotersListOpen_Rukama(benchmark::State& state) {
    Session s(state, true);
    sys::removeFile(FRM_CARITPS::markerFile());
    for (auto _ : state) {
        FRM_CARITPS* w = openList();
        benchmark::DoNotOptimize(w->DBGrid1->rowCount());
        state.PauseTiming();
        w->unload();
        ui::flushDeletedForms();
        state.ResumeTiming();
    }
}

void BM_VotersListOpen_Sqlite(benchmark::State& state) {
    Session s(state, true);
    Statement count(dptPath(), "SELECT count(*) FROM \"PENDUDUK\"");
    Statement last(dptPath(), ("SELECT rowid, * FROM \"PENDUDUK\" ORDER BY " + col(Dpt::Kunci) +
                               " COLLATE NOCASE DESC, rowid DESC LIMIT 40").c_str());
    for (auto _ : state) {
        count.next();
        count.reset();
        while (last.next()) {}
        last.reset();
    }
}

void BM_VotersPrefix_Rukama(benchmark::State& state) {
    Session s(state, true);
    FRM_CARITPS* w = openList();   // default column: the name
    int i = 0;
    for (auto _ : state) {
        w->Txt_cari->setText(s.reg->namePrefix[i++ % s.reg->namePrefix.size()].left(4));
        w->cariAwal();
        if (!w->hasCurrent()) state.SkipWithError("no match");
    }
}

void BM_VotersPrefix_Sqlite(benchmark::State& state) {
    Session s(state, true);
    const std::string c = col(P::Nama);
    Statement find(dptPath(), ("SELECT rowid FROM \"PENDUDUK\" WHERE " + c + " >= ?1 COLLATE NOCASE AND " + c +
                               " < ?2 COLLATE NOCASE ORDER BY " + col(Dpt::Kunci) + " COLLATE NOCASE LIMIT 1")
                                  .c_str());
    int i = 0;
    for (auto _ : state) {
        find.bindPrefix(s.reg->namePrefix[i++ % s.reg->namePrefix.size()].left(4));
        if (!find.next()) state.SkipWithError("no match");
        find.reset();
    }
}

void BM_VotersWord_Rukama(benchmark::State& state) {
    Session s(state, true);
    FRM_CARITPS* w = openList();
    auto show = db::Database::open(QDir::current().filePath(QStringLiteral("show.mdb")));
    const QString word = s.reg->namePrefix[0].left(4);
    long long hits = 0;
    for (auto _ : state) {
        w->Txt_cari->setText(word);
        w->Command3_Click();
        state.PauseTiming();
        hits = w->lastWordHits;
        forms::unload<FRM_CARITPS>();
        if (ui::Form* b = forms::findNamed("Frm_Carikata")) b->unload();
        ui::flushDeletedForms();
        show->remove(QString::fromLatin1(TemplatePenduduk::Table), {});
        w = openList();
        state.ResumeTiming();
    }
    state.counters["hits"] = double(hits);
}

void BM_VotersWord_Sqlite(benchmark::State& state) {
    Session s(state, true);
    const std::string c = "CAST(" + col(P::Nama) + " AS TEXT)";
    sqlite3* h = bench::openBare(QDir::current().filePath(QStringLiteral("show.mdb")));
    sqlite3_exec(h, ("ATTACH DATABASE '" + dptPath().toStdString() + "' AS dpt").c_str(), nullptr, nullptr, nullptr);
    std::string marks;
    for (int i = 0; i <= P::TandaCek; ++i) marks += i ? ",?" : "?";
    Statement pass(h, ("SELECT * FROM dpt.\"PENDUDUK\" WHERE " + c + " IS NOT NULL AND upper(substr(" + c +
                       ", ?1, ?2)) = ?3 ORDER BY " + col(Dpt::Kunci) + " COLLATE NOCASE, rowid").c_str());
    Statement write(h, ("INSERT INTO main.\"Template Penduduk\" VALUES (" + marks + ")").c_str());
    // As the window compares: the cut as long as the typed text, the word without outer blanks.
    const QString typed = s.reg->namePrefix[0].left(4);
    const QString word = typed.trimmed().toUpper();
    long long hits = 0;
    for (auto _ : state) {
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        hits = 0;
        for (int p = 1; p <= 12; ++p) {
            sqlite3_bind_int(pass.st(), 1, p);
            sqlite3_bind_int(pass.st(), 2, int(typed.size()));
            pass.bindText(3, word);
            while (pass.next()) {
                for (int i = 0; i <= P::TandaCek; ++i)
                    sqlite3_bind_value(write.st(), i + 1, sqlite3_column_value(pass.st(), i));
                write.exec();
                ++hits;
            }
            pass.reset();
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_exec(h, "DELETE FROM main.\"Template Penduduk\"", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    state.counters["hits"] = double(hits);
    sqlite3_close(h);
}

// ---- re-order, workbooks, deletion

void BM_VotersSort_Rukama(benchmark::State& state) {
    Session s(state, true);
    auto dpt = db::Database::open(dptPath());
    for (auto _ : state) benchmark::DoNotOptimize(voters::rewriteListKeys(*dpt, 1));
}

void BM_VotersSort_Sqlite(benchmark::State& state) {
    Session s(state, true);
    Statement update(dptPath(), ("UPDATE \"PENDUDUK\" SET " + col(Dpt::Kunci) + " = substr(coalesce(" +
                                 col(Dpt::TPS) + ", '') || coalesce(" + col(P::KTP) + ", '') || coalesce(" +
                                 col(Dpt::NoDaftar) + ", ''), 1, 50)").c_str());
    sqlite3* h = sqlite3_db_handle(update.st());
    for (auto _ : state) {
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        update.exec();
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
}

void BM_VotersSemua_Rukama(benchmark::State& state) {
    Session s(state, true);
    auto dpt = db::Database::open(dptPath());
    voters::StationList list;
    list.typed = QStringLiteral("SEMUA");
    list.istilahDukuh = QStringLiteral("Dukuh");
    for (auto _ : state) {
        const voters::Result r = voters::writeStationList(*dpt, list);
        if (!r.message.isEmpty()) state.SkipWithError(r.message.toStdString().c_str());
        state.PauseTiming();
        QFile::remove(r.path);
        state.ResumeTiming();
    }
}

// Bare: the same columns read in list order (the workbook's writing has no bare side here).
void BM_VotersSemua_Sqlite(benchmark::State& state) {
    Session s(state, true);
    Statement read(dptPath(), ("SELECT " + col(P::KTP) + "," + col(P::Nama) + "," + col(P::GelarDepan) + "," +
                               col(P::GelarBelakang) + "," + col(P::TempatLahir) + "," + col(P::TanggalLahir) +
                               "," + col(P::JenisKelamin) + "," + col(Dpt::Umur) + "," + col(P::Status) + "," +
                               col(P::RT) + "," + col(P::RW) + "," + col(P::Dukuh) + " FROM \"PENDUDUK\" ORDER BY " +
                               col(Dpt::Kunci) + " COLLATE NOCASE, rowid").c_str());
    long long bytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(read.readAll(0, 11, bytes));
}

void BM_VotersRecap_Rukama(benchmark::State& state) {
    Session s(state, true);
    auto dpt = db::Database::open(dptPath());
    for (auto _ : state) {
        const voters::Result r = voters::writeRecap(*dpt, {});
        if (!r.message.isEmpty()) state.SkipWithError(r.message.toStdString().c_str());
        state.PauseTiming();
        QFile::remove(r.path);
        state.ResumeTiming();
    }
}

void BM_VotersRecap_Sqlite(benchmark::State& state) {
    Session s(state, true);
    Statement read(dptPath(), ("SELECT " + col(Dpt::TPS) + "," + col(P::JenisKelamin) +
                               " FROM \"PENDUDUK\" ORDER BY rowid").c_str());
    long long bytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(read.readAll(0, 1, bytes));
}

void BM_VotersDelete_Rukama(benchmark::State& state) {
    Session s(state, true);
    auto dpt = db::Database::open(dptPath());
    for (auto _ : state) {
        state.PauseTiming();
        if (dpt->count(QString::fromLatin1(Dpt::Table)) == 0) fillVoters(*dpt);
        auto* h = forms::get<frm_hapusdpt>();
        state.ResumeTiming();
        h->hapusdpt();
        state.PauseTiming();
        h->unload();
        ui::flushDeletedForms();
        state.ResumeTiming();
    }
    fillVoters(*dpt);
}

void BM_VotersDelete_Sqlite(benchmark::State& state) {
    Session s(state, true);
    auto dpt = db::Database::open(dptPath());
    sqlite3* h = bench::openBare(dptPath());
    for (auto _ : state) {
        state.PauseTiming();
        if (dpt->count(QString::fromLatin1(Dpt::Table)) == 0) fillVoters(*dpt);
        state.ResumeTiming();
        sqlite3_exec(h, "BEGIN; DELETE FROM \"PENDUDUK\"; COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(h);
    fillVoters(*dpt);
}

}  // namespace

#define VOTERS_ONCE(fn) BENCHMARK(fn)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond)
#define VOTERS_MANY(fn) BENCHMARK(fn)->Arg(100000)->Unit(benchmark::kMicrosecond)
VOTERS_ONCE(BM_VotersTakeOver_Rukama);
VOTERS_ONCE(BM_VotersTakeOver_Sqlite);
VOTERS_MANY(BM_VotersIndukAkir_Rukama);
VOTERS_MANY(BM_VotersIndukAkir_Sqlite);
VOTERS_MANY(BM_VotersCekData_Rukama);
VOTERS_MANY(BM_VotersCekData_Sqlite);
VOTERS_MANY(BM_VotersListOpen_Rukama);
VOTERS_MANY(BM_VotersListOpen_Sqlite);
VOTERS_MANY(BM_VotersPrefix_Rukama);
VOTERS_MANY(BM_VotersPrefix_Sqlite);
VOTERS_ONCE(BM_VotersWord_Rukama);
VOTERS_ONCE(BM_VotersWord_Sqlite);
VOTERS_ONCE(BM_VotersSort_Rukama);
VOTERS_ONCE(BM_VotersSort_Sqlite);
VOTERS_ONCE(BM_VotersSemua_Rukama);
VOTERS_ONCE(BM_VotersSemua_Sqlite);
VOTERS_ONCE(BM_VotersRecap_Rukama);
VOTERS_ONCE(BM_VotersRecap_Sqlite);
VOTERS_ONCE(BM_VotersDelete_Rukama);
VOTERS_ONCE(BM_VotersDelete_Sqlite);
