// One resident letter over the 100,000-resident register:
//   Letter      "Berlanjut" of the letter-data dialog for the resident certificate: the
//               resident block, the number taken with its log row and the merge record in one
//               transaction, and the merged letter written as a .docx (the launcher only
//               records it); no peer (the bare numbering once stood beside it under its name)
//   TakeNumber  the numbering step alone: the counter of the type raised and its log row
//               appended in one transaction (letternumber::take), beside "_Sqlite": the
//               counter raised and read and the log row appended in one transaction; both take
//               two numbers on fresh files first and must leave the same counters and log rows
#include "BareSqlite.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/LetterNumber.h"
#include "letters/Frm_data.h"
#include "letters/LetterMenu.h"
#include "platform/db/Database.h"
#include "platform/office/Templates.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_IsiPenduduk.h"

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

constexpr int kType = 9;   // resident certificate

// A program folder with the generated register, the settings row, the letter numbering, the
// merge record and the letter's template.
QString letterFolder(int rows) {
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    QTemporaryDir& d = *dirs.back();
    QFile::copy(bench::generatedRegister(rows).path, d.filePath(QStringLiteral("penduduk.mdb")));
    QFile::copy(office::templatesDir() + QStringLiteral("/2007022107.des"),
                d.filePath(QStringLiteral("2007022107.des")));
    auto set = db::Database::open(d.filePath(QStringLiteral("setting.mdb")), true);
    set->createTable(layouts::setingan());
    std::vector<QVariant> s(Setingan::FieldCount);
    s[Setingan::Desa] = QStringLiteral("SUKAMAJU");
    s[Setingan::PanjangNIK] = 16;
    s[Setingan::DigitInduk] = 6;
    s[Setingan::KepalaDesa] = QStringLiteral("H. ENDANG");
    s[Setingan::MasaBerlakuSurat] = 30;
    set->insert(QString::fromUtf8(Setingan::Table), s);
    auto log = db::Database::open(d.filePath(QStringLiteral("desalog.dll")), true);
    for (const db::TableLayout* l : {&layouts::nomorSurat(), &layouts::setingSurat(),
                                     &layouts::logSurat(), &layouts::logData(), &layouts::logProgram()})
        log->createTable(*l);
    std::vector<QVariant> nomor(NomorSurat::FieldCount, 0);
    log->insert(QString::fromUtf8(NomorSurat::Table), nomor);
    std::vector<QVariant> seting(SetingSurat::FieldCount);
    for (int t = 1; t <= JenisSurat::Count; ++t) {
        seting[SetingSurat::counterChoice(t)] = t;
        seting[SetingSurat::indexCode(t)] = QStringLiteral("474");
    }
    log->insert(QString::fromUtf8(SetingSurat::Table), seting);
    auto ket = db::Database::open(d.filePath(QStringLiteral("Keterangan.mdb")), true);
    ket->createTable(layouts::officeAddressList());
    ket->insert(QString::fromUtf8(OfficeAddressList::Table),
                std::vector<QVariant>(OfficeAddressList::FieldCount));
    return d.path();
}

void BM_Letter_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    bench::ensureApplication();
    forms::unloadAll();
    QDir::setCurrent(letterFolder(r.rows));
    auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    auto* f = forms::get<Frm_IsiPenduduk>();
    f->l_kode->setText(QStringLiteral("New"));
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f->txt_Induk->setText(r.induk[i++ % r.induk.size()]);
        f->txt_KTP->setText(QStringLiteral("320210"));
        f->Proses();
        boxes.clear();
        Frm_data* d = lettermenu::open(*f, QStringLiteral("skp_st"));
        if (!d) {
            state.SkipWithError("no dialog");
            break;
        }
        d->activate();
        state.ResumeTiming();
        d->Command1_Click();
        if (bench::differs(state, QStringLiteral("the letter"), boxes.describe())) break;
        state.PauseTiming();
        ui::flushDeletedForms();
        for (const QString& file : QDir::current().entryList({QStringLiteral("*.docx")}, QDir::Files))
            QFile::remove(file);   // the letters written so far
        state.ResumeTiming();
    }
    forms::unloadAll();
}

const QDateTime kNow(QDate(2026, 3, 2), QTime(9, 30, 15));
const QString kUraian = QStringLiteral("Surat Keterangan Penduduk WARGA NIK.3202101508000001");

