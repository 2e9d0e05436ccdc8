// The search windows over 10,000 and 100,000 residents, each beside its peer (compare "_Rukama"
// with the other side of the same size), checked equal before either is timed:
//   SearchKey     one key release in the search window's box (prefix of the name), beside the
//                 bare range of the name's index placed in the grid's order ("_Sqlite"): the
//                 same row found at the same place
//   QuickSearch   the quick name search shown: the list of every name with a prefix and the rows
//                 its window shows, beside the bare count and rows written into a plain table of
//                 the grid's size ("_QTable"): as many found, the same texts shown
//   SearchExport  "Transfer Excel" of the whole register, beside the same cells written by
//                 libxlsxwriter from the register read bare ("_Xlsxwriter"), compared cell by cell
#include "BareExport.h"
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/LayoutsPenduduk.h"
#include "common/RegisterExport.h"
#include "platform/db/Database.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_cari.h"
#include "register/frm_Caricepat.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::rowsCounter;
using bench::Statement;

// An office folder of that size (its register the generated one), made once; made current.
QString programFolder(int rows) {
    struct Made {
        QString program;
        QByteArray driveC;
    };
    static std::map<int, Made> made;
    auto it = made.find(rows);
    if (it == made.end()) {
        const QString program = bench::officeFolder(rows);
        it = made.emplace(rows, Made{program, qgetenv("RUKAMA_DRIVE_C")}).first;
    }
    QDir::setCurrent(it->second.program);
    qputenv("RUKAMA_DRIVE_C", it->second.driveC);
    return it->second.program;
}

// The names of the positions in the family, as the export writes them.
QStringList positions() { return bench::positionNames(QDir::current().filePath(QStringLiteral("setting.mdb"))); }

// The search window over the register of that size, searching by name.
Frm_cari* searchWindow(int rows) {
    bench::ensureApplication();
    QDir::setCurrent(programFolder(rows));
    forms::unloadAll();
    Frm_cari* f = forms::get<Frm_cari>();
    f->Combo1->addItem(QStringLiteral("Nama"));
    f->Combo2->addItem(QString::number(Penduduk::Nama));
    f->Combo2->setCurrentIndex(0);
    return f;
}

// ---- one key release in the search window's box

// The window's grid shows the register in stored order. The bare search keeps what a careful
// programmer keeps for such a grid: each row's place, read once when the grid opens (the
// window's cursor holds the same); a prefix's rows are read from the name's index alone (their
// rowids) and the first of them in the grid's order is the row found, its number read by rowid.
struct BareKey {
    explicit BareKey(const QString& path)
        : c(path),
          hits(c.h, "SELECT rowid FROM PENDUDUK WHERE \"Nama\" >= ?1 COLLATE NOCASE AND \"Nama\" < ?2 COLLATE NOCASE"),
          induk(c.h, "SELECT \"No.Induk\" FROM PENDUDUK WHERE rowid = ?1") {
        Statement order(c.h, "SELECT rowid FROM PENDUDUK ORDER BY rowid");
        long long place = 0;
        while (order.next()) {
            const long long rowid = order.integer(0);
            if (rowid < 0) continue;
            if (size_t(rowid) >= placeOf.size()) placeOf.resize(size_t(rowid) + 1, -1);
            placeOf[size_t(rowid)] = place++;
        }
    }
    // The place and the number of the first row found; place -1 when none.
    std::pair<long long, QString> run(const QString& prefix) {
        long long best = -1, bestId = 0;
        hits.bindPrefix(prefix);
        while (hits.next()) {
            const long long rowid = hits.integer(0);
            const long long place = rowid >= 0 && size_t(rowid) < placeOf.size() ? placeOf[size_t(rowid)] : -1;
            if (place >= 0 && (best < 0 || place < best)) {
                best = place;
                bestId = rowid;
            }
        }
        hits.reset();
        if (best < 0) return {-1, {}};
        sqlite3_bind_int64(induk.st(), 1, bestId);
        QString number = induk.next() ? bench::columnText(induk.st(), 0) : QString();
        induk.reset();
        return {best, number};
    }
    bench::Connection c;
    Statement hits, induk;
    std::vector<long long> placeOf;   // by rowid; -1 for none
};

// The first twenty prefixes: the same row found, at the same place of the grid.
QString compareKeys(Frm_cari* f, const bench::Register& r) {
    BareKey bare(QDir(programFolder(r.rows)).filePath(QStringLiteral("penduduk.mdb")));
    for (int i = 0; i < 20 && i < r.namePrefix.size(); ++i) {
        f->Txt_cari->setText(r.namePrefix[i]);
        f->cariAwal();
        const auto [place, number] = bare.run(r.namePrefix[i]);
        const long long ourPlace = f->hasCurrent() ? f->DBGrid1->currentRowIndex() : -1;
        const QString ours = f->hasCurrent() ? f->dt_penduduk()->text(Penduduk::NoInduk) : QString();
        if (place < 0 || ourPlace != place || ours != number)
            return QStringLiteral("\"%1\" finds %2 at %3 against %4 at %5").arg(r.namePrefix[i], ours).arg(ourPlace).arg(number).arg(place);
    }
    return {};
}

