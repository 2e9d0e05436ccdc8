// The resident look-up with the notes shown, over 100,000 residents and 100,000 notes, beside
// the bare SQLite statements that do the same reading (compare "_Rukama" with "_Sqlite"),
// checked equal before either is timed:
//   ResidentNotesLookUp  `Proses` by register number with "Penampilan catatan" on: the resident
//                        found and shown, then every note of that resident read and told (one
//                        message box each, answered at once); "_Widgets": the bare statements,
//                        the form's boxes written by the widgets' own setters with what the form
//                        showed for the same resident, and each note told by a message box with
//                        the text the form told, the least this look-up costs
// The notes are spread over the register: one note per resident, each resident with a note.
// The bare side uses the case-blind indexes the installer makes, as the program does.
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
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

#include <algorithm>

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

// The resident form of the notes folder, past the mode and with the notes on.
Frm_IsiPenduduk* notesForm(int rows) {
    bench::ensureApplication();
    forms::unloadAll();
    notesFolder(rows);
    auto* f = forms::get<Frm_IsiPenduduk>();
    f->l_kode->setText(QStringLiteral("New"));
    f->Check2->setChecked(true);
    return f;
}

ui::ScriptedDialogs& dialogs() { return static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance()); }

// Ours: the look-up of resident n with its notes told; the boxes told.
std::vector<ui::ScriptedDialogs::Box> toldOurs(Frm_IsiPenduduk* f, const bench::Register& r, int n) {
    auto& boxes = dialogs();
    boxes.clear();
    boxes.expectUnanswered(4);
    f->txt_Induk->setText(r.induk[n % r.induk.size()]);
    f->txt_KTP->setText(QStringLiteral("320210"));
    f->Proses();
    return boxes.boxes;
}
// Their texts.
QStringList lookUpOurs(Frm_IsiPenduduk* f, const bench::Register& r, int n) {
    QStringList out;
    for (const auto& b : toldOurs(f, r, n)) out << b.text;
    return out;
}

// The bare statements: the resident by number, then his notes (every field); the resident's
// number and name and the notes' texts.
struct BareNotes {
    explicit BareNotes(const QString& program)
        : resident(QDir(program).filePath(QStringLiteral("penduduk.mdb")),
                   "SELECT rowid, * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE "
                   "AND \"No.Induk\" = ?1 ORDER BY rowid LIMIT 1"),
          notes(QDir(program).filePath(QString::fromUtf8(dbfile::Catatan)),
                "SELECT * FROM Catatan WHERE KTP = ?1 COLLATE NOCASE AND KTP = ?1 ORDER BY rowid") {}
    QString run(const QString& induk, QStringList* texts = nullptr) {
        resident.bindText(1, induk);
        QString found;
        if (resident.next()) {
            bytes += resident.textBytes(1, Penduduk::FieldCount);
            found = bench::columnText(resident.st(), 1 + Penduduk::NoInduk) + u'|' +
                    bench::columnText(resident.st(), 1 + Penduduk::Nama);
        }
        resident.reset();
        notes.bindText(1, induk);
        while (notes.next()) {
            bytes += notes.textBytes(0, Catatan::FieldCount - 1);
            ++told;
            if (texts) *texts << bench::columnText(notes.st(), Catatan::Teks);
        }
        notes.reset();
        return found;
    }
    QString scans() const { return bench::wholeScans({&resident, &notes}); }
    Statement resident, notes;
    long long bytes = 0, told = 0;
};

// Whether the form told the notes the bare statement read: as many boxes, each with its text.
bool sameNotes(const QStringList& told, const QStringList& read) {
    if (told.size() != read.size() || read.isEmpty()) return false;
    for (qsizetype i = 0; i < told.size(); ++i)
        if (!told[i].endsWith(QStringLiteral("\r\n") + read[i])) return false;
    return true;
}

