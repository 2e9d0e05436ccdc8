// The resident look-up with the notes shown, over 100,000 residents and 100,000 notes, beside
// the bare SQLite statements that do the same reading (compare "_Rukama" with "_Sqlite"):
//   ResidentNotesLookUp  `Proses` by register number with "Penampilan catatan" on: the resident
//                        found and shown, then every note of that resident read and told (one
//                        message box each, answered at once)
// The notes are spread over the register: one note per resident, each resident with a note.
// The bare side uses the case-blind indexes the installer makes, as the program does.
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/LayoutsAccessories.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_IsiPenduduk.h"

#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using bench::Statement;

// The office folder of the look-up: the generated register, the notes shown, and one note for
// every resident in catatan.mdb.
QString notesFolder(int rows) {
    const QString program = bench::officeFolder(rows);
    auto set = db::Database::open(QDir(program).filePath(QStringLiteral("setting.mdb")));
    set->update(QString::fromUtf8(Setingan::Table), {},
                {{Setingan::Desa, QStringLiteral("SUKAMAJU")},
                 {Setingan::PanjangNIK, 16},
                 {Setingan::DigitInduk, 6},
                 {Setingan::TandaCek, QStringLiteral("V")},
                 {Setingan::TampilCatatan, 1}});
    sqlite3* h = bench::openBare(QDir(program).filePath(QString::fromUtf8(dbfile::Catatan)));
    {
        Statement begin(h, "BEGIN");
        begin.exec();
        Statement add(h, "INSERT INTO Catatan VALUES (?1, ?2, '2026-03-02', '09:30:00', 2, ?3, "
                         "'2026-03-02', '09:31:00')");
        for (int n = 1; n <= rows; ++n) {
            const QString induk = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
            add.bindText(1, QStringLiteral("20260302093100") + induk);
            add.bindText(2, induk);
            add.bindText(3, QStringLiteral("Catatan warga nomor ") + induk);
            if (!add.exec()) {
                std::fprintf(stderr, "note not written: %s\n", add.error());
                break;
            }
        }
        Statement commit(h, "COMMIT");
        commit.exec();
    }
    sqlite3_close(h);
    return program;
}

void BM_ResidentNotesLookUp_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    bench::ensureApplication();
    forms::unloadAll();
    notesFolder(r.rows);
    auto* f = forms::get<Frm_IsiPenduduk>();
    f->l_kode->setText(QStringLiteral("New"));
    f->Check2->setChecked(true);
    auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    int i = 0;
    long long told = 0;
    for (auto _ : state) {
        state.PauseTiming();
        boxes.clear();
        boxes.expectUnanswered(4);
        state.ResumeTiming();
        f->txt_Induk->setText(r.induk[i++ % r.induk.size()]);
        f->txt_KTP->setText(QStringLiteral("320210"));
        f->Proses();
        if (!f->shownRowId) state.SkipWithError("not found");
        told += qsizetype(boxes.boxes.size());
    }
    if (told == 0) state.SkipWithError("no note was told");
    bench::rowsCounter(state, told);
    forms::unloadAll();
}

void BM_ResidentNotesLookUp_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const QString program = notesFolder(r.rows);
    Statement resident(QDir(program).filePath(QStringLiteral("penduduk.mdb")),
                       "SELECT rowid, * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE "
                       "AND \"No.Induk\" = ?1 ORDER BY rowid LIMIT 1");
    Statement notes(QDir(program).filePath(QString::fromUtf8(dbfile::Catatan)),
                    "SELECT * FROM Catatan WHERE KTP = ?1 COLLATE NOCASE AND KTP = ?1 "
                    "ORDER BY rowid");
    int i = 0;
    long long told = 0, bytes = 0;
    for (auto _ : state) {
        const QString induk = r.induk[i++ % r.induk.size()];
        resident.bindText(1, induk);
        if (!resident.next()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(resident.textBytes(1, Penduduk::FieldCount));
        resident.reset();
        notes.bindText(1, induk);
        told += notes.readAll(0, Catatan::FieldCount - 1, bytes);
    }
    if (told == 0) state.SkipWithError("no note was read");
    bench::rowsCounter(state, told);
    benchmark::DoNotOptimize(bytes);
}

}  // namespace

BENCHMARK(BM_ResidentNotesLookUp_Rukama)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResidentNotesLookUp_Sqlite)->Arg(100000)->Unit(benchmark::kMicrosecond);
