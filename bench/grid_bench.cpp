// The result grid over every resident as detail rows (10,000 and 100,000), driven as the user
// drives it, each beside its peer (compare "_Rukama" with the other side of the same size):
//   GridOpen      the grid shown over the detail rows, in key order, beside "_QTable": the rows
//                 counted and the first ones read bare in the same order, written into a plain
//                 table of the grid's size; the same rows counted and the same texts shown
//   AllRowsBook   "Semua Data": every detail row as one row of the all-rows workbook, beside
//                 "_Xlsxwriter": the same text cells written by libxlsxwriter from the detail
//                 rows read bare in the grid's order
//   PerFamilyBook "Per KK": the rows in family blocks with the totals below, beside
//                 "_Xlsxwriter": the same blocks, borders and totals written by libxlsxwriter
// Both workbook pairs are compared cell by cell (value and kind, not styles) before timing.
#include "BareExport.h"
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/MarkCount.h"
#include "common/ResultGrid.h"
#include "platform/db/Database.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Forms.h"
#include "reports/frm_laporan.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using bench::Statement;

// An office folder of that size whose scratch file holds every resident as a detail row.
QString filledOffice(int rows) {
    struct Made {
        QString program;
        QByteArray driveC;
    };
    static std::map<int, Made> made;
    bench::ensureApplication();
    forms::unloadAll();
    auto it = made.find(rows);
    if (it == made.end()) {
        const QString program = bench::officeFolder(rows);
        it = made.emplace(rows, Made{program, qgetenv("RUKAMA_DRIVE_C")}).first;
    }
    QDir::setCurrent(it->second.program);
    qputenv("RUKAMA_DRIVE_C", it->second.driveC);
    return it->second.program;
}

// Every resident into the detail rows, as the validation-mark run writes them.
long long fillDetail() {
    auto pdd = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
    auto set = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
    pdd->update(QString::fromUtf8(Penduduk::Table), {}, {{Penduduk::TandaCek, QVariant()}});
    markcount::Selection sel;
    sel.withoutMark = true;
    return markcount::run(*pdd, *set, sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)), sel, true).count;
}

frm_laporan* openGrid(long long count) {
    resultgrid::HandOver h;
    h.count = count;
    h.criteria = QStringLiteral("Data berdasarkan chek validasi ");
    auto* g = forms::get<frm_laporan>();
    g->serahkan(h);
    g->show();
    return g;
}

QString prnPath() { return sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)); }

// The grid's order: the key, letter case aside, then the order of addition.
const char kGridOrder[] = "KODE COLLATE NOCASE, rowid";

// What the opened grid shows: its visible rows, captions, widths and size, and its count.
struct GridShown {
    bench::ShownRows rows;
    long long count = 0;
};

GridShown shownByGrid(long long n) {
    auto* g = openGrid(n);
    QApplication::processEvents();
    GridShown s{bench::shownRows(g->DBGrid1), g->DBGrid1->rowCount()};
    forms::unloadAll();   // closing empties the detail rows
    return s;
}

// The bare opening: the scratch file opened (as the grid opens it), its detail rows counted, the
// first `shown` in the grid's order read with fields 1-55 as the grid shows their values.
struct BareGridOpen {
    explicit BareGridOpen(long long shown)
        : file(prnPath()), count(file.h, "SELECT count(*) FROM \"Template Penduduk\""),
          first(file.h, (std::string("SELECT * FROM \"Template Penduduk\" ORDER BY ") + kGridOrder + " LIMIT " +
                         std::to_string(shown)).c_str()) {}
    std::vector<QStringList> read(long long* rows) {
        count.next();
        *rows = count.integer(0);
        count.reset();
        const db::TableLayout& l = layouts::templatePenduduk();
        std::vector<QStringList> out;
        while (first.next()) {
            QStringList r;
            for (int f = 1; f <= Penduduk::Keterangan; ++f) r << bench::gridText(first.st(), f, int(l.fields[size_t(f)].type));
            out.push_back(r);
        }
        first.reset();
        return out;
    }
    bench::Connection file;
    Statement count, first;
};

// The grid and the plain table compared: as many rows counted, the same texts in the rows shown.
QString compareGridOpen(const GridShown& ours) {
    if (ours.rows.rows.empty()) return QStringLiteral("the grid shows no row");
    BareGridOpen bare((long long)ours.rows.rows.size());
    long long n = 0;
    bench::PlainTable table(ours.rows.captions, ours.rows.widths, ours.rows.size);
    table.open(bare.read(&n), QString::number(n));
    if (n != ours.count) return QStringLiteral("%1 rows counted against %2").arg(ours.count).arg(n);
    return bench::compareRows(ours.rows.rows, table.cells());
}

