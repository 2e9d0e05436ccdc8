// The whole register as a workbook sheet: 52 columns of every resident streamed into an .xlsx
// (read from the database, written, packed), beside "_Xlsxwriter": the same rows read bare and
// written by libxlsxwriter in its constant-memory mode (the peer our own streamed writer is held
// against). Both sheets are read back and compared cell by cell (value and kind) before either is
// timed. Compare "_Rukama" with "_Xlsxwriter" of the same size; "peak_MB" is the memory each needed.
#include "BareSqlite.h"
#include "CheckRun.h"
#include "PeakMemory.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/LayoutsPenduduk.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 52;

// Our sheet: the titles in bold with borders, then each resident's first 52 fields as values
// (texts, numbers, dates), read through a cursor.
qint64 registerSheetOurs(const QString& registerPath, const QString& out, long long& rows, QString* error) {
    auto db = db::Database::open(registerPath);
    office::Workbook book;
    office::SheetStream* sheet = book.streamSheet(QStringLiteral("Penduduk"));
    office::CellStyle head;
    head.bold = true;
    head.borders = true;
    QStringList titles;
    const db::TableLayout layout = db->layout(QString::fromLatin1(Penduduk::Table));
    for (int c = 0; c < kColumns; ++c) titles << layout.fields[size_t(c)].name;
    sheet->appendTextRow(titles, book.style(head));
    db::Recordset rs(db, QString::fromLatin1(Penduduk::Table));
    std::vector<QVariant> values(kColumns);
    rows = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        for (int c = 0; c < kColumns; ++c) values[size_t(c)] = rs.field(c);
        sheet->appendRow(values);
        ++rows;
    }
    if (!book.saveAs(out)) {
        *error = book.errorString();
        return -1;
    }
    return QFileInfo(out).size();
}

// The bare sheet: the file opened, its layout read for the titles and the fields' kinds, the
// rows read by one statement in stored order, and libxlsxwriter (constant memory) writing each
// value by its field's kind: a text as a string, a number as a number, a date as a day number
// shown "dd-mm-yyyy" as ours shows it.
qint64 registerSheetBare(const QString& registerPath, const QString& out, const QString& tmpdir, long long& rows,
                         QString* error) {
    bench::Connection c(registerPath);
    std::vector<QString> names;
    std::vector<std::string> types;
    {
        bench::Statement info(c.h, "SELECT name, type FROM pragma_table_info('PENDUDUK') ORDER BY cid");
        while (info.next() && int(names.size()) < kColumns) {
            names.push_back(bench::columnText(info.st(), 0));
            types.push_back(bench::columnText(info.st(), 1).toUpper().toStdString());
        }
    }
    const QByteArray tmp = QFile::encodeName(tmpdir), file = QFile::encodeName(out);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(tmp.constData());
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Penduduk");
    lxw_format* head = workbook_add_format(book);
    format_set_bold(head);
    format_set_border(head, LXW_BORDER_THIN);
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "dd-mm-yyyy");
    for (int col = 0; col < kColumns && col < int(names.size()); ++col)
        worksheet_write_string(sheet, 0, lxw_col_t(col), names[size_t(col)].toUtf8().constData(), head);
    bench::Statement all(c.h, "SELECT * FROM PENDUDUK ORDER BY rowid");
    rows = 0;
    while (all.next()) {
        const lxw_row_t r = lxw_row_t(++rows);
        for (int col = 0; col < kColumns && col < int(types.size()); ++col) {
            const int kind = sqlite3_column_type(all.st(), col);
            if (kind == SQLITE_NULL) continue;
            const std::string& type = types[size_t(col)];
            if (type == "DATE") {
                int y = 0, m = 0, d = 0;
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(all.st(), col));
                if (std::sscanf(t, "%4d-%2d-%2d", &y, &m, &d) == 3 && QDate(y, m, d).isValid()) {
                    lxw_datetime when{y, m, d, 0, 0, 0};
                    worksheet_write_datetime(sheet, r, lxw_col_t(col), &when, date);
                }
            } else if (kind == SQLITE_INTEGER || kind == SQLITE_FLOAT) {
                worksheet_write_number(sheet, r, lxw_col_t(col), sqlite3_column_double(all.st(), col), nullptr);
            } else if (sqlite3_column_bytes(all.st(), col) > 0) {
                worksheet_write_string(sheet, r, lxw_col_t(col),
                                       reinterpret_cast<const char*>(sqlite3_column_text(all.st(), col)), nullptr);
            }
        }
    }
    if (const lxw_error e = workbook_close(book); e != LXW_NO_ERROR) {
        *error = QString::fromUtf8(lxw_strerror(e));
        return -1;
    }
    return QFileInfo(out).size();
}

// Both sheets written once and read back: every cell the same, its kind included.
QString compareSheets(const QString& registerPath) {
    QTemporaryDir dir;
    long long rows = 0;
    QString error;
    const QString ours = dir.filePath(QStringLiteral("ours.xlsx")), theirs = dir.filePath(QStringLiteral("theirs.xlsx"));
    if (registerSheetOurs(registerPath, ours, rows, &error) < 0) return error;
    if (registerSheetBare(registerPath, theirs, dir.path(), rows, &error) < 0) return error;
    return bench::compareCells(bench::sheetCells(ours), bench::sheetCells(theirs));
}

void BM_RegisterSheet_Rukama(benchmark::State& state) {
    const auto& reg = bench::generatedRegister(int(state.range(0)));
    if (bench::differs(state, QStringLiteral("the sheet and libxlsxwriter's"), compareSheets(reg.path))) return;
    QTemporaryDir dir;
    long long rows = 0;
    qint64 bytes = 0;
    QString error;
    const bench::PeakMemory peak;
    for (auto _ : state)
        if ((bytes = registerSheetOurs(reg.path, dir.filePath(QStringLiteral("register.xlsx")), rows, &error)) < 0)
            state.SkipWithError(error.toUtf8().constData());
    state.counters["rows"] = double(rows);
    state.counters["file_MB"] = double(bytes) / 1e6;
    peak.report(state);
}
BENCHMARK(BM_RegisterSheet_Rukama)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMillisecond);

void BM_RegisterSheet_Xlsxwriter(benchmark::State& state) {
    const auto& reg = bench::generatedRegister(int(state.range(0)));
    if (bench::differs(state, QStringLiteral("the sheet and libxlsxwriter's"), compareSheets(reg.path))) return;
    QTemporaryDir dir;
    long long rows = 0;
    qint64 bytes = 0;
    QString error;
    const bench::PeakMemory peak;
    for (auto _ : state)
        if ((bytes = registerSheetBare(reg.path, dir.filePath(QStringLiteral("register.xlsx")), dir.path(), rows, &error)) < 0)
            state.SkipWithError(error.toUtf8().constData());
    state.counters["rows"] = double(rows);
    state.counters["file_MB"] = double(bytes) / 1e6;
    peak.report(state);
}
BENCHMARK(BM_RegisterSheet_Xlsxwriter)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMillisecond);

}  // namespace
