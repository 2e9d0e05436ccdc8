// Database files, layouts, widths, values and criteria without a cursor.
#include "db_fixture.h"

#include <QFile>

#include <sqlite3.h>

#include <cstring>
#include <functional>

using namespace db;
using dbtest::DbTest;
namespace F = dbtest::F;

TEST_F(DbTest, LayoutReadsBackNamesTypesAndWidths) {
    const TableLayout want = dbtest::wargaLayout();
    const TableLayout got = db->layout(table);
    ASSERT_EQ(got.fields.size(), want.fields.size());
    for (size_t i = 0; i < want.fields.size(); ++i) {
        SCOPED_TRACE(want.fields[i].name.toStdString());
        EXPECT_EQ(got.fields[i].name, want.fields[i].name);
        EXPECT_EQ(got.fields[i].type, want.fields[i].type);
        // Only text fields are held to a width here; for the other types the test asks nothing of
        // the width that layout() reports.
        if (want.fields[i].type == FieldType::Text) {
            EXPECT_EQ(got.fields[i].width, want.fields[i].width);
        }
    }
    // A table is found whatever the letter case of the name, as SQLite itself treats names.
    EXPECT_TRUE(db->hasTable("data YANG dihapus"));
    EXPECT_EQ(db->tables(), QStringList{table});
    EXPECT_EQ(db->fieldCount(table), F::Count);
    // The fixture's table already has this layout's name, so creating it again must fail instead
    // of replacing or silently keeping the table.
    EXPECT_THROW(db->createTable(dbtest::wargaLayout()), Error);
    EXPECT_THROW(db->layout("Tidak Ada"), Error);
}

TEST_F(DbTest, OpenNeedsAnExistingDatabaseFileOfAnyExtension) {
    EXPECT_THROW(Database::open(path("tidak-ada.mdb")), Error);
    // SQLite's default open mode creates a missing file, so the refusal must also leave nothing on
    // disk under the mistyped name.
    EXPECT_FALSE(QFile::exists(path("tidak-ada.mdb")));
    db->insert(table, {"000001", "AMIN"});
    // The fixture's connection is given up before the file is copied; db is null from here to the
    // end of the test.
    db.reset();
    for (const char* other : {"desa.msg", "penduduk.prn"}) {
        ASSERT_TRUE(QFile::copy(path("desalog.dll"), path(other)));
        auto again = Database::open(path(other));
        EXPECT_EQ(again->count(table), 1) << other;
        // In "delete" mode the rollback journal goes away at the end of each transaction, so a
        // closed database is one file that can be copied alone.
        EXPECT_EQ(again->query("PRAGMA journal_mode")[0][0].toString(), "delete");
    }
    // SQLite takes a zero-length file for an empty database, so the refusal is tried on a file
    // with content but without SQLite's header.
    QFile text(path("bukan.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("ini bukan database, hanya teks biasa yang cukup panjang untuk sebuah header");
    // Closing flushes QFile's buffer, so the text is on disk before open() reads it.
    text.close();
    EXPECT_THROW(Database::open(path("bukan.mdb")), Error);
}

TEST_F(DbTest, NullsReadAsEmptyTextAndZero) {
    // Values go in by field position, and fields past the end of the list stay null.
    db->insert(table, {"000001"});
    Recordset rs(db, table);
    // The fields are of several kinds, and each must read as "" and 0 when null. Only isNull()
    // tells such a field from one that really holds an empty text or a zero.
    for (int f : {int(F::Nama), int(F::TanggalLahir), int(F::Umur), int(F::Iuran), int(F::Catatan)}) {
        EXPECT_TRUE(rs.isNull(f)) << f;
        EXPECT_EQ(rs.text(f), "") << f;
        EXPECT_EQ(rs.number(f), 0) << f;
    }
    EXPECT_FALSE(rs.date(F::TanggalLahir).isValid());
}

TEST_F(DbTest, ValuesRoundTripByType) {
    const QDate lahir(1987, 2, 28);
    const QDateTime masuk(QDate(2024, 1, 5), QTime(7, 30, 15));
    db->insert(table, {"000001", "SITI", "AB", lahir, masuk, 37, 12500.5, true, "0123 catatan", 5.0,
                       "Bu \"Siti\""});
    // Stored as ISO text, readable by any tool.
    const auto raw = db->query(R"(SELECT "Tanggal Lahir", "Jam Masuk", "Catatan" FROM "Data yang dihapus")");
    EXPECT_EQ(raw[0][0].toString(), "1987-02-28");
    // A QDateTime that QVariant turns into text has a T between date and time; the blank here
    // shows that query() hands over the stored text unconverted.
    EXPECT_EQ(raw[0][1].toString(), "2024-01-05 07:30:15");
    EXPECT_EQ(raw[0][2].toString(), "0123 catatan");

    Recordset rs(db, table);
    EXPECT_EQ(rs.field(F::TanggalLahir).toDate(), lahir);
    EXPECT_EQ(rs.date(F::TanggalLahir), lahir);
    EXPECT_EQ(rs.field(F::JamMasuk).toDateTime(), masuk);
    EXPECT_EQ(rs.integer(F::Umur), 37);
    EXPECT_DOUBLE_EQ(rs.number(F::Iuran), 12500.5);
    EXPECT_EQ(rs.field(F::Aktif).toBool(), true);
    // The weight went in as 5.0: a whole number reads as text without decimals.
    EXPECT_EQ(rs.text(F::Berat), "5");
    EXPECT_EQ(rs.text(F::Sebutan), "Bu \"Siti\"");

    // select() converts by field type as the cursor does, so the stored date text comes back as a
    // QDate.
    const auto rows = db->select(table);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][F::TanggalLahir].toDate(), lahir);
    EXPECT_EQ(rows[0][F::Nama].toString(), "SITI");
}

