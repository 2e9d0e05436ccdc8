// The front-to-back reader of long reads: the rows a cursor of the same filter and order
// gives, with the same values, on main and attached files.
#include "db_fixture.h"

#include "platform/db/RowReader.h"

using namespace db;
using dbtest::DbTest;
namespace F = dbtest::F;

namespace {
std::vector<std::vector<QVariant>> cursorRows(DatabasePtr db, const QString& table,
                                              const Criteria& c, const Sort& s) {
    std::vector<std::vector<QVariant>> out;
    Recordset rs(db, table, c, s);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(rs.row());
    return out;
}
std::vector<std::vector<QVariant>> readerRows(const Database& db, const QString& table,
                                              const Criteria& c, const Sort& s) {
    std::vector<std::vector<QVariant>> out;
    RowReader r(db, table, c, s);
    std::vector<QVariant> row;
    while (r.next(row)) out.push_back(row);
    EXPECT_FALSE(r.next(row));   // stays ended
    return out;
}
}  // namespace

TEST_F(DbTest, RowReaderGivesTheCursorsRows) {
    EXPECT_TRUE(readerRows(*db, table, {}, {}).empty());
    db->insert(table, {"000001", "budi", "O", QDate(1990, 5, 1), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)),
                       34, {}, true, "catatan", 61.5, "x"});
    db->insert(table, {"000002", "ANI", "A", QDate(1992, 5, 1), {}, 32});
    db->insert(table, {"000003", "Cici", "O", QDate(1980, 5, 1), {}, 44});
    db->insert(table, {"000004", "ANI", "B", {}, {}, 24});
    const std::vector<std::pair<Criteria, Sort>> cases = {
        {{}, {}}, {{}, {{F::Nama, false}}}, {Criteria::eq(F::GolDarah, "O"), {{F::TanggalLahir, true}}},
        {Criteria::eq(F::GolDarah, "Z"), {}}};
    for (const auto& [c, s] : cases) {
        const auto mine = readerRows(*db, table, c, s);
        EXPECT_EQ(mine, cursorRows(db, table, c, s));
    }
    EXPECT_EQ(readerRows(*db, table, {}, {}).at(0).at(F::TanggalLahir), QVariant(QDate(1990, 5, 1)));
    {
        RowReader stored(*db, table, {}, {}, RowReader::Values::Stored);
        std::vector<QVariant> row;
        ASSERT_TRUE(stored.next(row));
        EXPECT_EQ(row[F::TanggalLahir], QVariant(QStringLiteral("1990-05-01")));
        EXPECT_EQ(row[F::Nama], QVariant(QStringLiteral("budi")));
        EXPECT_EQ(row[F::Umur].toLongLong(), 34);
    }
    // A table of an attached file, named as the rest of the API names it.
    auto other = Database::open(path("other.mdb"), true);
    other->createTable(dbtest::wargaLayout());
    other->insert(table, {"000009", "DEDI"});
    other.reset();
    db->attach(path("other.mdb"), QStringLiteral("lain"));
    const auto attached = readerRows(*db, QStringLiteral("lain.") + table, {}, {});
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0][F::Nama], QVariant(QStringLiteral("DEDI")));
}

// Texts repeated from row to row (a family's address), broken by an empty field or a value of
// another kind, come as the cursor gives them, whatever the caller did with the row before.
TEST_F(DbTest, RowReaderRepeatsNoStaleText) {
    db->insert(table, {"000001", "SAMA", "O", QDate(1990, 5, 1)});
    db->insert(table, {"000002", "SAMA", "O", QDate(1990, 5, 1)});
    db->insert(table, {"000003", {}, {}, {}});
    db->insert(table, {"000004", "SAMA", "O", QDate(1990, 5, 1)});
    db->insert(table, {"000005", "SAMAR", "", QDate(1990, 5, 2)});
    db->insert(table, {"000006", "SAMA", "O", QDate(1990, 5, 1)});
    const auto expected = cursorRows(db, table, {}, {});
    RowReader r(*db, table);
    std::vector<QVariant> row;
    size_t at = 0;
    while (r.next(row)) {
        ASSERT_LT(at, expected.size());
        EXPECT_EQ(row, expected[at]) << at;
        for (QVariant& v : row) v = QStringLiteral("diubah");   // the caller's own use of the row
        ++at;
    }
    EXPECT_EQ(at, expected.size());
}

// A reader that is not read to its end lets the file go when it is destroyed: a write by
// another connection then succeeds.
TEST_F(DbTest, RowReaderReleasesTheFile) {
    add({{"000001", "A"}, {"000002", "B"}});
    {
        RowReader r(*db, table);
        std::vector<QVariant> row;
        ASSERT_TRUE(r.next(row));
    }
    auto writer = Database::open(path("desalog.dll"));
    writer->begin();
    EXPECT_NO_THROW(writer->insert(table, {"000003", "C"}));
    EXPECT_NO_THROW(writer->commit());
}

// Two queries read side by side: the same rows in the same order, or where they first differ.
TEST_F(DbTest, SameRowsComparesValueByValue) {
    db->exec("CREATE TABLE a (x, y)");
    db->exec("CREATE TABLE b (x, y)");
    db->exec("INSERT INTO a VALUES (1, 'satu'), (2.5, NULL), (3, X'00FF'), (4, '')");
    const struct {
        const char* rows;    // b's rows
        long long expected;
    } cases[] = {
        {"(1, 'satu'), (2.5, NULL), (3, X'00FF'), (4, '')", 4},
        {"(1.0, 'satu'), (2.5, NULL), (3, X'00FF'), (4, '')", 4},   // the same number
        {"('1', 'satu'), (2.5, NULL), (3, X'00FF'), (4, '')", -1},  // a text is no number
        {"(1, 'Satu'), (2.5, NULL), (3, X'00FF'), (4, '')", -1},
        {"(1, 'satu'), (2.5, ''), (3, X'00FF'), (4, '')", -1},      // empty is not null
        {"(1, 'satu'), (2.5, NULL), (3, X'00FE'), (4, '')", -1},
        {"(1, 'satu'), (2.5, NULL), (3, X'00FF')", -1},             // a row fewer
        {"(1, 'satu'), (2.5, NULL), (3, X'00FF'), (4, ''), (5, 'x')", -1},
        {"(2.5, NULL), (1, 'satu'), (3, X'00FF'), (4, '')", -1},    // another order
    };
    for (const auto& c : cases) {
        db->exec("DELETE FROM b");
        db->exec(QStringLiteral("INSERT INTO b VALUES %1").arg(c.rows));
        EXPECT_EQ(db->sameRows("SELECT x, y FROM a ORDER BY rowid", {}, "SELECT x, y FROM b ORDER BY rowid", {}),
                  c.expected)
            << c.rows;
    }
    EXPECT_EQ(db->sameRows("SELECT x FROM a WHERE x > ?", {2}, "SELECT x FROM b WHERE rowid > ?", {0}), -1);
    EXPECT_EQ(db->sameRows("SELECT x FROM a WHERE x > ? ORDER BY rowid", {2}, "SELECT x FROM a WHERE rowid > ? ORDER BY rowid", {1}), 3);
}
