// A form's own rows of a shared table: the rowid set and the filter that reads only them, in
// every read and write that takes a criterion, as the set stands when the rows are read.
#include "db_fixture.h"

#include "platform/db/RowReader.h"

using namespace db;
using dbtest::DbTest;
namespace F = dbtest::F;

namespace {

using Runs = std::vector<std::pair<long long, long long>>;

RowIds of(std::initializer_list<long long> ids) {
    RowIds s;
    for (long long id : ids) s.add(id);
    return s;
}

}  // namespace

TEST(RowIds, RunsMergeSplitAndCount) {
    struct Case {
        const char* what;
        RowIds set;
        Runs runs;
    };
    RowIds ranges;
    ranges.add(10, 20);
    ranges.add(30, 40);
    ranges.add(21, 29);   // fills the gap: one run
    RowIds overlapping;
    overlapping.add(5, 9);
    overlapping.add(1, 3);
    overlapping.add(2, 12);
    RowIds removed;
    removed.add(1, 5);
    removed.remove(3);   // splits
    removed.remove(1);   // shortens
    removed.remove(9);   // not there
    RowIds highest;
    highest.add(std::numeric_limits<long long>::max() - 1, std::numeric_limits<long long>::max());
    highest.add(std::numeric_limits<long long>::max() - 3);
    const Case cases[] = {
        {"one after another", of({1, 2, 3, 4}), {{1, 4}}},
        {"out of order", of({7, 3, 5, 4, 6, 1}), {{1, 1}, {3, 7}}},
        {"twice", of({2, 2, 3}), {{2, 3}}},
        {"ranges", ranges, {{10, 40}}},
        {"overlapping", overlapping, {{1, 12}}},
        {"removed", removed, {{2, 2}, {4, 5}}},
        {"highest rowids", highest,
         {{std::numeric_limits<long long>::max() - 3, std::numeric_limits<long long>::max() - 3},
          {std::numeric_limits<long long>::max() - 1, std::numeric_limits<long long>::max()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.set.runs(), c.runs);
        long long n = 0;
        for (const auto& [a, b] : c.runs) n += b - a + 1;
        EXPECT_EQ(c.set.count(), n);
        for (const auto& [a, b] : c.runs) {
            EXPECT_TRUE(c.set.contains(a));
            EXPECT_TRUE(c.set.contains(b));
        }
    }
    EXPECT_FALSE(removed.contains(3));
    EXPECT_FALSE(removed.contains(1));
    EXPECT_FALSE(removed.contains(6));
}

// Every read and write that takes a criterion keeps to the rows of the set, with few runs (the
// ranges written into the statement) and with many (the bound list); rows added to the set
// later are read at the cursor's next requery.
TEST_F(DbTest, TheRowFilterKeepsEveryReadAndWriteToItsRows) {
    {
        Transaction tx(*db);
        for (int i = 1; i <= 200; ++i) db->insert(table, {QString::number(i), QStringLiteral("N%1").arg(i)});
        tx.commit();
    }
    struct Case {
        const char* what;
        RowIds set;
    };
    RowIds few;
    few.add(5, 9);
    few.add(40);
    RowIds many;
    for (long long id = 1; id <= 200; id += 2) many.add(id);   // a hundred runs of one
    const Case cases[] = {{"few runs", few}, {"many runs", many}, {"empty", RowIds{}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto set = std::make_shared<RowIds>(c.set);
        const Criteria mine = Criteria::ofRows(set);
        EXPECT_FALSE(mine.empty());
        EXPECT_EQ(db->count(table, mine), set->count());
        const Rows rows = db->select(table, mine);
        ASSERT_EQ((long long)rows.size(), set->count());
        for (const Row& r : rows) EXPECT_TRUE(set->contains(r[F::NoInduk].toLongLong()));

        Recordset rs(db, table, mine, {{F::NoInduk, true}});
        EXPECT_EQ(rs.recordCount(), set->count());
        Criteria n40;
        n40.all = {{F::Nama, Op::Eq, QStringLiteral("N40")}};
        EXPECT_EQ(rs.findFirst(n40), set->contains(40));
        EXPECT_FALSE(rs.findFirst(Criteria::eq(F::Nama, QStringLiteral("N2")))) << "not in the set";

        RowReader reader(*db, table, mine);
        std::vector<QVariant> row;
        long long read = 0;
        while (reader.next(row)) ++read;
        EXPECT_EQ(read, set->count());

        // Conditions and the set together.
        Criteria both = mine;
        both.and_(F::Nama, Op::Prefix, QStringLiteral("N40"));
        EXPECT_EQ(db->count(table, both), set->contains(40) ? 1 : 0);

        // The set as it stands at the requery.
        set->add(2);
        rs.requery();
        EXPECT_EQ(rs.recordCount(), set->count());
        EXPECT_TRUE(rs.findFirst(Criteria::eq(F::Nama, QStringLiteral("N2"))));

        EXPECT_EQ(db->update(table, mine, {{F::Catatan, QStringLiteral("punya saya")}}), set->count());
        EXPECT_EQ(db->count(table, Criteria::eq(F::Catatan, QStringLiteral("punya saya"))), set->count());
        db->update(table, {}, {{F::Catatan, QVariant()}});
    }
    // A delete by the set takes its rows only.
    auto set = std::make_shared<RowIds>(few);
    EXPECT_EQ(db->remove(table, Criteria::ofRows(set)), 6);
    EXPECT_EQ(db->count(table), 194);
    EXPECT_EQ(db->count(table, Criteria::eq(F::Nama, QStringLiteral("N41"))), 1);
}

// A cursor in an order over a form's own rows that are, at its opening, every row of the table
// opens as a whole table does (the first rows now, the others when needed); a row another
// program appends meanwhile, sorting among them, never joins it.
TEST_F(DbTest, OwnRowsThatAreTheWholeTableOpenAsItAndTakeNoRowOfAnother) {
    {
        Transaction tx(*db);
        for (int i = 1; i <= 3000; ++i) db->insert(table, {QString::number(i), QStringLiteral("N%1").arg(i, 5, 10, QLatin1Char('0'))});
        tx.commit();
    }
    auto mine = std::make_shared<RowIds>();
    mine->add(1, 3000);
    Recordset rs(db, table, Criteria::ofRows(mine), {{F::Nama}});
    EXPECT_EQ(rs.recordCount(), 3000);
    EXPECT_EQ(rs.text(F::Nama), "N00001");
    auto other = Database::open(db->path());
    other->insert(table, {QStringLiteral("x"), QStringLiteral("N01500a")});   // sorts in the middle
    other->insert(table, {QStringLiteral("y"), QStringLiteral("N99999")});    // and at the end
    rs.moveLast();
    EXPECT_EQ(rs.text(F::Nama), "N03000");
    long long n = 0;
    bool foreign = false;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ++n;
        const QString name = rs.text(F::Nama);
        foreign = foreign || name == "N01500a" || name == "N99999";
    }
    EXPECT_EQ(n, 3000);
    EXPECT_FALSE(foreign);
    EXPECT_FALSE(rs.findFirst(Criteria::eq(F::Nama, QStringLiteral("N01500a"))));
}