TEST_F(DbTest, MemoKeepsLeadingZerosAndIntegerRejectsWords) {
    // The ninth value lands in Catatan. A column with numeric affinity would turn it into the
    // number 7 and lose the zeros.
    db->insert(table, {"000001", "A", {}, {}, {}, {}, {}, {}, "007"});
    EXPECT_EQ(db->select(table)[0][F::Catatan].toString(), "007");
    EXPECT_THROW(db->insert(table, {"000002", "B", {}, {}, {}, "tiga"}), Error);
    EXPECT_THROW(db->insert(table, {"000002", "B", {}, "31-02-2020"}), Error);
    // A refused value stops the whole insert, so neither attempt at 000002 leaves a row with the
    // bad field missing.
    EXPECT_EQ(db->count(table), 1);
}

TEST_F(DbTest, TooWideTextIsAnErrorNamingTheField) {
    try {
        db->insert(table, {"000001", "NAMA YANG TERLALU PANJANG"});
        // Without this the test would pass when the insert of 25 characters into a field of 10
        // raises nothing.
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains("\"Nama\"")) << e.what();
        EXPECT_TRUE(e.message().contains("10")) << e.what();
    }
    db->insert(table, {"000001", QString(10, QChar(0x00C9))});  // ten characters, twenty bytes
    // Characters beyond the first plane are two UTF-16 units each: ten fit, eleven do not.
    const QString face = QString::fromUcs4(U"\U0001F600", 1);
    db->insert(table, {"000002", face.repeated(10)});
    // QString::size() counts 20 units for the ten that fit, so a width check by size() would
    // refuse them.
    EXPECT_THROW(db->insert(table, {"000003", face.repeated(11)}), Error);
    db->remove(table, Criteria::eq(F::NoInduk, "000002"));
    // An update is held to the width like an insert: AB fits this field, ABC does not.
    EXPECT_THROW(db->update(table, Criteria::eq(F::NoInduk, "000001"), {{F::GolDarah, "ABC"}}), Error);
    // The file holds other writers to the width too.
    EXPECT_THROW(db->exec(R"(INSERT INTO "Data yang dihapus" ("No.Induk") VALUES (?))", {"1234567"}), Error);
    EXPECT_EQ(db->count(table), 1);
}

