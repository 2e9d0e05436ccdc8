// The whole register as a workbook sheet: 52 columns of every resident streamed into an .xlsx
// (read from the database, written, packed), beside
//   _Sqlite       the bare SQLite query that reads the same rows, and
//   _Xlsxwriter   the same rows, read the same way, written by libxlsxwriter in its
//                 constant-memory mode (the peer our own streamed writer is held against).
// Compare "_Rukama" with the others of the same size; "peak_MB" is the memory each needed.
#include "BareSqlite.h"
#include "PeakMemory.h"
#include "RegisterFixture.h"

#include "common/LayoutsPenduduk.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

namespace {

constexpr int kColumns = 52;

void BM_RegisterSheet_Rukama(benchmark::State& state) {
    const auto& reg = bench::generatedRegister(int(state.range(0)));
    QTemporaryDir dir;
    long long rows = 0;
    qint64 bytes = 0;
    const bench::PeakMemory peak;
    for (auto _ : state) {
        auto db = db::Database::open(reg.path);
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
        const QString out = dir.filePath(QStringLiteral("register.xlsx"));
        if (!book.saveAs(out)) state.SkipWithError(book.errorString().toUtf8().constData());
        bytes = QFileInfo(out).size();
    }
    state.counters["rows"] = double(rows);
    state.counters["file_MB"] = double(bytes) / 1e6;
    peak.report(state);
}
BENCHMARK(BM_RegisterSheet_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RegisterSheet_Sqlite(benchmark::State& state) {
    const auto& reg = bench::generatedRegister(int(state.range(0)));
    // The first 52 columns in the order of addition, as the sheet takes them.
    const QString sql = QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QString::fromLatin1(Penduduk::Table));
    bench::Statement b(reg.path, sql.toUtf8().constData());
    long long rows = 0, bytes = 0;
    for (auto _ : state) rows = b.readAll(0, kColumns - 1, bytes);
    benchmark::DoNotOptimize(bytes);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_RegisterSheet_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RegisterSheet_Xlsxwriter(benchmark::State& state) {
    const auto& reg = bench::generatedRegister(int(state.range(0)));
    QTemporaryDir dir;
    const QByteArray tmp = QFile::encodeName(dir.path());
    long long rows = 0;
    qint64 bytes = 0;
    const bench::PeakMemory peak;
    for (auto _ : state) {
        auto db = db::Database::open(reg.path);
        const QString out = dir.filePath(QStringLiteral("register.xlsx"));
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = const_cast<char*>(tmp.constData());
        lxw_workbook* book = workbook_new_opt(QFile::encodeName(out).constData(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Penduduk");
        lxw_format* head = workbook_add_format(book);
        format_set_bold(head);
        format_set_border(head, LXW_BORDER_THIN);
        lxw_format* date = workbook_add_format(book);
        format_set_num_format(date, "dd/mm/yyyy");
        lxw_format* dateTime = workbook_add_format(book);
        format_set_num_format(dateTime, "dd/mm/yyyy hh:mm:ss");

        const db::TableLayout layout = db->layout(QString::fromLatin1(Penduduk::Table));
        for (int c = 0; c < kColumns; ++c)
            worksheet_write_string(sheet, 0, lxw_col_t(c),
                                   layout.fields[size_t(c)].name.toUtf8().constData(), head);
        db::Recordset rs(db, QString::fromLatin1(Penduduk::Table));
        rows = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const lxw_row_t r = lxw_row_t(rows + 1);
            for (int c = 0; c < kColumns; ++c) {
                const QVariant v = rs.field(c);
                if (v.isNull()) continue;
                switch (v.typeId()) {
                case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Double:
                    worksheet_write_number(sheet, r, lxw_col_t(c), v.toDouble(), nullptr);
                    break;
                case QMetaType::QDate: case QMetaType::QDateTime: {
                    const QDateTime t = v.toDateTime();
                    lxw_datetime when{t.date().year(), t.date().month(), t.date().day(),
                                      t.time().hour(), t.time().minute(), double(t.time().second())};
                    worksheet_write_datetime(sheet, r, lxw_col_t(c), &when,
                                             v.typeId() == QMetaType::QDate ? date : dateTime);
                    break;
                }
                default: {
                    const QString text = v.toString();
                    if (!text.isEmpty())
                        worksheet_write_string(sheet, r, lxw_col_t(c), text.toUtf8().constData(),
                                               nullptr);
                }
                }
            }
            ++rows;
        }
        if (const lxw_error e = workbook_close(book); e != LXW_NO_ERROR)
            state.SkipWithError(lxw_strerror(e));
        bytes = QFileInfo(out).size();
    }
    state.counters["rows"] = double(rows);
    state.counters["file_MB"] = double(bytes) / 1e6;
    peak.report(state);
}
BENCHMARK(BM_RegisterSheet_Xlsxwriter)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
