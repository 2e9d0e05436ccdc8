// The letter log and the travel companions, each beside a peer that does the same work as a
// careful programmer would, checked equal before either is timed (compare "_Rukama" with the
// peer of the same name):
//   LogOpen      frm_log shown and activated over 50,000 log rows: the grid bound, the last
//                row made current; beside "_QTable": the file opened, the rows counted and the
//                last rows the view shows read bare into a plain Qt table of the grid's size
//                and columns, the last one current
//   LogGroup     "Khusus Kelompok Surat Terpilih": one letter group (about 2,200 rows) copied
//                into `showlog` in one transaction, the group view opened on it; beside
//                "_QTable": the same copy by one INSERT ... SELECT and the group's first rows
//                read into a plain table kept open
//   LogExport    "Transfer Excel" after a click on the first row: every row into "Log.xls";
//                beside "_Xlsxwriter": the log read bare and the same cells written
//   Companion    prosesIkut over 100,000 residents: the handed-over resident found by register
//                number, checked against the traveller's card and listed with age and position;
//                beside "_QTable": the same look-up and checks and the row added to a plain table
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "letters/frm_datapergi.h"
#include "numbering/LogViews.h"
#include "platform/db/Database.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <map>
#include <string>

namespace {

using bench::Statement;

const int kLogRows = bench::sized(50000);
constexpr int kGroups = 23;
constexpr int kGroup = 9;   // the group copied

// An office folder (its register of 10,000 residents) whose letter log holds `rows` rows of
// the 23 letter groups over one year, in the order letters are numbered; made once.
QString logFolder(int rows) {
    static std::map<int, QString> made;
    auto it = made.find(rows);
    if (it != made.end()) {
        QDir::setCurrent(it->second);
        return it->second;
    }
    const QString folder = bench::officeFolder(bench::sized(10000));
    auto d = db::Database::open(folder + QStringLiteral("/") + QString::fromUtf8(dbfile::Desalog));
    const QString table = QString::fromUtf8(LogSurat::Table);
    db::Transaction tx(*d);
    d->remove(table, {});
    std::vector<int> counters(kGroups + 1, 0);
    const QDate start(2026, 1, 2);
    for (int i = 0; i < rows; ++i) {
        const int group = 1 + (i * 7) % kGroups;
        std::vector<QVariant> r(LogSurat::FieldCount);
        r[LogSurat::Tanggal] = start.addDays(i * 360 / rows);
        r[LogSurat::Nomor] = QString::number(++counters[size_t(group)]);
        r[LogSurat::Uraian] = QStringLiteral("Surat Keterangan WARGA %1 NIK.32021015080%2")
                                  .arg(i)
                                  .arg(i % 100000, 5, 10, QLatin1Char('0'));
        r[LogSurat::Kelompok] = group;
        r[LogSurat::Jam] = QTime(8, 0).addSecs((i * 37) % 28800);
        d->insert(table, r);
    }
    tx.commit();
    made[rows] = folder;
    return folder;
}

QString logPath() { return QDir::current().filePath(QString::fromUtf8(dbfile::Desalog)); }

struct LogSession {
    explicit LogSession(benchmark::State& state) {
        bench::ensureApplication();
        forms::unloadAll();
        ui::flushDeletedForms();
        logFolder(int(state.range(0)));
        static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance()).clear();
    }
    ~LogSession() {
        forms::unloadAll();
        ui::flushDeletedForms();
    }
    // Fails the benchmark when a message box came (an error the form reported).
    static bool quiet(benchmark::State& state) {
        auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
        if (boxes.boxes.empty()) return true;
        state.SkipWithError(boxes.describe().toStdString().c_str());
        return false;
    }
};

frm_log* openLog() {
    auto* v = forms::get<frm_log>();
    v->show();
    v->activate();
    return v;
}

// ---- opening, beside a plain table filled with the rows the view shows

// What the opened log shows: its grid's visible rows (the last ones), captions, widths and size,
// the rows counted and the current row.
struct LogShown {
    bench::ShownRows rows;
    long long count = 0;
    long long current = -1;
};

LogShown shownByLog() {
    frm_log* v = openLog();
    LogShown s{bench::shownRows(v->DBGrid1), v->DBGrid1->rowCount(), v->DBGrid1->currentRowIndex()};
    v->unload();
    ui::flushDeletedForms();
    return s;
}