// Special characters have a near twin that a wildcard would also match: an unescaped LIKE '50%%'
// finds 50X OFF too, 'A_%' finds AXB, and a GLOB star finds BINTANGKU. A count of 1 therefore
// proves the character was taken literally. Prefix and EqNoCase ignore letter case, while Eq and
// Ne keep it, so Ne "SITI" still counts "siti" and gives 9 of 10.
TEST_F(DbTest, CriteriaTreatWildcardsAndQuotesAsPlainCharacters) {
    add({{"000001", "O'NEIL"}, {"000002", "50% OFF"}, {"000003", "50X OFF"}, {"000004", "A_B"},
         {"000005", "AXB"}, {"000006", "BINTANG*"}, {"000007", "BINTANGKU"}, {"000008", "BACK\\SL"},
         {"000009", "siti"}, {"000010", "SITI"}});
    struct Case { Op op; const char* value; long long n; };
    const Case cases[] = {
        {Op::Eq, "O'NEIL", 1},     {Op::Prefix, "O'", 1},      {Op::Prefix, "50%", 1},
        {Op::Prefix, "A_", 1},     {Op::Eq, "BINTANG*", 1},    {Op::Prefix, "BINTANG*", 1},
        {Op::Prefix, "bintang", 2}, {Op::Contains, "%", 1},    {Op::Contains, "_", 1},
        {Op::Prefix, "BACK\\", 1}, {Op::Eq, "siti", 1},        {Op::EqNoCase, "siti", 2},
        {Op::Prefix, "SIT", 2},    {Op::Ne, "SITI", 9},        {Op::Prefix, "", 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db->count(table, {{F::Nama, c.op, QString::fromUtf8(c.value)}}), c.n)
            << int(c.op) << " " << c.value;
}

TEST_F(DbTest, SelectUpdateRemoveWithSeveralConditions) {
    db->insert(table, {"000001", "AMIN", "A", QDate(1990, 1, 1), {}, 30});
    db->insert(table, {"000002", "AMINAH", "B", QDate(1995, 6, 1), {}, 25});
    db->insert(table, {"000003", "BUDI", "A", QDate(2001, 3, 9), {}, 20});
    // Conditions in one Criteria must all hold: the prefix matches AMIN and AMINAH, the blood
    // group leaves AMIN alone.
    Criteria c{{F::Nama, Op::Prefix, "AMI"}, {F::GolDarah, Op::Eq, "A"}};
    EXPECT_EQ(db->count(table, c), 1);
    // Dates are stored as ISO text, whose text order is date order, so Ge finds 1995-06-01 and
    // 2001-03-09.
    EXPECT_EQ(db->count(table, Criteria{{F::TanggalLahir, Op::Ge, QDate(1995, 1, 1)}}), 2);
    EXPECT_EQ(db->count(table, Criteria{{F::Umur, Op::Lt, 26}, {F::Catatan, Op::IsNull, {}}}), 2);
    // The flag in a sort key means descending: false puts the youngest, BUDI at 20, first, and
    // true on Nama below puts BUDI before AMINAH.
    const auto sorted = db->select(table, {}, {{F::Umur, false}});
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0][F::Nama].toString(), "BUDI");
    EXPECT_EQ(db->select(table, {}, {{F::Nama, true}}, 1)[0][F::Nama].toString(), "BUDI");
    // update() and remove() return the number of rows they touched; here AMIN and BUDI.
    EXPECT_EQ(db->update(table, Criteria::eq(F::GolDarah, "A"), {{F::Catatan, "gol A"}}), 2);
    EXPECT_EQ(db->count(table, Criteria{{F::Catatan, Op::NotNull, {}}}), 2);
    EXPECT_EQ(db->remove(table, Criteria::prefix(F::Nama, "amin")), 2);
    EXPECT_EQ(db->count(table), 1);
    // F::Count is one past the last field, so it names no column and must be refused.
    EXPECT_THROW(db->count(table, Criteria::eq(F::Count, "x")), Error);
}

namespace {

// The statements the engine is given while f runs, as written (values as "?").
QStringList issued(Database& d, const std::function<void()>& f) {
    QStringList out;
    // The callback is a plain C function pointer and cannot capture, so the list reaches it
    // through the context argument. For this event the last argument is the SQL text with its
    // parameters unexpanded.
    sqlite3_trace_v2(
        d.handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* ctx, void*, void* x) -> int {
            const char* text = static_cast<const char*>(x);
            // SQLite reports a trigger's statements as text starting with "--"; those are not
            // statements the caller issued.
            if (text && std::strncmp(text, "--", 2) != 0)
                static_cast<QStringList*>(ctx)->append(QString::fromUtf8(text));
            return 0;
        },
        &out);
    f();
    // Tracing must end before the function returns, since the callback writes to the local list.
    sqlite3_trace_v2(d.handle(), 0, nullptr, nullptr);
    return out;
}

// How the engine runs the one statement that f issues.
QString planOf(Database& d, const std::function<void()>& f) {
    const QStringList statements = issued(d, f);
    // A plan is only meaningful for a single statement. Otherwise the statements themselves are
    // returned, so that a failed check prints them.
    if (statements.size() != 1) return "issued: " + statements.join(" | ");
    // query() needs as many values as there are parameters. The value itself hardly matters,
    // because EXPLAIN QUERY PLAN describes the statement without running it.
    const std::vector<QVariant> values(size_t(statements[0].count(u'?')), QVariant("AB"));
    QStringList plan;
    // The last column of a plan row is the readable detail, such as a table scan or the index
    // used.
    for (const auto& row : d.query("EXPLAIN QUERY PLAN " + statements[0], values))
        plan << row.back().toString();
    return plan.join(" | ");
}

}  // namespace

