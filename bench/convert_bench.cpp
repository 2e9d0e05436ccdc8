// The spreadsheet converter: a workbook of 10,000 residents (all 41 columns) added to a register of
// 100,000, beside bare SQLite statements doing the same checks and inserts (compare "_Rukama"
// with "_Sqlite"):
//   ConvertImport  every row judged (widths, identity numbers, duplicates in the sheet), then in
//                  one transaction each register number and NIK looked for in the register, the
//                  dead, the departed and the deleted, and the row inserted
//   ConvertRead    the workbook's sheet read whole, as the import reads it before judging (no
//                  bare side: SQLite reads no workbook)
// Each iteration starts from a fresh copy of the register (not timed); both sides are run once
// first and must leave the same count.
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"
#include "tools/convert/Konversi.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using bench::Statement;
namespace P = Penduduk;

constexpr int kRegister = 100000;
constexpr int kImport = 10000;

struct Files {
    QString register_;   // pristine copy of the register
    QString target;      // what an iteration works on
    QString workbook;
    convert::SheetData sheet;   // the workbook read once
};

QString pendCol(int f) { return db::quotedName(layouts::penduduk().fields[f].name); }

// A workbook of kImport residents after the register's numbers, every column filled.
void writeWorkbook(const QString& path) {
    office::Workbook book;
    office::Sheet* s = book.addSheet(QStringLiteral("Penduduk"));
    for (const convert::Column& c : convert::columns()) s->setText(1, c.column, QString::fromUtf8(c.label));
    const char* const hamlets[] = {"KRAJAN", "SIDOMULYO", "KARANGANYAR", "TEGALSARI"};
    for (int i = 1; i <= kImport; ++i) {
        const int r = i + 1;
        s->setText(r, 1, QStringLiteral("%1").arg(kRegister + i, 6, 10, QLatin1Char('0')));
        s->setText(r, 2, QStringLiteral("99%1").arg(i, 14, 10, QLatin1Char('0')));
        s->setText(r, 3, QStringLiteral("98%1").arg((i + 3) / 4, 14, 10, QLatin1Char('0')));
        s->setNumber(r, 4, (i - 1) % 4 + 1);
        s->setText(r, 5, QStringLiteral("WARGA BARU %1").arg(i));
        s->setText(r, 8, QStringLiteral("CILACAP"));
        s->setDate(r, 9, QDate(1950, 1, 1).addDays(i * 2));
        s->setText(r, 10, i % 2 ? QStringLiteral("L") : QStringLiteral("P"));
        s->setText(r, 11, QStringLiteral("O"));
        s->setText(r, 12, QStringLiteral("AKTE"));
        s->setText(r, 13, QStringLiteral("ISLAM"));
        s->setText(r, 14, QStringLiteral("KAWIN"));
        s->setText(r, 16, QStringLiteral("JL. MELATI %1").arg(i % 90));
        s->setText(r, 17, QStringLiteral("%1").arg(i % 12 + 1, 3, 10, QLatin1Char('0')));
        s->setText(r, 18, QStringLiteral("%1").arg(i % 4 + 1, 3, 10, QLatin1Char('0')));
        s->setText(r, 19, QString::fromLatin1(hamlets[i % 4]));
        for (int c = 20; c <= 23; ++c) s->setText(r, c, QStringLiteral("WILAYAH %1").arg(c));
        s->setText(r, 24, QStringLiteral("53262"));
        s->setText(r, 25, QStringLiteral("SLTA/SEDERAJAT"));
        s->setText(r, 27, QStringLiteral("PETANI"));
        s->setText(r, 29, QStringLiteral("WNI"));
        s->setText(r, 30, QStringLiteral("JAWA"));
        s->setText(r, 31, QStringLiteral("-"));
        s->setText(r, 32, QStringLiteral("BAPAK %1").arg(i));
        s->setText(r, 33, QStringLiteral("97%1").arg(i, 14, 10, QLatin1Char('0')));
        s->setText(r, 34, QStringLiteral("IBU %1").arg(i));
        s->setText(r, 35, QStringLiteral("96%1").arg(i, 14, 10, QLatin1Char('0')));
        s->setNumber(r, 36, (i - 1) % 4);
        s->setText(r, 37, QStringLiteral("foto"));
        s->setText(r, 38, QStringLiteral("F%1").arg(i));
        s->setText(r, 39, QStringLiteral("T%1").arg(i));
        s->setDate(r, 40, QDate(2010, 1, 1).addDays(i % 3000));
        s->setText(r, 41, QStringLiteral("%1").arg(i % 5 + 1));
    }
    if (!book.saveAs(path)) throw std::runtime_error("cannot write the workbook");
}