// The bare opening: the file opened (as the view opens it), the rows counted and the last
// `shown` of the stored order read as the grid shows them (the date "dd-mm-yyyy", the time of
// day alone, the number and the description).
struct BareLogOpen {
    explicit BareLogOpen(long long shown)
        : file(logPath()), count(file.h, "SELECT count(*) FROM log"),
          last(file.h, ("SELECT \"Tanggal\", \"Jam\", \"Nomor\", \"Uraian\" FROM log ORDER BY rowid DESC LIMIT " +
                        std::to_string(shown))
                           .c_str()) {}
    std::vector<QStringList> read(long long* rows) {
        count.next();
        *rows = count.integer(0);
        count.reset();
        std::vector<QStringList> out;
        while (last.next()) {
            const QString jam = bench::columnText(last.st(), 1);
            out.push_back({bench::gridText(last.st(), 0, int(db::FieldType::Date)),
                           jam.size() >= 19 ? jam.mid(11, 8) : jam, bench::columnText(last.st(), 2),
                           bench::columnText(last.st(), 3)});
        }
        last.reset();
        std::reverse(out.begin(), out.end());
        return out;
    }
    bench::Connection file;
    Statement count, last;
};

// The view and the plain table compared: the same rows counted, the last one current, the same
// texts in the rows shown.
QString compareLogOpen(const LogShown& ours) {
    BareLogOpen bare((long long)ours.rows.rows.size());
    long long n = 0;
    const auto rows = bare.read(&n);
    bench::PlainTable table(ours.rows.captions, ours.rows.widths, ours.rows.size);
    table.open(rows, QString::number(n), int(rows.size()) - 1);
    if (n != ours.count) return QStringLiteral("%1 rows counted against %2").arg(ours.count).arg(n);
    if (ours.current != n - 1) return QStringLiteral("row %1 current, not the last").arg(ours.current);
    if (ours.rows.first + (long long)ours.rows.rows.size() != n)
        return QStringLiteral("the view shows rows %1 and on, not the last ones").arg(ours.rows.first);
    return bench::compareRows(ours.rows.rows, table.cells());
}

void BM_LogOpen_Rukama(benchmark::State& state) {
    LogSession s(state);
    if (bench::differs(state, QStringLiteral("the view and the plain table"), compareLogOpen(shownByLog()))) return;
    for (auto _ : state) {
        frm_log* v = openLog();
        benchmark::DoNotOptimize(v->DBGrid1->rowCount());
        state.PauseTiming();
        v->unload();
        ui::flushDeletedForms();
        state.ResumeTiming();
    }
    LogSession::quiet(state);
}

void BM_LogOpen_QTable(benchmark::State& state) {
    LogSession s(state);
    const LogShown ours = shownByLog();
    if (bench::differs(state, QStringLiteral("the view and the plain table"), compareLogOpen(ours))) return;
    for (auto _ : state) {
        bench::PlainTable table(ours.rows.captions, ours.rows.widths, ours.rows.size);
        auto bare = std::make_unique<BareLogOpen>((long long)ours.rows.rows.size());
        long long n = 0;
        const auto rows = bare->read(&n);
        table.open(rows, QString::number(n), int(rows.size()) - 1);
        state.PauseTiming();
        table.close();
        bare.reset();   // closed with the window, as the view closes its file
        state.ResumeTiming();
    }
}

// ---- the group copy

// Every field of every row of `showlog`, in stored order, with its kind.
std::vector<QString> showlogRows() {
    bench::Connection c(logPath());
    return bench::storedRows(c.h, "SELECT * FROM showlog ORDER BY rowid");
}

// The letter rows read as the log grids show them: the date "dd-mm-yyyy", the time of day
// alone, the number and the description (columns 0-3 of the statement).
std::vector<QStringList> gridRows(Statement& rows) {
    std::vector<QStringList> out;
    while (rows.next()) {
        const QString jam = bench::columnText(rows.st(), 1);
        out.push_back({bench::gridText(rows.st(), 0, int(db::FieldType::Date)), jam.size() >= 19 ? jam.mid(11, 8) : jam,
                       bench::columnText(rows.st(), 2), bench::columnText(rows.st(), 3)});
    }
    rows.reset();
    return out;
}