TEST_F(DbTest, IndexesAreCreatedOnceAndServeFinds) {
    // The finds are kept as functions so that the same ones run before and after the indexes
    // exist.
    const struct {
        const char* what;
        std::function<void()> find;
    } finds[] = {
        {"prefix", [&] { db->count(table, Criteria::prefix(F::Nama, "ab")); }},
        {"equal", [&] { db->select(table, Criteria::eq(F::Nama, "AB")); }},
        {"equal, case-blind", [&] { db->count(table, Criteria{{F::Nama, Op::EqNoCase, "ab"}}); }},
    };
    // Without an index every find reads the whole table: the plans below tell the two apart.
    for (const auto& f : finds)
        EXPECT_FALSE(planOf(*db, f.find).contains("INDEX")) << f.what << ": " << planOf(*db, f.find).toStdString();

    db->createIndex(table, F::NoInduk);
    // Asking again for an index that exists is no error and adds none: three calls leave the two
    // indexes counted below.
    db->createIndex(table, F::NoInduk);
    db->createIndex(table, F::Nama);
    const auto idx = db->query("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name");
    ASSERT_EQ(idx.size(), 2u);
    for (const auto& f : finds) {
        const QString plan = planOf(*db, f.find);
        // The index is "covering" when it alone answers the query, as a count may, and the table
        // is not read.
        EXPECT_TRUE(plan.contains("USING INDEX") || plan.contains("USING COVERING INDEX"))
            << f.what << ": " << plan.toStdString();
        // The index name is built from the table and field names, so this also rules out the index
        // on No.Induk.
        EXPECT_TRUE(plan.contains("ix Data yang dihapus Nama")) << f.what << ": " << plan.toStdString();
    }
}

TEST(DbValues, TextAndNumberConversions) {
    EXPECT_EQ(asText(QVariant()), "");
    EXPECT_EQ(asText(5.0), "5");
    EXPECT_EQ(asText(-2.0), "-2");
    EXPECT_EQ(asText(2.5), "2.5");
    EXPECT_EQ(asText(QDate(2020, 2, 29)), "2020-02-29");
    EXPECT_EQ(asNumber(QVariant()), 0);
    EXPECT_EQ(asNumber("12.5"), 12.5);
    // Reading is lenient, so a text without a number counts as 0, whereas toStored() throws for a
    // value its field type cannot take.
    EXPECT_EQ(asNumber("abc"), 0);
    // Fractions are rounded, not cut off: 2.6 gives 3.
    EXPECT_EQ(asInteger(2.6), 3);
    EXPECT_EQ(toStored(QDate(2020, 2, 29), FieldType::Date).toString(), "2020-02-29");
    EXPECT_EQ(toStored(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)), FieldType::DateTime).toString(),
              "2020-01-02 03:04:05");
    // An empty text holds no number, so it is stored as null in an Integer field, while a Text
    // field takes it.
    EXPECT_EQ(toStored("", FieldType::Integer), QVariant());
    EXPECT_EQ(toStored("", FieldType::Text).toString(), "");
    EXPECT_EQ(fromStored("2020-02-29", FieldType::Date).toDate(), QDate(2020, 2, 29));
    struct Case { const char* text; FieldType type; const char* stored; };  // "" = refused
    // Accepted texts are brought to one form: missing seconds or time become zeros, and a Date
    // drops the time. Days that do not exist, such as 29 February 2023, hour 25, day-first order
    // and unpadded parts are refused.
    const Case cases[] = {
        {"2024-01-05 07:30:15", FieldType::DateTime, "2024-01-05 07:30:15"},
        {"2024-01-05T07:30", FieldType::DateTime, "2024-01-05 07:30:00"},
        {"2024-01-05", FieldType::DateTime, "2024-01-05 00:00:00"},
        {"2024-01-05 07:30:15", FieldType::Date, "2024-01-05"},
        {"2023-02-29", FieldType::Date, ""},
        {"2024-13-01", FieldType::Date, ""},
        {"05-01-2024", FieldType::Date, ""},
        {"2024-01-05 25:00:00", FieldType::DateTime, ""},
        {"2024-1-5", FieldType::Date, ""},
    };
    for (const Case& c : cases) {
        if (*c.stored) {
            EXPECT_EQ(toStored(QString(c.text), c.type).toString(), QString(c.stored)) << c.text;
        } else {
            EXPECT_THROW(toStored(QString(c.text), c.type), Error) << c.text;
        }
    }
    // A foreign value in a date field stays readable as text.
    EXPECT_EQ(asText(fromStored("kemarin", FieldType::Date)), "kemarin");
    EXPECT_EQ(fromStored(qlonglong(1), FieldType::Bool).toBool(), true);
}