// The first fifty residents: the form shows the resident and tells the notes the bare side reads.
QString compareNotes(Frm_IsiPenduduk* f, const bench::Register& r, const QString& program) {
    BareNotes bare(program);
    if (const QString s = bare.scans(); !s.isEmpty()) return s;
    for (int n = 0; n < 50; ++n) {
        const QStringList told = lookUpOurs(f, r, n);
        QStringList read;
        const QString theirs = bare.run(r.induk[n % r.induk.size()], &read);
        const QString ours = f->txt_Induk->text() + u'|' + f->TXT_NAMA->text();
        if (!f->shownRowId || ours != theirs || !sameNotes(told, read))
            return QStringLiteral("%1 shows %2 and tells %3 against %4 and %5")
                .arg(r.induk[n % r.induk.size()], ours, told.join(u'/'), theirs, read.join(u'/'));
    }
    return {};
}

void BM_ResidentNotesLookUp_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Frm_IsiPenduduk* f = notesForm(r.rows);
    if (bench::differs(state, QStringLiteral("the look-up and the bare statements"),
                       compareNotes(f, r, QDir::currentPath())))
        return;
    auto& boxes = dialogs();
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
    const QString diff = compareNotes(notesForm(r.rows), r, QDir::currentPath());
    const QString program = QDir::currentPath();
    forms::unloadAll();
    if (bench::differs(state, QStringLiteral("the look-up and the bare statements"), diff)) return;
    BareNotes bare(program);
    int i = 0;
    for (auto _ : state)
        if (bare.run(r.induk[i++ % r.induk.size()]).isEmpty()) state.SkipWithError("not found");
    if (bare.told == 0) state.SkipWithError("no note was read");
    bench::rowsCounter(state, bare.told);
    benchmark::DoNotOptimize(bare.bytes);
}

// The floor: the bare statements, then the boxes the form showed for the same resident written
// by the widgets' own setters and each note told by a message box as the form told it (its text,
// buttons, icon and title; both taken from the form for the first residents, each checked
// against the bare reading).
void BM_ResidentNotesLookUp_Widgets(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Frm_IsiPenduduk* f = notesForm(r.rows);
    const QString program = QDir::currentPath();
    bench::WidgetsFloor floor(f);
    BareNotes bare(program);
    if (bench::differs(state, QStringLiteral("the bare statements"), bare.scans())) return;
    const int samples = int(std::min<qsizetype>(200, r.induk.size()));
    std::vector<std::vector<ui::ScriptedDialogs::Box>> told;
    for (int n = 0; n < samples; ++n) {
        told.push_back(toldOurs(f, r, n));
        floor.capture();
        QStringList read, texts;
        for (const auto& b : told.back()) texts << b.text;
        const QString theirs = bare.run(r.induk[n], &read);
        const QString shown = floor.textOf(size_t(n), f->txt_Induk) + u'|' + floor.textOf(size_t(n), f->TXT_NAMA);
        if (bench::differs(state, QStringLiteral("the form and the bare statements"),
                           f->shownRowId && shown == theirs && sameNotes(texts, read)))
            return;
    }
    auto& boxes = dialogs();
    bare.told = 0;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        boxes.clear();
        boxes.expectUnanswered(4);
        state.ResumeTiming();
        const int k = i++ % samples;
        benchmark::DoNotOptimize(bare.run(r.induk[k]));
        floor.show(size_t(k));
        // Each note told in the box ours told it in: its text, buttons, icon, default and title.
        for (const auto& b : told[size_t(k)]) ui::msgBox(b.text, b.buttons | b.icon | (b.defaultButton << 8), b.title);
    }
    bench::rowsCounter(state, bare.told);
    forms::unloadAll();
}

}  // namespace

BENCHMARK(BM_ResidentNotesLookUp_Rukama)->Arg(bench::sized(100000))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResidentNotesLookUp_Sqlite)->Arg(bench::sized(100000))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResidentNotesLookUp_Widgets)->Arg(bench::sized(100000))->Unit(benchmark::kMicrosecond);