// The bare group copy, as the view makes it at each click: the file opened, `showlog` emptied
// and the group copied in one transaction, then the first `shown` rows of the copy read as the
// group view shows them (and written into a plain table kept open, as the group view stays
// open between clicks).
struct BareGroup {
    explicit BareGroup(long long shown) : shown(shown) {}
    std::vector<QStringList> run() {
        bench::Connection c(logPath());
        Statement begin(c.h, "BEGIN IMMEDIATE"), empty(c.h, "DELETE FROM showlog"),
            copy(c.h, "INSERT INTO showlog SELECT * FROM log WHERE \"Kelompok\" = ?1 ORDER BY rowid"),
            commit(c.h, "COMMIT"),
            first(c.h, ("SELECT \"Tanggal\", \"Jam\", \"Nomor\", \"Uraian\" FROM showlog ORDER BY rowid LIMIT " +
                        std::to_string(shown))
                           .c_str());
        begin.exec();
        empty.exec();
        sqlite3_bind_int(copy.st(), 1, kGroup);
        copy.exec();
        commit.exec();
        return gridRows(first);
    }
    long long shown;
};

// The log view with the group's row clicked: the label shows the group, the button is on.
long long groupRow(frm_log* v) {
    for (long long i = 0; i < v->DBGrid1->rowCount(); ++i)
        if (db::asInteger(v->DBGrid1->row(i)[LogSurat::Kelompok]) == kGroup) return i;
    return -1;
}

void clickGroup(frm_log* v, long long row) {
    v->DBGrid1->setCurrentRowIndex(row);
    v->DBGrid1_Click();
    v->Timer1_Timer();
}

// What the group view shows after a copy: its visible rows (the first ones) and its size.
struct GroupShown {
    bench::ShownRows rows;
    std::vector<QString> stored;   // showlog
};

// Ours once, then the bare copy: the same rows in `showlog`, field by field, and the same rows
// shown; *ours gets what the group view showed.
QString compareGroup(frm_log* v, long long row, GroupShown* ours) {
    clickGroup(v, row);
    v->Command5_Click();
    auto* group = forms::find<frm_logkusus>();
    if (!group) return QStringLiteral("no group view");
    ours->rows = bench::shownRows(group->DBGrid1);
    ours->stored = showlogRows();
    if (ours->rows.first != 0) return QStringLiteral("the group view shows rows %1 and on").arg(ours->rows.first);
    BareGroup bare((long long)ours->rows.rows.size());
    const auto shown = bare.run();
    const QString diff = bench::compareStored(ours->stored, showlogRows());
    if (!diff.isEmpty()) return QStringLiteral("showlog: ") + diff;
    return bench::compareRows(ours->rows.rows, shown);
}

void BM_LogGroup_Rukama(benchmark::State& state) {
    LogSession s(state);
    frm_log* v = openLog();
    const long long row = groupRow(v);
    GroupShown ours;
    if (bench::differs(state, QStringLiteral("the group copy and the bare copy"), compareGroup(v, row, &ours))) return;
    for (auto _ : state) {
        state.PauseTiming();
        clickGroup(v, row);
        state.ResumeTiming();
        v->Command5_Click();
    }
    LogSession::quiet(state);
}

void BM_LogGroup_QTable(benchmark::State& state) {
    LogSession s(state);
    GroupShown ours;
    {
        frm_log* v = openLog();
        const QString diff = compareGroup(v, groupRow(v), &ours);
        forms::unloadAll();
        ui::flushDeletedForms();
        if (bench::differs(state, QStringLiteral("the group copy and the bare copy"), diff)) return;
    }
    BareGroup bare((long long)ours.rows.rows.size());
    bench::TableFloor floor(ours.rows.captions, ours.rows.widths, ours.rows.size);
    for (auto _ : state) floor.fill(bare.run());
}

// ---- the export

// The workbook "Transfer Excel" wrote, as the launcher was handed it.
QString exportedWorkbook(frm_log* v) {
    auto& launcher = static_cast<sys::RecordingLauncher&>(sys::Launcher::instance());
    launcher.starts.clear();
    v->Command1_Click();
    return launcher.starts.empty() ? QString() : launcher.starts.back().target;
}

