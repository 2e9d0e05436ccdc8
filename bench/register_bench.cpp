// The register forms' reading over 10,000 and 100,000 residents, each beside the bare SQLite
// query that reads the same rows as texts, as our side reads its fields (compare "_Rukama" with
// "_Sqlite" of the same size). Before timing, both sides read every key (or the whole register)
// once and must give the same rows and fields; a difference stops the pair.
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/LayoutsPenduduk.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using bench::generatedRegister;
using bench::rowsCounter;
using bench::Statement;

// Columns from..to of the current row read as texts, as our side reads fields (a null as the
// empty text): their characters.
qsizetype texts(const Statement& b, int from, int to) {
    qsizetype chars = 0;
    for (int c = from; c <= to; ++c) chars += bench::columnText(b.st(), c).size();
    return chars;
}

// Every row of a statement read so, then reset: the rows; their characters added to chars.
long long readTexts(Statement& b, int from, int to, qsizetype& chars) {
    long long rows = 0;
    while (b.next()) {
        chars += texts(b, from, to);
        ++rows;
    }
    b.reset();
    return rows;
}

const QString kTable = QString::fromLatin1(Penduduk::Table);

// ---- open: the file and a cursor over the whole register

// Our opening and the bare one once each: the same count and the same first resident.
QString compareOpen(const bench::Register& r) {
    auto database = db::Database::open(r.path);
    db::Recordset rs(database, kTable);
    const QString ours = QString::number(rs.recordCount()) + u'|' + rs.text(Penduduk::Nama);
    bench::Connection c(r.path);
    Statement count(c.h, "SELECT count(*) FROM PENDUDUK");
    Statement first(c.h, "SELECT \"Nama\" FROM PENDUDUK ORDER BY rowid LIMIT 1");
    if (!count.next() || !first.next()) return QStringLiteral("the bare statements found nothing");
    const QString theirs = QString::number(count.integer(0)) + u'|' + bench::columnText(first.st(), 0);
    return ours == theirs ? QString() : ours + QStringLiteral(" against ") + theirs;
}

void BM_Open_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    if (bench::differs(state, QStringLiteral("the opening and the bare one"), compareOpen(r))) return;
    long long rows = 0;
    for (auto _ : state) {
        auto database = db::Database::open(r.path);
        db::Recordset rs(database, kTable);
        rows += rs.recordCount();
        benchmark::DoNotOptimize(rs.text(Penduduk::Nama));
    }
    rowsCounter(state, rows);
}

// The file opened, its rows counted and the first one's name read, on one connection per
// opening as ours opens the file each time.
void BM_Open_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    if (bench::differs(state, QStringLiteral("the opening and the bare one"), compareOpen(r))) return;
    long long rows = 0;
    for (auto _ : state) {
        bench::Connection c(r.path);
        Statement count(c.h, "SELECT count(*) FROM PENDUDUK");
        count.next();
        rows += count.integer(0);
        Statement first(c.h, "SELECT \"Nama\" FROM PENDUDUK ORDER BY rowid LIMIT 1");
        first.next();
        benchmark::DoNotOptimize(texts(first, 0, 0));
    }
    rowsCounter(state, rows);
}

// ---- scan: every row, reading register number, NIK and name as a list form does

const char* kScanSql = "SELECT \"No.Induk\", \"KTP\", \"Nama\" FROM PENDUDUK ORDER BY rowid";

// Every row's register number, NIK and name in stored order, as our cursor reads them and as
// the bare statement does: the same texts.
QString compareScan(const bench::Register& r) {
    std::vector<QStringList> ours, theirs;
    {
        db::Recordset rs(db::Database::open(r.path), kTable);
        for (; !rs.eof(); rs.moveNext())
            ours.push_back({rs.text(Penduduk::NoInduk), rs.text(Penduduk::KTP), rs.text(Penduduk::Nama)});
    }
    Statement b(r.path, kScanSql);
    while (b.next()) theirs.push_back({bench::columnText(b.st(), 0), bench::columnText(b.st(), 1), bench::columnText(b.st(), 2)});
    return bench::compareRows(ours, theirs);
}

void BM_Scan_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    if (bench::differs(state, QStringLiteral("the scan and the bare one"), compareScan(r))) return;
    auto database = db::Database::open(r.path);
    long long rows = 0;
    for (auto _ : state) {
        db::Recordset rs(database, kTable);
        qsizetype chars = 0;
        for (; !rs.eof(); rs.moveNext()) {
            chars += rs.text(Penduduk::NoInduk).size() + rs.text(Penduduk::KTP).size()
                     + rs.text(Penduduk::Nama).size();
            ++rows;
        }
        benchmark::DoNotOptimize(chars);
    }
    rowsCounter(state, rows);
}

void BM_Scan_Sqlite(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    if (bench::differs(state, QStringLiteral("the scan and the bare one"), compareScan(r))) return;
    Statement b(r.path, kScanSql);
    long long rows = 0;
    for (auto _ : state) {
        qsizetype chars = 0;
        rows += readTexts(b, 0, 2, chars);
        benchmark::DoNotOptimize(chars);
    }
    rowsCounter(state, rows);
}