// Ours: the type's counter raised and its log row appended (letternumber::take).
long long takeOurs(db::Database& log, int counter) {
    db::Transaction tx(log);
    const long long n = letternumber::take(log, QString(), counter, kUraian, kType, kNow);
    tx.commit();
    return n;
}

// The bare side: the counter raised and read, the log row appended, in one transaction.
struct BareTake {
    explicit BareTake(const QString& folder)
        : c(folder + QStringLiteral("/desalog.dll")),
          begin(c.h, "BEGIN IMMEDIATE"),
          raise(c.h, "UPDATE Nomorsurat SET \"Penduduk\" = \"Penduduk\" + 1"),
          read(c.h, "SELECT \"Penduduk\" FROM Nomorsurat"),
          logRow(c.h, "INSERT INTO log VALUES (?1, ?2, ?3, 9, ?4)"),
          commit(c.h, "COMMIT") {}
    // The number taken; -1 when the log row was refused.
    long long once() {
        begin.exec();
        raise.exec();
        read.next();
        const long long n = sqlite3_column_int64(read.st(), 0);
        read.reset();
        logRow.bindText(1, QStringLiteral("2026-03-02"));
        logRow.bindText(2, QString::number(n));
        logRow.bindText(3, kUraian);
        logRow.bindText(4, QStringLiteral("1899-12-30 09:30:15"));
        const bool ok = logRow.exec();
        commit.exec();
        return ok ? n : -1;
    }
    bench::Connection c;
    Statement begin, raise, read, logRow, commit;
};

// The counters' row and the log of a numbering file, every field as text with its kind.
QString numberingState(const QString& folder) {
    Statement counters(folder + QStringLiteral("/desalog.dll"), "SELECT * FROM Nomorsurat");
    Statement log(folder + QStringLiteral("/desalog.dll"), "SELECT * FROM log ORDER BY rowid");
    QStringList out;
    for (Statement* s : {&counters, &log})
        while (s->next()) {
            QStringList cells;
            for (int i = 0; i < sqlite3_column_count(s->st()); ++i)
                cells << QString::number(sqlite3_column_type(s->st(), i)) + u':' + bench::columnText(s->st(), i);
            out << cells.join(u'|');
        }
    return out.join(u'\n');
}

// Both sides take two numbers on fresh files: the same numbers, counters and log rows.
const QString& takeDiffers() {
    static const QString why = [] {
        const auto& r = bench::generatedRegister(100000);
        const QString oursFolder = letterFolder(r.rows), bareFolder = letterFolder(r.rows);
        long long ours = 0, bare = 0;
        {
            auto log = db::Database::open(oursFolder + QStringLiteral("/desalog.dll"));
            const int counter = letternumber::counterOf(*log, QString(), kType);
            for (int i = 0; i < 2; ++i) ours = takeOurs(*log, counter);
        }
        {
            BareTake b(bareFolder);
            for (int i = 0; i < 2; ++i) bare = b.once();
        }
        if (ours != 2 || bare != 2) return QStringLiteral("numbers taken: ours %1, the peer %2").arg(ours).arg(bare);
        const QString a = numberingState(oursFolder), b = numberingState(bareFolder);
        return a == b ? QString() : QStringLiteral("ours\n%1\nagainst\n%2").arg(a, b);
    }();
    return why;
}

void BM_TakeNumber_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the numbering and the bare one"), takeDiffers())) return;
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const QString folder = letterFolder(r.rows);
    auto log = db::Database::open(folder + QStringLiteral("/desalog.dll"));
    const int counter = letternumber::counterOf(*log, QString(), kType);
    for (auto _ : state) benchmark::DoNotOptimize(takeOurs(*log, counter));
}

void BM_TakeNumber_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the numbering and the bare one"), takeDiffers())) return;
    const auto& r = bench::generatedRegister(int(state.range(0)));
    BareTake b(letterFolder(r.rows));
    for (auto _ : state)
        if (b.once() < 0) state.SkipWithError("the log row refused");
}

}  // namespace

BENCHMARK(BM_Letter_Rukama)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeNumber_Rukama)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TakeNumber_Sqlite)->Arg(100000)->Unit(benchmark::kMicrosecond);