// The bare export: the file opened, the log read by one statement in stored order, and the
// same text cells written by libxlsxwriter in its constant-memory mode: the rows above the data
// as our workbook holds them, then from row 5 column A the date "dd mmm yyyy", two blanks and
// the time of day, B the number, C the description. The rows written.
long long bareExport(const bench::Cells& head, const QString& path, const QString& tmpdir) {
    static const std::vector<std::string> months = [] {
        std::vector<std::string> m;
        for (int i = 1; i <= 12; ++i) m.push_back(text::shortMonthName(i).toStdString());
        return m;
    }();
    bench::Connection c(logPath());
    Statement all(c.h, "SELECT \"Tanggal\", \"Jam\", \"Nomor\", \"Uraian\" FROM log ORDER BY rowid");
    const QByteArray tmp = QFile::encodeName(tmpdir), file = QFile::encodeName(path);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(tmp.constData());
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Log");
    for (size_t r = 0; r < head.size(); ++r)
        for (size_t col = 0; col < head[r].size(); ++col)
            if (head[r][col].isValid())
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(col), head[r][col].toString().toUtf8().constData(), nullptr);
    const auto text = [&](int col) {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(all.st(), col));
        return std::string(t ? t : "");
    };
    lxw_row_t r = 4;
    long long n = 0;
    std::string a;
    while (all.next()) {
        const std::string date = text(0), time = text(1), nomor = text(2), uraian = text(3);
        a.clear();
        if (date.size() >= 10 && date[4] == '-' && date[7] == '-') {
            const int month = std::atoi(date.substr(5, 2).c_str());
            a = date.substr(8, 2) + ' ' + (month >= 1 && month <= 12 ? months[size_t(month - 1)] : std::string()) + ' ' +
                date.substr(0, 4);
        } else {
            a = date;
        }
        a += "  ";
        a += time.size() >= 19 ? time.substr(11, 8) : time;
        worksheet_write_string(sheet, r, 0, a.c_str(), nullptr);
        if (!nomor.empty()) worksheet_write_string(sheet, r, 1, nomor.c_str(), nullptr);
        if (!uraian.empty()) worksheet_write_string(sheet, r, 2, uraian.c_str(), nullptr);
        ++r;
        ++n;
    }
    return workbook_close(book) == LXW_NO_ERROR ? n : -1;
}

// Our workbook and the bare one, each written once and read back: every cell the same. `head`
// gets our rows above the data.
QString compareExport(frm_log* v, const QString& barePath, const QString& tmp, bench::Cells* head) {
    v->DBGrid1->setCurrentRowIndex(0);   // a click on the first row: the whole log
    v->DBGrid1_Click();
    const QString ours = exportedWorkbook(v);
    if (ours.isEmpty()) return QStringLiteral("no workbook");
    const bench::Cells cells = bench::sheetCells(ours, QStringLiteral("Log"));
    if (cells.size() < 5) return QStringLiteral("our workbook has %1 rows").arg(cells.size());
    head->assign(cells.begin(), cells.begin() + 4);
    if (bareExport(*head, barePath, tmp) != kLogRows) return QStringLiteral("the bare export failed");
    return bench::compareCells(cells, bench::sheetCells(barePath, QStringLiteral("Log")));
}

void BM_LogExport_Rukama(benchmark::State& state) {
    LogSession s(state);
    frm_log* v = openLog();
    {
        QTemporaryDir dir;
        bench::Cells head;
        if (bench::differs(state, QStringLiteral("the workbook and the bare one"),
                           compareExport(v, dir.filePath(QStringLiteral("bare.xlsx")), dir.path(), &head)))
            return;
    }
    for (auto _ : state) {
        if (exportedWorkbook(v).isEmpty()) state.SkipWithError("no workbook");
    }
    LogSession::quiet(state);
}

void BM_LogExport_Xlsxwriter(benchmark::State& state) {
    LogSession s(state);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bare.xlsx"));
    bench::Cells head;
    {
        frm_log* v = openLog();
        const QString diff = compareExport(v, path, dir.path(), &head);
        forms::unloadAll();
        ui::flushDeletedForms();
        if (bench::differs(state, QStringLiteral("the workbook and the bare one"), diff)) return;
    }
    for (auto _ : state)
        if (bareExport(head, path, dir.path()) != kLogRows) state.SkipWithError("rows differ");
}

// ---- companions of the travel certificate

// The sample residents that have a family card: register number and card.
struct Candidate {
    QString induk, card;
};

std::vector<Candidate> candidates(const bench::Register& r) {
    Statement find(QDir::current().filePath(QStringLiteral("penduduk.mdb")),
                   "SELECT \"No.KK\" FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE AND \"No.Induk\" = ?1");
    std::vector<Candidate> out;
    for (const QString& induk : r.induk) {
        find.bindText(1, induk);
        if (find.next() && !bench::columnText(find.st(), 0).isEmpty()) out.push_back({induk, bench::columnText(find.st(), 0)});
        find.reset();
    }
    return out;
}

