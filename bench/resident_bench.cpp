// The resident form over 10,000 and 100,000 residents, each beside the bare SQLite statements
// that do the same reading or writing (compare "_Rukama" with "_Sqlite" of the same size):
//   ResidentLookUp  `Proses` by register number: the form is cleared, the number padded, the
//                   row found and every box filled ("_Widgets": the bare statement and the
//                   box writing alone, the least a look-up shown in these boxes costs)
//   ResidentSave    `Simpandata` of one new resident: the change-log row and the register row in
//                   one transaction, then the form cleared for the next person
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_IsiPenduduk.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using bench::Statement;

// An office folder with the generated register as penduduk.mdb and the settings the look-up
// reads (register numbers of six digits, NIKs of sixteen). Each call gives a fresh folder, so
// saves of one run do not reach the next.
QString programFolder(int rows) {
    const QString program = bench::officeFolder(rows);
    auto set = db::Database::open(QDir(program).filePath(QStringLiteral("setting.mdb")));
    set->update(QString::fromUtf8(Setingan::Table), {},
                {{Setingan::Desa, QStringLiteral("SUKAMAJU")},
                 {Setingan::PanjangNIK, 16},
                 {Setingan::DigitInduk, 6},
                 {Setingan::TandaCek, QStringLiteral("V")},
                 {Setingan::AwalanKK, QStringLiteral("320210")},
                 {Setingan::AwalanNIK, QStringLiteral("320210")},
                 {Setingan::TampilCatatan, 0}});
    return program;
}

Frm_IsiPenduduk* residentForm(int rows, const QString& mode) {
    bench::ensureApplication();
    forms::unloadAll();
    programFolder(rows);
    auto* f = forms::get<Frm_IsiPenduduk>();
    f->l_kode->setText(mode);
    return f;
}

void fill(Frm_IsiPenduduk* f, int n) {
    f->txt_Induk->setText(QStringLiteral("9%1").arg(n, 6, 10, QLatin1Char('0')));
    f->txt_KTP->setText(QStringLiteral("3202101508%1").arg(n, 6, 10, QLatin1Char('0')));
    f->txt_nokk->setText(QStringLiteral("3202100001"));
    f->txt_urutkk->setEditText(QStringLiteral("1"));
    f->TXT_NAMA->setText(QStringLiteral("WARGA BARU"));
    f->txt_tgllhr->setValue(QDate(1985, 8, 15));
    for (QComboBox* c : {f->txt_tempatlhr, f->txt_kelamin, f->txt_status, f->txt_rt, f->txt_rw,
                         f->txt_dukuh, f->txt_pendidikan, f->txt_pekerjaan, f->txt_warga,
                         f->txt_suku, f->txt_posisi})
        c->setEditText(QStringLiteral("001"));
    f->txt_namabpk->setText(QStringLiteral("AYAH"));
    f->txt_namaibu->setText(QStringLiteral("IBU"));
}

// ---- look-up by register number

void BM_ResidentLookUp_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Frm_IsiPenduduk* f = residentForm(r.rows, QStringLiteral("New"));
    int i = 0;
    for (auto _ : state) {
        f->txt_Induk->setText(r.induk[i++ % r.induk.size()]);
        f->txt_KTP->setText(QStringLiteral("320210"));
        f->Proses();
        if (!f->shownRowId) state.SkipWithError("not found");
        benchmark::DoNotOptimize(f->TXT_NAMA->text());
    }
    forms::unloadAll();
}

void BM_ResidentLookUp_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Statement b(r.path, "SELECT rowid, * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE "
                        "AND \"No.Induk\" = ?1 ORDER BY rowid LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        b.bindText(1, r.induk[i++ % r.induk.size()]);
        if (!b.next()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(b.textBytes(1, Penduduk::FieldCount));
        b.reset();
    }
}