void BM_SearchKey_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Frm_cari* f = searchWindow(r.rows);
    if (bench::differs(state, QStringLiteral("the search and the bare range"), compareKeys(f, r))) {
        forms::unloadAll();
        return;
    }
    int i = 0;
    for (auto _ : state) {
        f->Txt_cari->setText(r.namePrefix[i++ % r.namePrefix.size()]);
        f->cariAwal();
        if (!f->hasCurrent()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(f->DBGrid1->currentRowIndex());
    }
    forms::unloadAll();
}

void BM_SearchKey_Sqlite(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    {
        const QString why = compareKeys(searchWindow(r.rows), r);
        forms::unloadAll();
        if (bench::differs(state, QStringLiteral("the search and the bare range"), why)) return;
    }
    BareKey bare(QDir(programFolder(r.rows)).filePath(QStringLiteral("penduduk.mdb")));
    int i = 0;
    for (auto _ : state)
        if (bare.run(r.namePrefix[i++ % r.namePrefix.size()]).first < 0) state.SkipWithError("not found");
}

// ---- the quick name search: the list and the rows its window shows

// The window shown with a prefix searched: its grid's visible rows and its count.
frm_Caricepat* quickWindow(int rows) {
    bench::ensureApplication();
    QDir::setCurrent(programFolder(rows));
    forms::unloadAll();
    frm_Caricepat* f = forms::get<frm_Caricepat>();
    f->show();
    return f;
}

// The bare list: the prefix's residents counted, the first rows of the list (in stored order)
// read with the grid's nine columns as the grid shows their values, written into a plain table
// of the grid's size by its own setters, the table emptied first as typing the name empties
// the window's list.
struct BareQuick {
    BareQuick(const QString& path, long long shown)
        : c(path),
          count(c.h, "SELECT count(*) FROM PENDUDUK WHERE \"Nama\" >= ?1 COLLATE NOCASE AND \"Nama\" < ?2 COLLATE NOCASE"),
          screen(c.h, ("SELECT \"No.Induk\", \"KTP\", \"Nama\", \"Tempat Lahir\", \"Tanggal Lahir\", \"RT\", \"RW\", "
                       "\"Dukuh\", \"Alamat\" FROM PENDUDUK WHERE \"Nama\" >= ?1 COLLATE NOCASE AND \"Nama\" < ?2 "
                       "COLLATE NOCASE ORDER BY rowid LIMIT " + std::to_string(shown)).c_str()) {
        for (int f : {Penduduk::NoInduk, Penduduk::KTP, Penduduk::Nama, Penduduk::TempatLahir, Penduduk::TanggalLahir,
                      Penduduk::RT, Penduduk::RW, Penduduk::Dukuh, Penduduk::Alamat})
            types.push_back(int(layouts::penduduk().fields[size_t(f)].type));
    }
    std::vector<QStringList> read(const QString& prefix, long long* n) {
        count.bindPrefix(prefix);
        *n = count.next() ? count.integer(0) : 0;
        count.reset();
        std::vector<QStringList> out;
        screen.bindPrefix(prefix);
        while (screen.next()) {
            QStringList row;
            for (size_t col = 0; col < types.size(); ++col) row << bench::gridText(screen.st(), int(col), types[col]);
            out.push_back(row);
        }
        screen.reset();
        return out;
    }
    bench::Connection c;
    Statement count, screen;
    std::vector<int> types;
};

// The first twenty prefixes: as many found, the same texts in the rows shown.
QString compareQuick(frm_Caricepat* f, const bench::Register& r, bench::ShownRows* shape) {
    const QString path = QDir(programFolder(r.rows)).filePath(QStringLiteral("penduduk.mdb"));
    for (int i = 0; i < 20 && i < r.namePrefix.size(); ++i) {
        f->Text1->setText(r.namePrefix[i]);
        f->prosesCari();
        const bench::ShownRows shown = bench::shownRows(f->DBGrid1);
        if (shown.rows.empty()) return QStringLiteral("\"%1\": no row shown").arg(r.namePrefix[i]);
        if (i == 0) *shape = shown;
        BareQuick bare(path, (long long)shown.rows.size());
        long long n = 0;
        const auto theirs = bare.read(r.namePrefix[i], &n);
        if (n != f->rowCount()) return QStringLiteral("\"%1\": %2 found against %3").arg(r.namePrefix[i]).arg(f->rowCount()).arg(n);
        if (const QString why = bench::compareRows(shown.rows, theirs); !why.isEmpty())
            return QStringLiteral("\"%1\": ").arg(r.namePrefix[i]) + why;
    }
    return {};
}