// The companion grid's columns: the field each shows, its caption and width; its size; and
// the cells and count label after a hand-over.
struct CompanionShown {
    std::vector<int> fields;
    QStringList captions;
    std::vector<int> widths;
    QSize size;
    QStringList cells;
    QString label;
};

// The bare companion step on the connection the dialog keeps open, with the position names
// it read at the first hand-over: the resident read whole by register number (its case-blind
// index narrowing, the exact comparison deciding, as the register's finds), the step's checks
// (a family card, the traveller's card, not the traveller, not listed yet), then the row added
// to a plain table of the grid's columns, its cells as the grid shows them ("a" and the number
// in field 0, the register's fields 1-10 and 13-30, the age "N Th" in 12, the position's name
// in 47, the others empty), made current, and the count written into the label.
struct BareCompanion {
    BareCompanion(const QString& folder, const CompanionShown& grid)
        : c(QDir(folder).filePath(QStringLiteral("penduduk.mdb"))),
          find(c.h, "SELECT * FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE AND \"No.Induk\" = ?1 ORDER BY rowid"),
          fields(grid.fields), window(std::make_unique<QWidget>()) {
        Statement all(QDir(folder).filePath(QString::fromUtf8(dbfile::Setting)),
                      (std::string("SELECT * FROM \"") + lookup::PosisiDalamKeluarga::Table + "\" ORDER BY rowid").c_str());
        while (all.next()) positions << bench::columnText(all.st(), lookup::PosisiDalamKeluarga::Nama);
        auto* layout = new QVBoxLayout(window.get());
        label = new QLabel(window.get());
        layout->addWidget(label);
        table = new QTableWidget(0, int(grid.captions.size()), window.get());
        table->setHorizontalHeaderLabels(grid.captions);
        for (size_t i = 0; i < grid.widths.size(); ++i) table->setColumnWidth(int(i), grid.widths[i]);
        layout->addWidget(table);
        window->resize(grid.size);
        window->show();
    }
    // The texts of the row added; empty when the step refused the resident.
    QStringList run(const QString& induk, const QString& card, const QString& traveller) {
        QStringList added;
        find.bindText(1, induk);
        while (find.next()) {
            sqlite3_stmt* st = find.st();
            const QString kk = bench::columnText(st, Penduduk::NoKK), number = bench::columnText(st, Penduduk::NoInduk);
            if (kk.isEmpty() || kk != card || number == traveller || listed.contains(number)) continue;
            std::vector<QString> cells(48);
            cells[0] = QStringLiteral("a") + number;
            for (int f = 1; f <= 30; ++f)
                if (f != 11 && f != 12) cells[size_t(f)] = bench::gridText(st, f, int(layouts::penduduk().fields[size_t(f)].type));
            const QString born = bench::columnText(st, Penduduk::TanggalLahir);
            const int year = born.size() >= 10 && born[4] == u'-' ? born.left(4).toInt() : 0;
            cells[Penduduk::TanggalLahir] = bench::gridText(st, Penduduk::TanggalLahir, int(db::FieldType::Date));
            cells[12] = (year > 0 ? QString::number(sys::today().year() - year) : QString()) + QStringLiteral(" Th");
            if (sqlite3_column_type(st, Penduduk::PosisiDalamKK) != SQLITE_NULL) {
                const double k = sqlite3_column_double(st, Penduduk::PosisiDalamKK);
                if (k >= 0 && k == double(qint64(k)) && k < positions.size()) cells[47] = positions.at(int(k));
            }
            const int at = table->rowCount();
            table->insertRow(at);
            added.clear();
            for (size_t col = 0; col < fields.size(); ++col) {
                added << cells[size_t(fields[col])];
                table->setItem(at, int(col), new QTableWidgetItem(added.back()));
            }
            table->setCurrentCell(at, 0);
            listed << number;
        }
        find.reset();
        label->setText(QString::number(table->rowCount()) + QStringLiteral(" Orang"));
        return added;
    }
    // The companion taken out again, as the grid's row is deleted.
    void removeLast() {
        if (table->rowCount() > 0) table->removeRow(table->rowCount() - 1);
        if (!listed.isEmpty()) listed.removeLast();
    }
    bench::Connection c;
    Statement find;
    std::vector<int> fields;
    QStringList positions, listed;
    std::unique_ptr<QWidget> window;
    QLabel* label = nullptr;
    QTableWidget* table = nullptr;
};

