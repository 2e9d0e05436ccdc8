// The whole register as a workbook sheet: 52 columns of every resident streamed into an .xlsx
// (read from the database, written, packed), beside the bare SQLite query that reads the same
// rows (compare "_Rukama" with "_Sqlite" of the same size).
#include "RegisterFixture.h"

#include "common/LayoutsPenduduk.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kColumns = 52;

void BM_RegisterSheet_Rukama(benchmark::State& state) {
    const auto& reg = bench::generatedRegister(int(state.range(0)));
    QTemporaryDir dir;
    long long rows = 0;
    qint64 bytes = 0;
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
}
BENCHMARK(BM_RegisterSheet_Rukama)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RegisterSheet_Sqlite(benchmark::State& state) {
    const auto& reg = bench::generatedRegister(int(state.range(0)));
    sqlite3* h = bench::openBare(reg.path);
    sqlite3_stmt* st = nullptr;
    // The first 52 columns in the order of addition, as the sheet takes them.
    QString sql = QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QString::fromLatin1(Penduduk::Table));
    sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr);
    long long rows = 0, bytes = 0;
    for (auto _ : state) {
        rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < kColumns; ++c) {
                sqlite3_column_text(st, c);
                bytes += sqlite3_column_bytes(st, c);
            }
            ++rows;
        }
        sqlite3_reset(st);
    }
    benchmark::DoNotOptimize(bytes);
    sqlite3_finalize(st);
    sqlite3_close(h);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_RegisterSheet_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