void BM_GridOpen_Rukama(benchmark::State& state) {
    filledOffice(int(state.range(0)));
    long long n = fillDetail();
    if (bench::differs(state, QStringLiteral("the grid and the plain table"), compareGridOpen(shownByGrid(n)))) return;
    for (auto _ : state) {
        state.PauseTiming();
        forms::unloadAll();   // closing empties the detail rows
        n = fillDetail();
        state.ResumeTiming();
        auto* g = openGrid(n);
        QApplication::processEvents();
        if (g->DBGrid1->rowCount() != n) state.SkipWithError("rows differ");
    }
    forms::unloadAll();
    state.counters["rows"] = double(n);
}
// A plain table filled with the rows the grid shows, after the bare count and first rows.
void BM_GridOpen_QTable(benchmark::State& state) {
    filledOffice(int(state.range(0)));
    const GridShown ours = shownByGrid(fillDetail());
    const long long n = fillDetail();
    if (bench::differs(state, QStringLiteral("the grid and the plain table"), compareGridOpen(ours))) return;
    for (auto _ : state) {
        bench::PlainTable table(ours.rows.captions, ours.rows.widths, ours.rows.size);
        auto bare = std::make_unique<BareGridOpen>((long long)ours.rows.rows.size());
        long long counted = 0;
        table.open(bare->read(&counted), QString::number(counted));
        QApplication::processEvents();
        if (counted != n) state.SkipWithError("rows differ");
        state.PauseTiming();
        table.close();
        bare.reset();   // closed with the window, as the grid closes its file
        state.ResumeTiming();
    }
    state.counters["rows"] = double(n);
}

// The all-rows workbook beside the same sheet written by libxlsxwriter from the detail rows read
// bare in the grid's order (BareRegisterExport: the running number, the fields, the age, the
// birth date as dd-mm-yyyy and the position's name as text cells, every cell of a row framed as
// ours frames it), under our title rows read back once; both compared cell by cell before timing.

QString compareAllRows(frm_laporan* g, long long n, bench::Cells* head, QString* sheetName) {
    g->Command1_Click();
    const QString ours = g->lastWorkbook();
    office::SpreadsheetReader reader;
    if (!reader.open(ours)) return QStringLiteral("our workbook cannot be read");
    *sheetName = reader.sheetNames().value(0);
    const bench::Cells ourCells = bench::sheetCells(ours);
    QFile::remove(ours);
    if ((long long)ourCells.size() <= n) return QStringLiteral("%1 rows in our workbook").arg(ourCells.size());
    head->assign(ourCells.begin(), ourCells.end() - n);
    const QString barePath = QDir::current().filePath(QStringLiteral("bare-check.xlsx"));
    bench::Connection c(prnPath());
    bench::BareRegisterExport bare(c.h, QStringLiteral("Template Penduduk"),
                                   bench::positionNames(sys::mapPath(QString::fromUtf8(dbfile::Setting))),
                                   QString::fromLatin1(kGridOrder), true, true);
    bare.run(*head, *sheetName, barePath, QDir::currentPath());
    const QString why = bench::compareCells(ourCells, bench::sheetCells(barePath));
    QFile::remove(barePath);
    return why;
}

QString compareFamilyBook(frm_laporan* g, bench::Cells* head, QString* sheetName);

// One of the grid's workbooks, made once per round from the filled grid.
void gridBook(benchmark::State& state, bool perFamily) {
    filledOffice(int(state.range(0)));
    const long long n = fillDetail();
    auto* g = openGrid(n);
    {
        bench::Cells head;
        QString sheet;
        const QString why = perFamily ? compareFamilyBook(g, &head, &sheet) : compareAllRows(g, n, &head, &sheet);
        if (bench::differs(state, perFamily ? QStringLiteral("the per-family workbook and libxlsxwriter's")
                                            : QStringLiteral("the all-rows workbook and libxlsxwriter's"),
                           why)) {
            forms::unloadAll();
            return;
        }
    }
    for (auto _ : state) {
        if (perFamily) g->Command3_Click();
        else g->Command1_Click();
        state.PauseTiming();
        const QFileInfo written(g->lastWorkbook());
        if (!written.exists() || written.size() == 0) state.SkipWithError("no workbook");
        state.counters["file_MB"] = double(written.size()) / 1e6;
        QFile::remove(g->lastWorkbook());
        state.ResumeTiming();
    }
    forms::unloadAll();
    state.counters["rows"] = double(n);
}
void BM_AllRowsBook_Rukama(benchmark::State& state) { gridBook(state, false); }
void BM_PerFamilyBook_Rukama(benchmark::State& state) { gridBook(state, true); }