struct CompanionSession {
    explicit CompanionSession(benchmark::State& state) : r(bench::generatedRegister(int(state.range(0)))) {
        bench::ensureApplication();
        forms::unloadAll();
        ui::flushDeletedForms();
        folder = bench::officeFolder(r.rows);
        static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance()).clear();
        people = candidates(r);
    }
    ~CompanionSession() {
        forms::unloadAll();
        ui::flushDeletedForms();
    }
    const bench::Register& r;
    QString folder;
    std::vector<Candidate> people;
};

frm_datapergi* companionDialog() {
    auto* d = forms::get<frm_datapergi>();
    d->show();
    return d;
}

void handOver(frm_datapergi* d, const Candidate& c) {
    d->dt_pendudukTag = c.card;
    d->dt_tempTag = c.induk;
    d->prosesIkut();
}

// What the dialog's grid shows of its one companion.
CompanionShown shownCompanion(frm_datapergi* d) {
    CompanionShown s;
    const auto* m = d->DBGrid1->model();
    for (int col = 0; col < m->columnCount(); ++col) {
        s.captions << m->headerData(col, Qt::Horizontal).toString();
        s.widths.push_back(d->DBGrid1->columnWidth(col));
        s.cells << d->DBGrid1->cellText(0, col);
    }
    s.size = d->DBGrid1->size();
    s.label = d->Label4->text();
    return s;
}

// The fields of the companion grid's columns, by caption, as the dialog binds them.
std::vector<int> companionFields() {
    return {4, 1, 2, 6, 5, 7, 8, 9, 12, 10, 47, 11, 13, 14, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28, 30, 29, 37, 40, 44};
}

// Every sample once on both sides: the same cells in the row added and the same count.
QString compareCompanion(frm_datapergi* d, const CompanionSession& s, CompanionShown* grid) {
    for (const Candidate& c : s.people) {
        handOver(d, c);
        *grid = shownCompanion(d);
        grid->fields = companionFields();
        if (grid->captions.size() != int(grid->fields.size())) return QStringLiteral("the grid has other columns");
        BareCompanion bare(s.folder, *grid);
        const QStringList theirs = bare.run(c.induk, c.card, QString());
        if (d->companionCount() != 1 || theirs != grid->cells || bare.label->text() != grid->label)
            return QStringLiteral("%1: %2 (%3) against %4 (%5)")
                .arg(c.induk, grid->cells.join(u'|'), grid->label, theirs.join(u'|'), bare.label->text());
        d->DBGrid1->setCurrentRowIndex(0);
        d->DBGrid1->deleteCurrentRow();
    }
    return s.people.empty() ? QStringLiteral("no resident with a family card") : QString();
}

void BM_Companion_Rukama(benchmark::State& state) {
    CompanionSession s(state);
    frm_datapergi* d = companionDialog();
    CompanionShown grid;
    if (bench::differs(state, QStringLiteral("the companion and the plain table"), compareCompanion(d, s, &grid))) return;
    size_t i = 0;
    for (auto _ : state) {
        handOver(d, s.people[i++ % s.people.size()]);
        state.PauseTiming();
        if (d->companionCount() != 1) state.SkipWithError("not listed");
        d->DBGrid1->setCurrentRowIndex(0);
        d->DBGrid1->deleteCurrentRow();
        state.ResumeTiming();
    }
    LogSession::quiet(state);
}

void BM_Companion_QTable(benchmark::State& state) {
    CompanionSession s(state);
    CompanionShown grid;
    {
        const QString diff = compareCompanion(companionDialog(), s, &grid);
        forms::unloadAll();
        ui::flushDeletedForms();
        if (bench::differs(state, QStringLiteral("the companion and the plain table"), diff)) return;
    }
    BareCompanion bare(s.folder, grid);
    size_t i = 0;
    for (auto _ : state) {
        const Candidate& c = s.people[i++ % s.people.size()];
        if (bare.run(c.induk, c.card, QString()).isEmpty()) state.SkipWithError("not listed");
        state.PauseTiming();
        bare.removeLast();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_LogOpen_Rukama)->Arg(kLogRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogOpen_QTable)->Arg(kLogRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogGroup_Rukama)->Arg(kLogRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogGroup_QTable)->Arg(kLogRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogExport_Rukama)->Arg(kLogRows)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogExport_Xlsxwriter)->Arg(kLogRows)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Companion_Rukama)->Arg(bench::sized(100000))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Companion_QTable)->Arg(bench::sized(100000))->Unit(benchmark::kMicrosecond);
