// One resident letter over the 100,000-resident register, beside the bare SQLite statements that
// number it (compare "_Rukama" with "_Sqlite"):
//   Letter  "Berlanjut" of the letter-data dialog for the resident certificate: the resident
//           block, the number taken with its log row and the merge record in one transaction,
//           and the merged letter written as a .docx (the launcher only records it)
//   TakeNumber  the numbering step alone: the counter of the type raised and its log row
//           appended in one transaction (letternumber::take)
//   Sqlite  the counter raised and the log row appended in one transaction
#include "BareSqlite.h"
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
        if (!d) state.SkipWithError("no dialog");
        d->activate();
        state.ResumeTiming();
        d->Command1_Click();
        if (!boxes.boxes.empty()) state.SkipWithError(boxes.describe().toStdString().c_str());
        state.PauseTiming();
        ui::flushDeletedForms();
        for (const QString& file : QDir::current().entryList({QStringLiteral("*.docx")}, QDir::Files))
            QFile::remove(file);   // the letters written so far
        state.ResumeTiming();
    }
    forms::unloadAll();
}

void BM_TakeNumber_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const QString folder = letterFolder(r.rows);
    auto log = db::Database::open(folder + QStringLiteral("/desalog.dll"));
    const int counter = letternumber::counterOf(*log, QString(), kType);
    const QDateTime now(QDate(2026, 3, 2), QTime(9, 30, 15));
    for (auto _ : state) {
        db::Transaction tx(*log);
        benchmark::DoNotOptimize(letternumber::take(
            *log, QString(), counter,
            QStringLiteral("Surat Keterangan Penduduk WARGA NIK.3202101508000001"), kType, now));
        tx.commit();
    }
}

void BM_Letter_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const QString folder = letterFolder(r.rows);
    sqlite3* h = bench::openBare(folder + QStringLiteral("/desalog.dll"));
    {
        Statement begin(h, "BEGIN IMMEDIATE");
        Statement raise(h, "UPDATE Nomorsurat SET \"Penduduk\" = \"Penduduk\" + 1");
        Statement read(h, "SELECT \"Penduduk\" FROM Nomorsurat");
        Statement logRow(h, "INSERT INTO log VALUES (?1, ?2, ?3, 9, ?4)");
        Statement commit(h, "COMMIT");
        for (auto _ : state) {
            begin.exec();
            raise.exec();
            read.next();
            const QString n = QString::number(sqlite3_column_int64(read.st(), 0));
            read.reset();
            logRow.bindText(1, QStringLiteral("2026-03-02"));
            logRow.bindText(2, n);
            logRow.bindText(3, QStringLiteral("Surat Keterangan Penduduk WARGA NIK.3202101508000001"));
            logRow.bindText(4, QStringLiteral("1899-12-30 09:30:15"));
            if (!logRow.exec()) state.SkipWithError(logRow.error());
            commit.exec();
        }
    }
    sqlite3_close(h);
}

}  // namespace

BENCHMARK(BM_Letter_Rukama)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeNumber_Rukama)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Letter_Sqlite)->Arg(100000)->Unit(benchmark::kMicrosecond);
