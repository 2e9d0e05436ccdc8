// The row-by-row reader of a statement: the values Database::query gives, the stored bytes of
// texts and blobs, every column as asText gives it with nulls told from empty texts, the
// statement ended after its last row, errors as query gives them, and the file let go when
// the reader goes.
#include "db_fixture.h"

#include "platform/db/StatementReader.h"

using namespace db;
using dbtest::DbTest;

namespace {
std::vector<std::vector<std::string>> readerTexts(const Database& db, const QString& sql,
                                                  const std::vector<QVariant>& params = {}) {
    std::vector<std::vector<std::string>> out;
    StatementReader r(db, sql, params);
    while (r.next()) {
        std::vector<std::string> row;
        for (int c = 0; c < r.columns(); ++c) row.emplace_back(r.text(c));
        out.push_back(row);
    }
    EXPECT_FALSE(r.next());   // stays ended
    return out;
}
std::vector<std::vector<std::string>> queryTexts(const Database& db, const QString& sql,
                                                 const std::vector<QVariant>& params = {}) {
    std::vector<std::vector<std::string>> out;
    for (const auto& row : db.query(sql, params)) {
        std::vector<std::string> texts;
        for (const QVariant& v : row) texts.push_back(asText(v).toStdString());
        out.push_back(texts);
    }
    return out;
}
}  // namespace

TEST_F(DbTest, StatementReaderReadsTextsAsAsTextGivesThem) {
    db->exec("CREATE TABLE t (a, b)");
    db->exec("INSERT INTO t VALUES ('Budi', NULL), ('', 34), (2.5, 3.0), (-7, 1e20), "
             "(X'C3A9', 'Élan é'), (0.1, '007'), (NULL, 'x')");
    const QString sql = QStringLiteral("SELECT a, b FROM t ORDER BY rowid");
    const auto texts = readerTexts(*db, sql);
    EXPECT_EQ(texts, queryTexts(*db, sql));
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[1][1], "34");
    EXPECT_EQ(texts[2][0], "2.5");
    EXPECT_EQ(texts[2][1], "3");         // a whole number kept as a real has no decimals
    EXPECT_EQ(texts[4][0], "\xC3\xA9");  // a blob as the text it holds
    EXPECT_EQ(texts[5][1], "007");       // a text of digits stays a text
    // Values bound, as query() binds them.
    const QString some = QStringLiteral("SELECT b FROM t WHERE rowid > ? AND rowid < ? ORDER BY rowid");
    EXPECT_EQ(readerTexts(*db, some, {1, 4}), queryTexts(*db, some, {1, 4}));
}

TEST_F(DbTest, StatementReaderTellsNullsTextsAndOtherKindsApart) {
    db->exec("CREATE TABLE t (a)");
    db->exec("INSERT INTO t VALUES (NULL), (''), ('x')");
    db->exec("INSERT INTO t VALUES (7), (X'4C')");
    StatementReader r(*db, QStringLiteral("SELECT a FROM t ORDER BY rowid"));
    struct Seen {
        bool null, text, bytes;
        std::string value;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    while (r.next()) seen.push_back({r.isNull(0), r.isText(0), r.hasBytes(0), std::string(r.text(0))});
    const std::vector<Seen> expected = {{true, false, false, ""}, {false, true, true, ""}, {false, true, true, "x"},
                                        {false, false, false, "7"}, {false, false, true, "L"}};
    EXPECT_EQ(seen, expected);
}

// A reader not read to its end lets the file go when it is destroyed, so a write by another
// connection then succeeds.
TEST_F(DbTest, StatementReaderNotReadToItsEndLetsTheFileGo) {
    add({{"000001", "A"}, {"000002", "B"}});
    {
        StatementReader r(*db, QStringLiteral("SELECT * FROM \"Data yang dihapus\""));
        ASSERT_TRUE(r.next());
    }
    auto writer = Database::open(path("desalog.dll"));
    writer->begin();
    EXPECT_NO_THROW(writer->insert(table, {"000003", "C"}));
    EXPECT_NO_THROW(writer->commit());
}

TEST_F(DbTest, StatementReaderGivesTheRowsOfQuery) {
    db->insert(table, {"000001", "budi", "O", QDate(1990, 5, 1), {}, 34, {}, true, "catatan é", 61.5});
    db->insert(table, {"000002", "ANI", {}, {}, {}, 32});
    db->exec(QStringLiteral("UPDATE \"Data yang dihapus\" SET \"Catatan\" = CAST('ab' AS BLOB) WHERE \"No.Induk\" = '000002'"));
    const QString sql = QStringLiteral("SELECT \"No.Induk\", \"Gol.Darah\", \"Umur\", \"Catatan\", \"Berat\", "
                                       "\"Tanggal Lahir\" FROM \"Data yang dihapus\" WHERE \"Umur\" > ? ORDER BY rowid");
    for (const int over : {0, 33, 99}) {
        const auto expected = db->query(sql, {over});
        StatementReader r(*db, sql, {over});
        std::vector<std::vector<QVariant>> rows;
        while (r.next()) {
            std::vector<QVariant> row;
            for (int c = 0; c < 6; ++c) row.push_back(r.value(c));
            rows.push_back(row);
        }
        EXPECT_EQ(rows, expected) << over;
        EXPECT_FALSE(r.next()) << "stays ended";
        EXPECT_TRUE(r.isNull(0));
        EXPECT_TRUE(r.bytes(0).isEmpty());
    }
    StatementReader r(*db, sql, {0});
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.bytes(0), "000001");
    EXPECT_EQ(r.bytes(3), QByteArrayView("catatan \xc3\xa9"));
    EXPECT_TRUE(r.isText(3));
    EXPECT_TRUE(r.hasBytes(3));
    EXPECT_FALSE(r.isText(2)) << "a number";
    EXPECT_FALSE(r.hasBytes(2)) << "a number";
    EXPECT_TRUE(r.bytes(2).isEmpty());
    EXPECT_EQ(r.wholeNumber(2), 34);
    EXPECT_FALSE(r.wholeNumber(4)) << "a fraction";
    EXPECT_FALSE(r.wholeNumber(0)) << "a text of digits";
    EXPECT_FALSE(r.wholeNumber(1)) << "a text";
    ASSERT_TRUE(r.next());
    EXPECT_TRUE(r.isNull(1));
    EXPECT_FALSE(r.isText(1));
    EXPECT_FALSE(r.isText(3)) << "bytes";
    EXPECT_TRUE(r.hasBytes(3)) << "bytes";
    EXPECT_EQ(r.bytes(3), "ab");
    EXPECT_EQ(r.value(3), QVariant(QByteArray("ab")));
    EXPECT_FALSE(r.next());
}

TEST_F(DbTest, StatementReaderRefusesAsQueryDoes) {
    EXPECT_THROW(StatementReader(*db, QStringLiteral("SELECT * FROM \"no such table\"")), Error);
    EXPECT_THROW(StatementReader(*db, QStringLiteral("SELECT ?, ?"), {1}), Error) << "values and parameters differ";
    EXPECT_THROW(StatementReader(*db, QStringLiteral("SELECT 1; SELECT 2")), Error);
    // The read lock goes with the reader: a write of another connection is not held up.
    {
        StatementReader r(*db, QStringLiteral("SELECT 1 FROM \"Data yang dihapus\""));
        EXPECT_FALSE(r.next());
    }
    auto other = Database::open(db->path());
    EXPECT_NO_THROW(other->insert(table, {"000009", "x"}));
}
