// The whole register as a workbook sheet: 52 columns of every resident streamed into an .xlsx
// (read from the database, written, packed), beside the bare SQLite query that reads the same
// rows (compare "_Rukama" with "_Sqlite" of the same size).
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/LayoutsPenduduk.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
    // The first 52 columns in the order of addition, as the sheet takes them.
    const QString sql = QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QString::fromLatin1(Penduduk::Table));
    bench::Statement b(reg.path, sql.toUtf8().constData());
    long long rows = 0, bytes = 0;
    for (auto _ : state) rows = b.readAll(0, kColumns - 1, bytes);
    benchmark::DoNotOptimize(bytes);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_RegisterSheet_Sqlite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
