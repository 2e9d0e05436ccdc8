// The resident form over 10,000 and 100,000 residents, each beside the bare SQLite statements
// that do the same reading or writing (compare "_Rukama" with "_Sqlite" of the same size),
// checked equal before either is timed:
//   ResidentLookUp  `Proses` by register number: the form is cleared, the number padded, the
//                   row found and every box filled ("_Widgets": the bare statement and the
//                   box writing alone, the least a look-up shown in these boxes costs)
//   ResidentSave    `Simpandata` of one new resident: the still-free check of the number and the
//                   NIK, the change-log row and the register row in one transaction, then the
//                   form cleared for the next person (the peer: the bare statements on a
//                   connection kept open, as the form keeps its own, then the form's boxes
//                   written empty by the widgets' own setters, as our save leaves them)
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/RegisterIndexes.h"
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

const char kLookUpSql[] = "SELECT rowid, * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE "
                          "AND \"No.Induk\" = ?1 ORDER BY rowid LIMIT 1";

// The number, NIK and name the bare statement reads for a register number.
QString bareName(Statement& b, const QString& induk) {
    b.bindText(1, induk);
    const QString name = b.next() ? bench::columnText(b.st(), 1 + Penduduk::NoInduk) + u'|' +
                                        bench::columnText(b.st(), 1 + Penduduk::KTP) + u'|' +
                                        bench::columnText(b.st(), 1 + Penduduk::Nama)
                                  : QString();
    b.reset();
    return name;
}

QString shownResident(Frm_IsiPenduduk* f) {
    return f->txt_Induk->text() + u'|' + f->txt_KTP->text() + u'|' + f->TXT_NAMA->text();
}

// The first fifty residents: the form shows the resident the bare statement reads.
QString compareLookUp(Frm_IsiPenduduk* f, const bench::Register& r) {
    Statement b(r.path, kLookUpSql);
    if (const QString s = bench::wholeScans({&b}); !s.isEmpty()) return s;
    for (int i = 0; i < 50; ++i) {
        f->txt_Induk->setText(r.induk[i]);
        f->txt_KTP->setText(QStringLiteral("320210"));
        f->Proses();
        const QString theirs = bareName(b, r.induk[i]);
        if (!f->shownRowId || shownResident(f) != theirs || theirs.isEmpty())
            return QStringLiteral("%1 shows \"%2\" against \"%3\"").arg(r.induk[i], shownResident(f), theirs);
    }
    return {};
}

void BM_ResidentLookUp_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Frm_IsiPenduduk* f = residentForm(r.rows, QStringLiteral("New"));
    if (bench::differs(state, QStringLiteral("the look-up and the bare statement"), compareLookUp(f, r))) return;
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
    {
        const QString diff = compareLookUp(residentForm(r.rows, QStringLiteral("New")), r);
        forms::unloadAll();
        if (bench::differs(state, QStringLiteral("the look-up and the bare statement"), diff)) return;
    }
    Statement b(r.path, kLookUpSql);
    int i = 0;
    for (auto _ : state) {
        b.bindText(1, r.induk[i++ % r.induk.size()]);
        if (!b.next()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(b.textBytes(1, Penduduk::FieldCount));
        b.reset();
    }
}