// ---- finds of one resident, the keys taken in turn, then the name read

// Every key once on both sides: the same resident found (its rowid and name), or none.
template <typename MakeCriteria, typename Bind>
QString compareFind(const bench::Register& r, QStringList bench::Register::*keys, MakeCriteria criteria,
                    const char* sql, Bind bind) {
    db::Recordset rs(db::Database::open(r.path), kTable);
    Statement b(r.path, sql);
    for (const QString& key : r.*keys) {
        const QString ours = rs.findFirst(criteria(key)) ? QString::number(rs.currentId()) + u'|' + rs.text(Penduduk::Nama)
                                                         : QString();
        bind(b, key);
        const QString theirs = b.next() ? QString::number(b.integer(0)) + u'|' + bench::columnText(b.st(), 1) : QString();
        b.reset();
        if (ours != theirs || ours.isEmpty()) return QStringLiteral("%1 finds %2 against %3").arg(key, ours, theirs);
    }
    return {};
}

// On one open cursor, as the forms find.
template <typename MakeCriteria>
void findOnCursor(benchmark::State& state, QStringList bench::Register::*keys, MakeCriteria criteria) {
    const auto& r = generatedRegister(int(state.range(0)));
    auto database = db::Database::open(r.path);
    db::Recordset rs(database, kTable);
    const QStringList& k = r.*keys;
    int i = 0;
    for (auto _ : state) {
        if (!rs.findFirst(criteria(k[i++ % k.size()]))) state.SkipWithError("not found");
        benchmark::DoNotOptimize(rs.text(Penduduk::Nama));
    }
}

// The bare statement's first row (rowid, name).
template <typename Bind>
void findBare(benchmark::State& state, QStringList bench::Register::*keys, const char* sql, Bind bind) {
    const auto& r = generatedRegister(int(state.range(0)));
    Statement b(r.path, sql);
    const QStringList& k = r.*keys;
    int i = 0;
    for (auto _ : state) {
        bind(b, k[i++ % k.size()]);
        if (!b.next()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(texts(b, 1, 1));
        b.reset();
    }
}

// ---- find by register number

// The register number compared exactly, its case-blind index narrowing (as the cursor's find).
const char* kFindIndukSql = "SELECT rowid, \"Nama\" FROM PENDUDUK WHERE \"No.Induk\" = ?1 COLLATE NOCASE "
                            "AND \"No.Induk\" = ?1 ORDER BY rowid LIMIT 1";
db::Criteria byInduk(const QString& key) { return db::Criteria::eq(Penduduk::NoInduk, key); }
void bindInduk(Statement& b, const QString& key) { b.bindText(1, key); }

void BM_FindInduk_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the find and the bare one"),
                       compareFind(generatedRegister(int(state.range(0))), &bench::Register::induk, byInduk,
                                   kFindIndukSql, bindInduk)))
        return;
    findOnCursor(state, &bench::Register::induk, byInduk);
}

void BM_FindInduk_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the find and the bare one"),
                       compareFind(generatedRegister(int(state.range(0))), &bench::Register::induk, byInduk,
                                   kFindIndukSql, bindInduk)))
        return;
    findBare(state, &bench::Register::induk, kFindIndukSql, bindInduk);
}

// ---- find by the first 12 digits of a NIK (region and birth date)

const char* kFindNikSql = "SELECT rowid, \"Nama\" FROM PENDUDUK WHERE \"KTP\" >= ?1 COLLATE NOCASE "
                          "AND \"KTP\" < ?2 COLLATE NOCASE ORDER BY rowid LIMIT 1";
db::Criteria byNikPrefix(const QString& key) { return db::Criteria::prefix(Penduduk::KTP, key); }
void bindNikPrefix(Statement& b, const QString& key) { b.bindPrefix(key); }

void BM_FindNikPrefix_Rukama(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the find and the bare one"),
                       compareFind(generatedRegister(int(state.range(0))), &bench::Register::nikPrefix, byNikPrefix,
                                   kFindNikSql, bindNikPrefix)))
        return;
    findOnCursor(state, &bench::Register::nikPrefix, byNikPrefix);
}

void BM_FindNikPrefix_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the find and the bare one"),
                       compareFind(generatedRegister(int(state.range(0))), &bench::Register::nikPrefix, byNikPrefix,
                                   kFindNikSql, bindNikPrefix)))
        return;
    findBare(state, &bench::Register::nikPrefix, kFindNikSql, bindNikPrefix);
}

// ---- name search: every resident whose name begins with three letters, sorted by name,
// listed with register number and address (a cursor, as the search list reads it)

const char* kNameSearchSql = "SELECT \"No.Induk\", \"Nama\", \"Alamat\" FROM PENDUDUK WHERE \"Nama\" >= ?1 "
                             "COLLATE NOCASE AND \"Nama\" < ?2 COLLATE NOCASE ORDER BY \"Nama\" COLLATE NOCASE, rowid";
const char* kNameSelectSql = "SELECT * FROM PENDUDUK WHERE \"Nama\" >= ?1 COLLATE NOCASE "
                             "AND \"Nama\" < ?2 COLLATE NOCASE ORDER BY \"Nama\" COLLATE NOCASE, rowid";

