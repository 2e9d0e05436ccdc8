// The cache of small tables: rows checked once against the program's layout, read again after
// any write to the file, and held still for one step of a form.
#include "db_fixture.h"

#include "platform/db/RowCache.h"

#include <sqlite3.h>

using namespace db;

namespace {

TableLayout settings(int fields) {
    TableLayout l{"Setingan", {}};
    for (int i = 0; i < fields; ++i) l.fields.push_back({QStringLiteral("F%1").arg(i), FieldType::Text, 20});
    return l;
}

class RowCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = Database::open(dir.filePath("setting.mdb"), true);
        file->createTable(settings(3));
        file->insert("Setingan", {"a", "b", "c"});
        file->insert("Setingan", {"d", "e", "f"});
    }
    QTemporaryDir dir;
    DatabasePtr file;
};

}  // namespace

TEST_F(RowCacheTest, RowsHoldEveryFieldOfTheLayoutAndAShortTableIsADamagedFileKeptNowhere) {
    RowCache cache(file);
    const Rows& all = cache.rows(settings(3));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1][2].toString(), "f");
    EXPECT_EQ(cache.first(settings(3))->at(0).toString(), "a");
    EXPECT_EQ(cache.rows(settings(3), 1).size(), 1u);

    // The program expects a fourth field the file lacks: no row is handed out, every time.
    for (int i = 0; i < 2; ++i) {
        try {
            cache.rows(settings(4));
            ADD_FAILURE() << "a short table was accepted";
        } catch (const DamagedFile& e) {
            EXPECT_EQ(e.file(), "setting.mdb");
            EXPECT_TRUE(e.missing().contains("ke-4")) << e.missing().toStdString();
        }
    }
    // A missing table is a damaged file too.
    EXPECT_THROW(cache.rows(TableLayout{"Pencarian", {}}), DamagedFile);
    // An empty table has no first row.
    file->remove("Setingan", {});
    EXPECT_EQ(cache.first(settings(3)), nullptr);
}

TEST_F(RowCacheTest, AWriteOfThisOrAnotherConnectionIsSeenAndAHoldKeepsOneState) {
    RowCache cache(file);
    EXPECT_EQ(cache.first(settings(3))->at(0).toString(), "a");
    // Written through this connection.
    file->update("Setingan", Criteria::eq(0, "a"), {{0, "x"}});
    EXPECT_EQ(cache.first(settings(3))->at(0).toString(), "x");
    // Written through another connection, as another program does.
    auto other = Database::open(dir.filePath("setting.mdb"));
    other->update("Setingan", Criteria::eq(0, "x"), {{0, "y"}});
    EXPECT_EQ(cache.first(settings(3))->at(0).toString(), "y");

    {
        RowCache::Hold step(cache);
        EXPECT_EQ(cache.first(settings(3))->at(0).toString(), "y");
        other->update("Setingan", Criteria::eq(0, "y"), {{0, "z"}});
        {
            RowCache::Hold inner(cache);
            EXPECT_EQ(cache.first(settings(3))->at(0).toString(), "y");   // one state per step
        }
        EXPECT_EQ(cache.first(settings(3))->at(0).toString(), "y");
    }
    EXPECT_EQ(cache.first(settings(3))->at(0).toString(), "z");   // the step is over
    {
        // A hold whose first read comes after the write sees it.
        RowCache::Hold step(cache);
        other->update("Setingan", Criteria::eq(0, "z"), {{0, "w"}});
        EXPECT_EQ(cache.first(settings(3))->at(0).toString(), "w");
    }
}

TEST_F(RowCacheTest, ACommitOfAnotherProgramChangesTheStampAndIsSeen) {
    // Another program: a connection of its own, outside this program's database layer.
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(dir.filePath("setting.mdb").toUtf8().constData(), &h,
                              SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const auto write = [&](const char* sql) {
        EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    };
    RowCache cache(file);
    EXPECT_EQ(cache.first(settings(3))->at(0).toString(), "a");
    const long long before = file->changeStamp();
    EXPECT_EQ(file->changeStamp(), before);   // nothing written: the same stamp
    write("UPDATE Setingan SET F0 = 'q' WHERE F0 = 'a'");
    const long long after = file->changeStamp();
    EXPECT_NE(after, before);
    EXPECT_EQ(cache.first(settings(3))->at(0).toString(), "q");
    // A read of the other program changes nothing; each further commit does.
    EXPECT_EQ(sqlite3_exec(h, "SELECT count(*) FROM Setingan", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(file->changeStamp(), after);
    write("BEGIN IMMEDIATE; UPDATE Setingan SET F0 = 'r' WHERE F0 = 'q'; COMMIT");
    EXPECT_NE(file->changeStamp(), after);
    EXPECT_EQ(cache.first(settings(3))->at(0).toString(), "r");
    sqlite3_close(h);
}