void BM_QuickSearch_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    frm_Caricepat* f = quickWindow(r.rows);
    bench::ShownRows shape;
    if (bench::differs(state, QStringLiteral("the list and the plain table"), compareQuick(f, r, &shape))) {
        forms::unloadAll();
        return;
    }
    const long long shown = (long long)shape.rows.size();
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        f->Text1->setText(r.namePrefix[i++ % r.namePrefix.size()]);
        f->prosesCari();
        const long long n = f->rowCount();
        // The texts of the rows the window shows, as its painting reads them.
        qsizetype chars = 0;
        for (long long row = 0; row < std::min(n, shown); ++row)
            for (int c = 0; c < 9; ++c) chars += f->DBGrid1->cellText(row, c).size();
        rows += n;
        benchmark::DoNotOptimize(chars);
    }
    rowsCounter(state, rows);
    forms::unloadAll();
}

void BM_QuickSearch_QTable(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    bench::ShownRows shape;
    {
        const QString why = compareQuick(quickWindow(r.rows), r, &shape);
        forms::unloadAll();
        if (bench::differs(state, QStringLiteral("the list and the plain table"), why)) return;
    }
    BareQuick bare(QDir(programFolder(r.rows)).filePath(QStringLiteral("penduduk.mdb")), (long long)shape.rows.size());
    bench::TableFloor table(shape.captions, shape.widths, shape.size);
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        // The list emptied as the name is typed (as the window empties it), then filled.
        table.fill({});
        long long n = 0;
        table.fill(bare.read(r.namePrefix[i++ % r.namePrefix.size()], &n));
        rows += n;
    }
    rowsCounter(state, rows);
}

// ---- "Transfer Excel" of the whole register, beside the same workbook written by libxlsxwriter

// Our workbook and the bare one, each written once and read back: every cell the same. The
// heading rows and titles (from the main window's terms) are taken from ours.
QString compareExport(Frm_cari* f, const QString& barePath, const QString& tmp, bench::Cells* head) {
    f->Command1_Click();
    const QString ours = f->lastExport;
    if (ours.isEmpty()) return QStringLiteral("no workbook");
    const bench::Cells ourCells = bench::sheetCells(ours);
    QFile::remove(ours);
    if (ourCells.size() < 4) return QStringLiteral("our workbook has %1 rows").arg(ourCells.size());
    head->assign(ourCells.begin(), ourCells.begin() + 4);
    {
        bench::Connection c(QDir::current().filePath(QStringLiteral("penduduk.mdb")));
        bench::BareRegisterExport bare(c.h, QStringLiteral("PENDUDUK"), positions());
        bare.run(*head, QStringLiteral("Penduduk"), barePath, tmp);
    }
    return bench::compareCells(ourCells, bench::sheetCells(barePath));
}

void BM_SearchExport_Rukama(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    Frm_cari* f = searchWindow(r.rows);
    {
        QTemporaryDir dir;
        bench::Cells head;
        if (bench::differs(state, QStringLiteral("the workbook and libxlsxwriter's"),
                           compareExport(f, dir.filePath(QStringLiteral("bare.xlsx")), dir.path(), &head))) {
            forms::unloadAll();
            return;
        }
    }
    for (auto _ : state) {
        f->Command1_Click();
        if (f->lastExport.isEmpty()) state.SkipWithError("not written");
        state.PauseTiming();
        QFile::remove(f->lastExport);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(r.rows);
    forms::unloadAll();
}

void BM_SearchExport_Xlsxwriter(benchmark::State& state) {
    const auto& r = bench::generatedRegister(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bare.xlsx"));
    bench::Cells head;
    {
        const QString why = compareExport(searchWindow(r.rows), path, dir.path(), &head);
        forms::unloadAll();
        if (bench::differs(state, QStringLiteral("the workbook and libxlsxwriter's"), why)) return;
    }
    bench::Connection c(QDir::current().filePath(QStringLiteral("penduduk.mdb")));
    bench::BareRegisterExport bare(c.h, QStringLiteral("PENDUDUK"), positions());
    for (auto _ : state)
        if (bare.run(head, QStringLiteral("Penduduk"), path, dir.path()) != r.rows) state.SkipWithError("rows differ");
    state.counters["rows"] = double(r.rows);
}

}  // namespace

BENCHMARK(BM_SearchKey_Rukama)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchKey_Sqlite)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuickSearch_Rukama)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuickSearch_QTable)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchExport_Rukama)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchExport_Xlsxwriter)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMillisecond);