void BM_AllRowsBook_Xlsxwriter(benchmark::State& state) {
    filledOffice(int(state.range(0)));
    const long long n = fillDetail();
    bench::Cells head;
    QString sheet;
    {
        auto* g = openGrid(n);
        const QString why = compareAllRows(g, n, &head, &sheet);
        forms::unloadAll();
        if (bench::differs(state, QStringLiteral("the all-rows workbook and libxlsxwriter's"), why)) return;
        // Closing emptied the detail rows: filled again for the bare side.
        fillDetail();
    }
    const QString out = QDir::current().filePath(QStringLiteral("bare.xlsx"));
    bench::Connection c(prnPath());
    bench::BareRegisterExport bare(c.h, QStringLiteral("Template Penduduk"),
                                   bench::positionNames(sys::mapPath(QString::fromUtf8(dbfile::Setting))),
                                   QString::fromLatin1(kGridOrder), true, true);
    for (auto _ : state)
        if (bare.run(head, sheet, out, QDir::currentPath()) != n) state.SkipWithError("rows differ");
    QFile::remove(out);
    state.counters["rows"] = double(n);
}

// ---- the per-family workbook beside libxlsxwriter

// "1.234.567"; nothing for 0, as the "#,#" pattern of the office's workbooks writes it.
std::string groupedNumber(long long n) {
    if (n == 0) return {};
    const std::string digits = std::to_string(n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

// The family blocks written by libxlsxwriter (constant memory) from the detail rows read bare in
// the grid's order, under our title rows (rows 1-6, read back once): for each card a blank row and
// a head row (number, head's name, address), then a bordered row per member; the totals three
// rows below the last block. The bench has no main window, so the hamlet's term is empty on both
// sides.
struct BareFamilyBook {
    explicit BareFamilyBook(const QString& prn) : c(prn), rows(c.h, (std::string("SELECT * FROM \"Template Penduduk\" ORDER BY ") + kGridOrder).c_str()) {}
    long long run(const bench::Cells& head, const QString& sheetName, const QStringList& positions, const QString& path,
                  const QString& tmpdir) {
        const QByteArray tmp = QFile::encodeName(tmpdir), file = QFile::encodeName(path);
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = const_cast<char*>(tmp.constData());
        lxw_workbook* book = workbook_new_opt(file.constData(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName.toUtf8().constData());
        lxw_format* bordered = workbook_add_format(book);
        format_set_border(bordered, LXW_BORDER_THIN);
        lxw_format* open = workbook_add_format(book);
        format_set_left(open, LXW_BORDER_THIN);
        format_set_top(open, LXW_BORDER_THIN);
        format_set_bottom(open, LXW_BORDER_THIN);
        lxw_format* middle = workbook_add_format(book);
        format_set_top(middle, LXW_BORDER_THIN);
        format_set_bottom(middle, LXW_BORDER_THIN);
        lxw_format* close = workbook_add_format(book);
        format_set_right(close, LXW_BORDER_THIN);
        format_set_top(close, LXW_BORDER_THIN);
        format_set_bottom(close, LXW_BORDER_THIN);
        std::vector<lxw_format*> headLook = {open, middle, close, open, close, open};
        headLook.resize(15, middle);
        headLook.push_back(close);
        for (size_t r = 0; r < head.size(); ++r)
            for (size_t col = 0; col < head[r].size(); ++col)
                if (head[r][col].isValid())
                    worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(col), head[r][col].toString().toUtf8().constData(), nullptr);
        std::vector<std::string> names;
        for (const QString& p : positions) names.push_back(p.toStdString());
        const auto text = [this](int field) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(rows.st(), field));
            return std::string(t ? t : "");
        };
        namespace P = Penduduk;
        int row = 6;   // 1-based: the last row written
        long long member = 1, blocks = 0, men = 0, women = 0, others = 0;
        std::string previous;
        bool firstCard = true;
        while (rows.next()) {
            if (firstCard || text(P::NoKK) != previous) {
                firstCard = false;
                row += 2;
                previous = text(P::NoKK);
                const std::string address = " " + text(P::Dukuh) + " RT" + text(P::RT) + " RW" + text(P::RW) + " Desa " +
                                            text(P::Desa) + " Kec." + text(P::Kecamatan) + " Kab." + text(P::Kabupaten) +
                                            " " + text(P::Propinsi) + " Kode Pos " + text(P::KodePOS);
                const std::string cells[16] = {previous, "", "", text(P::Nama), "", address};
                for (int col = 0; col < 16; ++col)
                    if (!cells[col].empty()) worksheet_write_string(sheet, lxw_row_t(row - 1), lxw_col_t(col), cells[col].c_str(), headLook[size_t(col)]);
                    else worksheet_write_blank(sheet, lxw_row_t(row - 1), lxw_col_t(col), headLook[size_t(col)]);
                ++blocks;
            }
            ++row;
            std::string born;
            int y = 0, m = 0, d = 0;
            const std::string stored = text(P::TanggalLahir);
            if (std::sscanf(stored.c_str(), "%4d-%2d-%2d", &y, &m, &d) == 3 && QDate(y, m, d).isValid()) {
                char b[16];
                std::snprintf(b, sizeof b, "%02d/%02d/%04d", d, m, y);
                born = b;
            }
            std::string place;
            if (sqlite3_column_type(rows.st(), P::PosisiDalamKK) != SQLITE_NULL) {
                char* end = nullptr;
                const std::string v = text(P::PosisiDalamKK);
                const double p = std::strtod(v.c_str(), &end);
                if (end != v.c_str() && p >= 0 && p < double(names.size()) && p == double((long long)p))
                    place = names[size_t(p)];
            }
            const std::string sex = text(P::JenisKelamin);
            const std::string cells[16] = {groupedNumber(member), text(P::NoInduk), text(P::KTP), text(P::Nama), sex,
                                           text(P::TempatLahir), born, text(P::Kewargaan), text(P::Agama),
                                           text(P::Status), text(P::Pendidikan), text(P::Pekerjaan),
                                           text(P::NamaBapak), text(P::NamaIbu), place, text(P::GolDarah)};
            for (int col = 0; col < 16; ++col)
                worksheet_write_string(sheet, lxw_row_t(row - 1), lxw_col_t(col), cells[col].c_str(), bordered);
            const char first = sex.empty() ? 0 : char(std::toupper(static_cast<unsigned char>(sex[0])));
            if (first == 'L') ++men;
            else if (first == 'P') ++women;
            else ++others;
            ++member;
        }
        rows.reset();
        int r = row + 3;
        const auto line = [&](const char* a, const char* c, long long n) {
            if (*a) worksheet_write_string(sheet, lxw_row_t(r - 1), 0, a, nullptr);
            if (*c) worksheet_write_string(sheet, lxw_row_t(r - 1), 2, c, nullptr);
            if (n != 0) worksheet_write_string(sheet, lxw_row_t(r - 1), 3, groupedNumber(n).c_str(), nullptr);
            ++r;
        };
        line("JUMLAH KK", "", blocks);
        line("PENDUDUK", "Laki - Laki", men);
        line("", "Perempuan", women);
        line("", "Lainnya", others);
        line("", "JUMLAH", men + women + others);
        if (workbook_close(book) != LXW_NO_ERROR) return -1;
        return member - 1;
    }
    bench::Connection c;
    Statement rows;
};