// The least any look-up that shows a resident in these boxes costs: the bare statement, then
// every box whose content differs from the resident shown before written with what the form
// shows for this one, by the widgets' own setters and nothing else (no lists, settings,
// pictures or birth line). The contents are taken from the form itself for the first
// residents, which are shown in turn while the statement reads the rows the look-up bench
// reads; each is checked to be the resident the statement reads. Compare "_Rukama" with this
// to see what the form adds over the widgets it must write to.
void BM_ResidentLookUp_Widgets(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Frm_IsiPenduduk* f = residentForm(r.rows, QStringLiteral("New"));
    bench::WidgetsFloor floor(f);
    Statement b(r.path, kLookUpSql);
    const int shownCount = int(std::min<qsizetype>(1000, r.induk.size()));
    for (int k = 0; k < shownCount; ++k) {
        f->txt_Induk->setText(r.induk[k]);
        f->txt_KTP->setText(QStringLiteral("320210"));
        f->Proses();
        floor.capture();
        const QString theirs = bareName(b, r.induk[k]);
        const QString shown = floor.textOf(size_t(k), f->txt_Induk) + u'|' + floor.textOf(size_t(k), f->txt_KTP) + u'|' +
                              floor.textOf(size_t(k), f->TXT_NAMA);
        if (bench::differs(state, QStringLiteral("the form and the bare statement"),
                           f->shownRowId && shown == theirs && !theirs.isEmpty()))
            return;
    }
    size_t i = 0;
    for (auto _ : state) {
        b.bindText(1, r.induk[int(i % size_t(r.induk.size()))]);
        if (!b.next()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(b.textBytes(1, Penduduk::FieldCount));
        b.reset();
        floor.show(i++);
    }
    forms::unloadAll();
}

// ---- save of one new resident

// The bare save: the still-free check (the number by the index of its value and the NIK by its
// index, each in the four registers by one statement), the change-log row and the register row
// (every field the form writes) in one transaction.
struct BareSave {
    explicit BareSave(const QString& folder) : h(bench::openBare(folder + QStringLiteral("/penduduk.mdb"))) {
        bench::attach(h, folder + QStringLiteral("/desalog.dll"), "desalog");
        QString columns, marks;
        for (int c = 0; c < Penduduk::FieldCount; ++c) {
            if (c == Penduduk::NoPaspor || c == Penduduk::AnakYangKe) continue;
            columns += (columns.isEmpty() ? "" : ", ") + QStringLiteral("\"%1\"").arg(layouts::penduduk().fields[c].name);
            marks += marks.isEmpty() ? "?" : ", ?";
            fields.push_back(c);
        }
        const QByteArray insert = QStringLiteral("INSERT INTO PENDUDUK (%1) VALUES (%2)").arg(columns, marks).toUtf8();
        row = std::make_unique<Statement>(h, insert.constData());
        logRow = std::make_unique<Statement>(h, "INSERT INTO desalog.\"Data\" VALUES (?1, ?2, ?3, NULL, ?4)");
        std::string numbers, niks;
        for (const db::TableLayout* l : {&layouts::penduduk(), &layouts::meninggal(), &layouts::pindah(),
                                         &layouts::dataYangDihapus()}) {
            const std::string induk = bench::quoted(l->fields[Penduduk::NoInduk].name);
            const std::string k = bench::quoted(l->fields[Penduduk::KTP].name);
            const std::string value = registerindexes::noIndukValue(QString::fromStdString(induk)).toStdString();
            const std::string all = numbers.empty() ? "" : " UNION ALL ";
            numbers += all + "SELECT " + induk + " FROM " + bench::quoted(l->name) + " WHERE " + value + " = ?1";
            niks += all + "SELECT 1 FROM " + bench::quoted(l->name) + " WHERE " + k + " = ?1 COLLATE NOCASE AND " + k +
                    " = ?1";
        }
        freeNumber = std::make_unique<Statement>(h, numbers.c_str());
        freeNik = std::make_unique<Statement>(h, niks.c_str());
        begin = std::make_unique<Statement>(h, "BEGIN IMMEDIATE");
        commit = std::make_unique<Statement>(h, "COMMIT");
    }
    ~BareSave() {
        row.reset();
        logRow.reset();
        freeNumber.reset();
        freeNik.reset();
        begin.reset();
        commit.reset();
        sqlite3_close(h);
    }
    // The resident of fill(n).
    bool run(int n) {
        const QString induk = QStringLiteral("9%1").arg(n, 6, 10, QLatin1Char('0'));
        const QString nik = QStringLiteral("3202101508%1").arg(n, 6, 10, QLatin1Char('0'));
        begin->exec();
        const long long value = numbering::leadingValue(induk);
        sqlite3_bind_int64(freeNumber->st(), 1, value);
        bool taken = false;
        while (!taken && freeNumber->next())
            taken = numbering::leadingValue(bench::columnText(freeNumber->st(), 0)) == value;
        freeNumber->reset();
        freeNik->bindText(1, nik);
        taken = freeNik->next() || taken;
        freeNik->reset();
        if (taken) {
            sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        logRow->bindText(1, QStringLiteral("2026-03-02"));
        logRow->bindText(2, induk + nik);
        logRow->bindText(3, QStringLiteral("Perubahan data WARGA BARU RT001/001 Dukuh 001"));
        logRow->bindText(4, QStringLiteral("1899-12-30 09:30:15"));
        logRow->exec();
        for (size_t p = 0; p < fields.size(); ++p) {
            const int f = fields[p];
            row->bindText(int(p) + 1, f == Penduduk::KodeRekam || f == Penduduk::NoInduk ? induk
                                      : f == Penduduk::KTP                                 ? nik
                                      : f == Penduduk::Nama                                ? QStringLiteral("WARGA BARU")
                                                                                           : QStringLiteral("001"));
        }
        const bool ok = row->exec();
        commit->exec();
        return ok;
    }
    QString scans() const { return bench::wholeScans({freeNumber.get(), freeNik.get()}); }
    sqlite3* h;
    std::vector<int> fields;
    std::unique_ptr<Statement> row, logRow, freeNumber, freeNik, begin, commit;
};

// What a save left in a folder: the rows of the register and of the change log, and the saved
// resident's number, NIK and name.
QString savedState(const QString& folder, int n) {
    Statement count(folder + QStringLiteral("/penduduk.mdb"), "SELECT count(*) FROM PENDUDUK");
    count.next();
    Statement log(folder + QStringLiteral("/desalog.dll"), "SELECT count(*) FROM \"Data\"");
    log.next();
    Statement one(folder + QStringLiteral("/penduduk.mdb"),
                  "SELECT \"No.Induk\", \"KTP\", \"Nama\" FROM PENDUDUK WHERE \"No.Induk\" = ?1");
    one.bindText(1, QStringLiteral("9%1").arg(n, 6, 10, QLatin1Char('0')));
    QString who;
    if (one.next()) who = bench::columnText(one.st(), 0) + u'|' + bench::columnText(one.st(), 1) + u'|' +
                          bench::columnText(one.st(), 2);
    return QStringLiteral("%1 rows, %2 log rows, %3").arg(count.integer(0)).arg(log.integer(0)).arg(who);
}

// One save on each side, on folders of their own: the same rows added, the same resident.
QString compareSave(int rows) {
    auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    Frm_IsiPenduduk* f = residentForm(rows, QStringLiteral("DataAwal"));
    const QString ourFolder = QDir::currentPath();
    fill(f, 999999);
    boxes.clear();
    f->Simpandata();
    const bool quiet = boxes.boxes.empty();
    forms::unloadAll();
    const QString ours = savedState(ourFolder, 999999);
    const QString bareFolder = programFolder(rows);
    {
        BareSave bare(bareFolder);
        if (const QString s = bare.scans(); !s.isEmpty()) return s;
        if (!bare.run(999999)) return QStringLiteral("the bare insert failed");
    }
    const QString theirs = savedState(bareFolder, 999999);
    if (!quiet) return QStringLiteral("a message box came: ") + boxes.describe();
    return ours == theirs ? QString() : ours + QStringLiteral(" against ") + theirs;
}

void BM_ResidentSave_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    if (bench::differs(state, QStringLiteral("the save and the bare insert"), compareSave(r.rows))) return;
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
    if (bench::differs(state, QStringLiteral("the save and the bare insert"), compareSave(r.rows))) return;
    BareSave bare(programFolder(r.rows));
    int n = 0;
    for (auto _ : state)
        if (!bare.run(++n)) state.SkipWithError("not inserted");
}

// The floor: the bare save, then the form's boxes written as our save leaves them (taken from the
// form after a save of its own), by the widgets' own setters; before each save the boxes are
// written as filled (not timed).
void BM_ResidentSave_Widgets(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    if (bench::differs(state, QStringLiteral("the save and the bare insert"), compareSave(r.rows))) return;
    auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    Frm_IsiPenduduk* f = residentForm(r.rows, QStringLiteral("DataAwal"));
    bench::WidgetsFloor floor(f);
    fill(f, 999998);
    floor.capture();   // 0: filled
    boxes.clear();
    f->Simpandata();
    floor.capture();   // 1: as the save leaves it
    if (bench::differs(state, QStringLiteral("our save"), boxes.boxes.empty() && f->TXT_NAMA->text().isEmpty())) return;
    BareSave bare(programFolder(r.rows));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        floor.show(0);
        state.ResumeTiming();
        if (!bare.run(++n)) state.SkipWithError("not inserted");
        floor.show(1);
    }
    forms::unloadAll();
}

}  // namespace

BENCHMARK(BM_ResidentLookUp_Rukama)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResidentLookUp_Sqlite)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResidentLookUp_Widgets)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResidentSave_Rukama)->Arg(bench::sized(100000))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResidentSave_Sqlite)->Arg(bench::sized(100000))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResidentSave_Widgets)->Arg(bench::sized(100000))->Unit(benchmark::kMicrosecond);
