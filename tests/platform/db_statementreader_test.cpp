// The row-by-row reader of a statement: the values Database::query gives, the stored bytes of
// texts and blobs, the statement ended after its last row, and errors as query gives them.
#include "db_fixture.h"

#include "platform/db/StatementReader.h"

using namespace db;
using dbtest::DbTest;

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
    EXPECT_FALSE(r.isText(2)) << "a number";
    EXPECT_TRUE(r.bytes(2).isEmpty());
    EXPECT_EQ(r.wholeNumber(2), 34);
    EXPECT_FALSE(r.wholeNumber(4)) << "a fraction";
    EXPECT_FALSE(r.wholeNumber(0)) << "a text of digits";
    EXPECT_FALSE(r.wholeNumber(1)) << "a text";
    ASSERT_TRUE(r.next());
    EXPECT_TRUE(r.isNull(1));
    EXPECT_FALSE(r.isText(1));
    EXPECT_TRUE(r.isText(3)) << "bytes";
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