// Every name prefix once on both sides: the same rows in the same order, the fields read the
// same (a whole row: every field as text, the dates as stored).
QString compareNames(const bench::Register& r, bool wholeRows) {
    auto database = db::Database::open(r.path);
    Statement b(r.path, wholeRows ? kNameSelectSql : kNameSearchSql);
    const std::vector<int> fields = {Penduduk::NoInduk, Penduduk::Nama, Penduduk::Alamat};
    for (const QString& key : r.namePrefix) {
        std::vector<QStringList> ours, theirs;
        const db::Criteria c = db::Criteria::prefix(Penduduk::Nama, key);
        if (wholeRows) {
            for (const db::Row& row : database->select(kTable, c, {{Penduduk::Nama}})) {
                QStringList cells;
                for (const QVariant& v : row) cells << db::asText(db::toStored(v, db::FieldType::Text));
                ours.push_back(cells);
            }
        } else {
            db::Recordset rs(database, kTable, c, {{Penduduk::Nama}});
            for (; !rs.eof(); rs.moveNext()) {
                QStringList cells;
                for (int f : fields) cells << rs.text(f);
                ours.push_back(cells);
            }
        }
        b.bindPrefix(key);
        while (b.next()) {
            QStringList cells;
            for (int i = 0; i < sqlite3_column_count(b.st()); ++i) cells << bench::columnText(b.st(), i);
            theirs.push_back(cells);
        }
        b.reset();
        const QString diff = bench::compareRows(ours, theirs);
        if (!diff.isEmpty()) return key + QStringLiteral(": ") + diff;
    }
    return {};
}

void BM_NameSearch_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    if (bench::differs(state, QStringLiteral("the search and the bare one"), compareNames(r, false))) return;
    auto database = db::Database::open(r.path);
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        const QString& key = r.namePrefix[i++ % r.namePrefix.size()];
        db::Recordset rs(database, kTable, db::Criteria::prefix(Penduduk::Nama, key), {{Penduduk::Nama}});
        qsizetype chars = 0;
        for (; !rs.eof(); rs.moveNext()) {
            chars += rs.text(Penduduk::NoInduk).size() + rs.text(Penduduk::Nama).size()
                     + rs.text(Penduduk::Alamat).size();
            ++rows;
        }
        benchmark::DoNotOptimize(chars);
    }
    rowsCounter(state, rows);
}

// The bare statement over every name with a prefix, the prefixes taken in turn, columns
// 0..lastColumn of every row read.
void nameRangeBare(benchmark::State& state, const char* sql, int lastColumn) {
    const auto& r = generatedRegister(int(state.range(0)));
    Statement b(r.path, sql);
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        b.bindPrefix(r.namePrefix[i++ % r.namePrefix.size()]);
        qsizetype chars = 0;
        rows += readTexts(b, 0, lastColumn, chars);
        benchmark::DoNotOptimize(chars);
    }
    rowsCounter(state, rows);
}

void BM_NameSearch_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the search and the bare one"),
                       compareNames(generatedRegister(int(state.range(0))), false)))
        return;
    nameRangeBare(state, kNameSearchSql, 2);
}

// ---- the same search as whole rows (all 58 fields) without a cursor

void BM_NameSelect_Rukama(benchmark::State& state) {
    const auto& r = generatedRegister(int(state.range(0)));
    if (bench::differs(state, QStringLiteral("the select and the bare one"), compareNames(r, true))) return;
    auto database = db::Database::open(r.path);
    int i = 0;
    long long rows = 0;
    for (auto _ : state) {
        const QString& key = r.namePrefix[i++ % r.namePrefix.size()];
        const auto found = database->select(kTable, db::Criteria::prefix(Penduduk::Nama, key), {{Penduduk::Nama}});
        rows += (long long)found.size();
        benchmark::DoNotOptimize(found.data());
    }
    rowsCounter(state, rows);
}

void BM_NameSelect_Sqlite(benchmark::State& state) {
    if (bench::differs(state, QStringLiteral("the select and the bare one"),
                       compareNames(generatedRegister(int(state.range(0))), true)))
        return;
    nameRangeBare(state, kNameSelectSql, Penduduk::FieldCount - 1);
}

#define REGISTER_SIZES(fn) BENCHMARK(fn)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMicrosecond)
REGISTER_SIZES(BM_Open_Rukama);
REGISTER_SIZES(BM_Open_Sqlite);
REGISTER_SIZES(BM_Scan_Rukama);
REGISTER_SIZES(BM_Scan_Sqlite);
REGISTER_SIZES(BM_FindInduk_Rukama);
REGISTER_SIZES(BM_FindInduk_Sqlite);
REGISTER_SIZES(BM_FindNikPrefix_Rukama);
REGISTER_SIZES(BM_FindNikPrefix_Sqlite);
REGISTER_SIZES(BM_NameSearch_Rukama);
REGISTER_SIZES(BM_NameSearch_Sqlite);
REGISTER_SIZES(BM_NameSelect_Rukama);
REGISTER_SIZES(BM_NameSelect_Sqlite);

}  // namespace