const Files& files() {
    static Files f;
    if (!f.register_.isEmpty()) return f;
    static QTemporaryDir side;
    const QString folder = bench::officeFolder(kRegister);
    const QDir dir(side.path());
    f.register_ = dir.filePath(QStringLiteral("penduduk.mdb"));
    f.target = dir.filePath(QStringLiteral("target.mdb"));
    f.workbook = dir.filePath(QStringLiteral("warga.xlsx"));
    QFile::copy(QDir(folder).filePath(QStringLiteral("penduduk.mdb")), f.register_);
    writeWorkbook(f.workbook);
    f.sheet = convert::readSheet(f.workbook, QStringLiteral("Penduduk"));
    if (!f.sheet.error.isEmpty() || int(f.sheet.rows.size()) != kImport + 1)
        throw std::runtime_error("the workbook reads back otherwise");
    return f;
}

void fresh() {
    const Files& f = files();
    QFile::remove(f.target);
    if (!QFile::copy(f.register_, f.target)) throw std::runtime_error("cannot copy");
}

// Ours: the import of the mapping form, on the sheet read already.
long long oursOnce(benchmark::State* state) {
    const Files& f = files();
    fresh();
    auto target = db::Database::open(f.target);
    if (state) state->ResumeTiming();
    const convert::Outcome o = convert::importRows(*target, f.sheet, 6);
    if (state) state->PauseTiming();
    if (!o.failure.isEmpty() || o.added != kImport) {
        if (state) state->SkipWithError("rows refused or failed");
        else std::fprintf(stderr, "import: %s\n", qPrintable(convert::report(o, 5)));
    }
    return target->count(QString::fromLatin1(P::Table));
}