QString compareFamilyBook(frm_laporan* g, bench::Cells* head, QString* sheetName) {
    g->Command3_Click();
    const QString ours = g->lastWorkbook();
    office::SpreadsheetReader reader;
    if (!reader.open(ours)) return QStringLiteral("our workbook cannot be read");
    *sheetName = reader.sheetNames().value(0);
    const bench::Cells ourCells = bench::sheetCells(ours);
    QFile::remove(ours);
    if (ourCells.size() < 6) return QStringLiteral("%1 rows in our workbook").arg(ourCells.size());
    head->assign(ourCells.begin(), ourCells.begin() + 6);
    const QString barePath = QDir::current().filePath(QStringLiteral("bare-family.xlsx"));
    BareFamilyBook bare(prnPath());
    bare.run(*head, *sheetName, bench::positionNames(sys::mapPath(QString::fromUtf8(dbfile::Setting))), barePath,
             QDir::currentPath());
    const QString why = bench::compareCells(ourCells, bench::sheetCells(barePath));
    QFile::remove(barePath);
    return why;
}

void BM_PerFamilyBook_Xlsxwriter(benchmark::State& state) {
    filledOffice(int(state.range(0)));
    const long long n = fillDetail();
    bench::Cells head;
    QString sheet;
    {
        auto* g = openGrid(n);
        const QString why = compareFamilyBook(g, &head, &sheet);
        forms::unloadAll();
        if (bench::differs(state, QStringLiteral("the per-family workbook and libxlsxwriter's"), why)) return;
        fillDetail();
    }
    const QString out = QDir::current().filePath(QStringLiteral("bare-family.xlsx"));
    const QStringList positions = bench::positionNames(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
    BareFamilyBook bare(prnPath());
    for (auto _ : state)
        if (bare.run(head, sheet, positions, out, QDir::currentPath()) != n) state.SkipWithError("rows differ");
    QFile::remove(out);
    state.counters["rows"] = double(n);
}

}  // namespace

#define GRID_SIZES(fn) BENCHMARK(fn)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMillisecond)->Iterations(2)
GRID_SIZES(BM_GridOpen_Rukama);
GRID_SIZES(BM_GridOpen_QTable);
GRID_SIZES(BM_AllRowsBook_Rukama);
GRID_SIZES(BM_PerFamilyBook_Rukama);
GRID_SIZES(BM_AllRowsBook_Xlsxwriter);
GRID_SIZES(BM_PerFamilyBook_Xlsxwriter);