// The least any look-up that shows a resident in these boxes costs: the bare statement, then
// every box whose text differs from the resident shown before written with what the form shows
// for this one, by the widgets' own setters and nothing else (no lists, settings, pictures or
// birth line). The texts are taken from the form itself for the first residents, which are
// shown in turn while the statement reads the rows the look-up bench reads. Compare
// "_Rukama" with this to see what the form adds over the widgets it must write to.
void BM_ResidentLookUp_Widgets(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Frm_IsiPenduduk* f = residentForm(r.rows, QStringLiteral("New"));
    // The form's boxes, the lists' and the date box's own line boxes among them; the date box
    // is written as a date.
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
        if (e->parentWidget() != f->txt_tgllhr) boxes.push_back(e);
    const int shownCount = int(std::min<size_t>(1000, r.induk.size()));
    std::vector<std::vector<QString>> shown(static_cast<size_t>(shownCount));
    std::vector<QDate> born(static_cast<size_t>(shownCount));
    for (int k = 0; k < shownCount; ++k) {
        f->txt_Induk->setText(r.induk[size_t(k)]);
        f->txt_KTP->setText(QStringLiteral("320210"));
        f->Proses();
        if (!f->shownRowId) state.SkipWithError("not found");
        for (QLineEdit* e : boxes) shown[size_t(k)].push_back(e->text());
        born[size_t(k)] = f->txt_tgllhr->value();
    }
    Statement b(r.path, "SELECT rowid, * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE "
                        "AND \"No.Induk\" = ?1 ORDER BY rowid LIMIT 1");
    size_t i = 0;
    for (auto _ : state) {
        b.bindText(1, r.induk[i % r.induk.size()]);
        if (!b.next()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(b.textBytes(1, Penduduk::FieldCount));
        b.reset();
        const auto& texts = shown[i % size_t(shownCount)];
        for (size_t j = 0; j < boxes.size(); ++j)
            if (boxes[j]->text() != texts[j]) boxes[j]->setText(texts[j]);
        f->txt_tgllhr->setValue(born[i % size_t(shownCount)]);
        ++i;
    }
    forms::unloadAll();
}

// ---- save of one new resident

void BM_ResidentSave_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Frm_IsiPenduduk* f = residentForm(r.rows, QStringLiteral("DataAwal"));
    auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fill(f, ++n);
        boxes.clear();
        state.ResumeTiming();
        f->Simpandata();
        if (!boxes.boxes.empty()) state.SkipWithError(boxes.describe().toStdString().c_str());
    }
    forms::unloadAll();
}

void BM_ResidentSave_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    const QString folder = programFolder(r.rows);
    sqlite3* h = bench::openBare(folder + QStringLiteral("/penduduk.mdb"));
    {
        Statement attach(h, "ATTACH DATABASE ?1 AS desalog");
        attach.bindText(1, folder + QStringLiteral("/desalog.dll"));
        attach.exec();
    }
    {
        QString columns, marks;
        for (int c = 0; c < Penduduk::FieldCount; ++c) {
            if (c == Penduduk::NoPaspor || c == Penduduk::AnakYangKe) continue;
            columns += (columns.isEmpty() ? "" : ", ") + QStringLiteral("\"%1\"").arg(
                layouts::penduduk().fields[c].name);
            marks += marks.isEmpty() ? "?" : ", ?";
        }
        const QByteArray insert =
            QStringLiteral("INSERT INTO PENDUDUK (%1) VALUES (%2)").arg(columns, marks).toUtf8();
        Statement row(h, insert.constData());
        Statement logRow(h, "INSERT INTO desalog.\"Data\" VALUES (?1, ?2, ?3, NULL, ?4)");
        Statement begin(h, "BEGIN IMMEDIATE");
        Statement commit(h, "COMMIT");
        int n = 0;
        for (auto _ : state) {
            ++n;
            const QString induk = QStringLiteral("9%1").arg(n, 6, 10, QLatin1Char('0'));
            begin.exec();
            logRow.bindText(1, QStringLiteral("2026-03-02"));
            logRow.bindText(2, induk + QStringLiteral("3202101508000001"));
            logRow.bindText(3, QStringLiteral("Perubahan data WARGA BARU RT001/001 Dukuh 001"));
            logRow.bindText(4, QStringLiteral("1899-12-30 09:30:15"));
            logRow.exec();
            const int count = sqlite3_bind_parameter_count(row.st());
            for (int p = 1; p <= count; ++p) row.bindText(p, p <= 2 ? induk : QStringLiteral("001"));
            if (!row.exec()) state.SkipWithError(row.error());
            commit.exec();
        }
    }
    sqlite3_close(h);
}

}  // namespace

BENCHMARK(BM_ResidentLookUp_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResidentLookUp_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResidentLookUp_Widgets)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResidentSave_Rukama)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResidentSave_Sqlite)->Arg(100000)->Unit(benchmark::kMicrosecond);