// Bare: the same look-ups per row and one prepared insert of the 37 columns' fields, in one
// transaction, from the values as the sheet holds them.
long long bareOnce(benchmark::State* state) {
    const Files& f = files();
    fresh();
    sqlite3* h = bench::openBare(f.target);
    const std::string ni = pendCol(P::NoInduk).toStdString(), nik = pendCol(P::KTP).toStdString();
    std::vector<int> fields{P::KodeRekam};
    for (const convert::Column& c : convert::columns()) fields.push_back(c.field);
    QStringList cols, marks;
    for (int field : fields) {
        cols << pendCol(field);
        marks << QStringLiteral("?");
    }
    long long rows = 0;
    {
        std::vector<std::unique_ptr<Statement>> numberIn, nikIn;
        for (const char* t : {P::Table, Meninggal::Table, Pindah::Table, DataYangDihapus::Table}) {
            const std::string table = std::string("main.\"") + t + "\"";
            numberIn.push_back(std::make_unique<Statement>(
                h, ("SELECT " + ni + " FROM " + table + " WHERE CAST(trim(" + ni + ") AS INTEGER) = ?1").c_str()));
            nikIn.push_back(std::make_unique<Statement>(
                h, ("SELECT 1 FROM " + table + " WHERE " + nik + " = ?1 COLLATE NOCASE AND " + nik + " = ?1 LIMIT 1").c_str()));
        }
        Statement insert(h, QStringLiteral("INSERT INTO main.\"PENDUDUK\" (%1) VALUES (%2)")
                                .arg(cols.join(u','), marks.join(u','))
                                .toUtf8()
                                .constData());
        if (state) state->ResumeTiming();
        long long found = 0;
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        bool ok = true;
        for (size_t i = 1; i < f.sheet.rows.size() && ok; ++i) {
            const std::vector<QVariant>& cells = f.sheet.rows[i];
            const QString number = convert::cellText(cells[0]);
            const QByteArray id = convert::cellText(cells[1]).toUtf8();
            for (auto& s : numberIn) {
                sqlite3_bind_int64(s->st(), 1, number.toLongLong());
                while (s->next()) ++found;
                s->reset();
            }
            for (auto& s : nikIn) {
                sqlite3_bind_text(s->st(), 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
                while (s->next()) ++found;
                s->reset();
            }
            sqlite3_stmt* st = insert.st();
            for (size_t k = 0; k < fields.size(); ++k) {
                const int column = k == 0 ? 1 : convert::columns()[k - 1].column;
                const QVariant& v = column <= int(cells.size()) ? cells[size_t(column - 1)] : QVariant();
                const int place = int(k) + 1;
                if (!v.isValid()) sqlite3_bind_null(st, place);
                else if (v.typeId() == QMetaType::QDate) {
                    const QByteArray d = v.toDate().toString(Qt::ISODate).toUtf8();
                    sqlite3_bind_text(st, place, d.constData(), int(d.size()), SQLITE_TRANSIENT);
                } else if (v.typeId() == QMetaType::Double && fields[k] == P::PosisiDalamKK)
                    sqlite3_bind_int64(st, place, (long long)v.toDouble());
                else {
                    const QByteArray t = convert::cellText(v).toUtf8();
                    sqlite3_bind_text(st, place, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                }
            }
            ok = insert.exec();
        }
        sqlite3_exec(h, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
        if (state) state->PauseTiming();
        if (!ok) throw std::runtime_error(insert.error());
        benchmark::DoNotOptimize(found);
        Statement count(h, "SELECT count(*) FROM main.\"PENDUDUK\"");
        count.next();
        rows = count.integer(0);
    }
    sqlite3_close(h);
    return rows;
}

void sameCounts() {
    static bool checked = false;
    if (checked) return;
    const long long ours = oursOnce(nullptr);
    const long long bare = bareOnce(nullptr);
    std::fprintf(stderr, "converter import: ours %lld rows, bare %lld\n", ours, bare);
    if (ours != bare || ours != kRegister + kImport) throw std::runtime_error("the two sides differ");
    checked = true;
}

void run(benchmark::State& state, bool ours) {
    bench::ensureApplication();
    sameCounts();
    for (auto _ : state) {
        state.PauseTiming();
        const long long rows = ours ? oursOnce(&state) : bareOnce(&state);
        if (rows != kRegister + kImport) state.SkipWithError("counts differ");
        state.ResumeTiming();
    }
    state.counters["rows"] = kImport;
}

void BM_ConvertImport_Rukama(benchmark::State& s) { run(s, true); }
void BM_ConvertImport_Sqlite(benchmark::State& s) { run(s, false); }

void BM_ConvertRead_Rukama(benchmark::State& state) {
    bench::ensureApplication();
    const Files& f = files();
    for (auto _ : state) {
        const convert::SheetData d = convert::readSheet(f.workbook, QStringLiteral("Penduduk"));
        if (int(d.rows.size()) != kImport + 1) state.SkipWithError("rows differ");
        benchmark::DoNotOptimize(d.rows.data());
    }
    state.counters["rows"] = kImport;
}

}  // namespace

BENCHMARK(BM_ConvertImport_Rukama)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ConvertImport_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ConvertRead_Rukama)->Unit(benchmark::kMillisecond)->Iterations(3);
