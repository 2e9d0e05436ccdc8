// The write-back guard: a row a form showed is written back only while it still holds what was
// shown. The other program's writes go through a connection of their own (sqlite3 itself), so
// that this program's cursors keep what they read, as they do for another program's writes.
#include "db_fixture.h"

#include <sqlite3.h>

#include <functional>

using namespace db;
using dbtest::DbTest;
namespace F = dbtest::F;

namespace {

class ShownRowTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        ASSERT_EQ(sqlite3_open(path("desalog.dll").toUtf8().constData(), &other), SQLITE_OK);
    }
    void TearDown() override { sqlite3_close(other); }
    // A write of the other program.
    void elsewhere(const char* sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    }
    long long addAni() {
        return db->insert(table, {"000001", "ANI", "O", QDate(1990, 6, 5), QDateTime(QDate(2020, 1, 1), QTime(8, 30)),
                                  34, 1500.0, true, "catatan", 52.5, "Bu Ani"});
    }
    QString stored(int field) const { return asText(db->select(table).front()[field]); }
    sqlite3* other = nullptr;
};

}  // namespace

TEST_F(ShownRowTest, ARowChangedOrGoneSinceItWasShownIsRefused) {
    struct Case {
        const char* what;
        std::vector<int> fields;   // shown; empty: every field
        const char* change;        // the other program's write; empty: none
        bool refused;
    };
    const Case cases[] = {
        {"nothing changed", {}, "", false},
        {"a shown text changed", {}, "UPDATE \"Data yang dihapus\" SET \"Nama\" = 'SITI'", true},
        {"a shown text changed in letter case only", {F::Nama}, "UPDATE \"Data yang dihapus\" SET \"Nama\" = 'Ani'", true},
        {"a field not shown changed", {F::NoInduk, F::Nama}, "UPDATE \"Data yang dihapus\" SET \"Gol.Darah\" = 'AB'", false},
        {"a shown value emptied", {F::Catatan}, "UPDATE \"Data yang dihapus\" SET \"Catatan\" = NULL", true},
        {"a shown date moved a day", {F::TanggalLahir}, "UPDATE \"Data yang dihapus\" SET \"Tanggal Lahir\" = '1990-06-06'", true},
        {"the same numbers written again as decimals", {}, "UPDATE \"Data yang dihapus\" SET \"Umur\" = 34.0, \"Iuran\" = 1500",
         false},
        {"the row deleted", {F::Nama}, "DELETE FROM \"Data yang dihapus\"", true},
        {"the row deleted and its rowid given to a new row",
         {F::Nama},
         "DELETE FROM \"Data yang dihapus\"; INSERT INTO \"Data yang dihapus\" (\"No.Induk\", \"Nama\") VALUES ('000002', 'BUDI')",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db->remove(table, {});
        const long long id = addAni();
        ShownRow shown = db->shownRow(table, id);
        ASSERT_EQ(shown.rowid, id);
        ASSERT_EQ(shown.values.size(), size_t(F::Count));
        EXPECT_EQ(shown.values[F::TanggalLahir].toDate(), QDate(1990, 6, 5));
        shown.fields = c.fields;
        if (*c.change) elsewhere(c.change);
        if (QString::fromUtf8(c.what).contains("rowid")) ASSERT_EQ(db->count(table, Criteria::eq(F::Nama, "BUDI")), 1);
        Transaction tx(*db);
        if (c.refused) {
            EXPECT_THROW(db->requireShown(table, shown), RowChanged);
        } else {
            EXPECT_NO_THROW(db->requireShown(table, shown));
        }
    }
    // A rowid nobody holds reads as no row; a row never read cannot be written back.
    EXPECT_TRUE(db->shownRow(table, 999).empty());
    EXPECT_THROW(db->requireShown(table, ShownRow{}), RowChanged);
    try {
        db->requireShown(table, ShownRow{});
    } catch (const RowChanged& e) {
        EXPECT_TRUE(e.message().contains("sudah diubah atau dihapus dari komputer lain sejak ditampilkan"));
    }
}

TEST_F(ShownRowTest, AnEditOfAShownRowWritesOnlyWhileTheRowHoldsIt) {
    const long long id = addAni();
    db->insert(table, {"000002", "BUDI"});
    Recordset rs(db, table);
    const ShownRow shown = rs.shown();
    EXPECT_EQ(shown.rowid, id);
    EXPECT_EQ(asText(shown.values[F::Nama]), "ANI");

    // Corrected elsewhere after it was shown: refused, nothing written, the buffer kept.
    elsewhere("UPDATE \"Data yang dihapus\" SET \"Nama\" = 'ANIK' WHERE \"No.Induk\" = '000001'");
    rs.edit(shown);
    EXPECT_EQ(rs.text(F::Nama), "ANI");   // the buffer is the row as shown
    rs.setField(F::GolDarah, "AB");
    EXPECT_THROW(rs.update(), RowChanged);
    EXPECT_TRUE(rs.editing());
    EXPECT_EQ(rs.text(F::GolDarah), "AB");
    EXPECT_EQ(stored(F::Nama), "ANIK");
    EXPECT_EQ(stored(F::GolDarah), "O");
    EXPECT_EQ(db->transactionDepth(), 0);

    // Shown again, it is written.
    rs.cancelUpdate();
    rs.requery();
    rs.edit(db->shownRow(table, id));
    rs.setField(F::GolDarah, "AB");
    rs.update();
    EXPECT_EQ(stored(F::GolDarah), "AB");
    EXPECT_EQ(stored(F::Nama), "ANIK");

    // A row shown elsewhere than the current one is not this row as shown.
    rs.moveNext();
    EXPECT_THROW(rs.edit(shown), RowChanged);
    EXPECT_FALSE(rs.editing());
}

TEST_F(ShownRowTest, AnEditRefusesAFieldItWritesThatChangedSinceTheCursorReadIt) {
    addAni();
    {
        Recordset rs(db, table);
        EXPECT_EQ(rs.text(F::Nama), "ANI");   // read, and kept by the cursor
        elsewhere("UPDATE \"Data yang dihapus\" SET \"Nama\" = 'ANIK'");
        rs.edit();
        rs.setField(F::Nama, "ANITA");
        EXPECT_THROW(rs.update(), RowChanged);
        EXPECT_EQ(stored(F::Nama), "ANIK");
    }
    {
        // A field it does not write may have changed: the other program's value stays.
        Recordset rs(db, table);
        EXPECT_EQ(rs.text(F::Nama), "ANIK");
        elsewhere("UPDATE \"Data yang dihapus\" SET \"Gol.Darah\" = 'B'");
        rs.edit();
        rs.setField(F::Nama, "ANITA");
        rs.update();
        EXPECT_EQ(stored(F::Nama), "ANITA");
        EXPECT_EQ(stored(F::GolDarah), "B");
    }
    {
        // Inside the caller's transaction the guard is a savepoint of it.
        Recordset rs(db, table);
        rs.text(F::Nama);
        Transaction tx(*db);
        rs.edit();
        rs.setField(F::Umur, 35);
        rs.update();
        EXPECT_EQ(db->transactionDepth(), 1);
        tx.commit();
        EXPECT_EQ(stored(F::Umur), "35");
    }
}

// A row the clerk was shown is deleted only while it holds what was shown: through the database
// and through a cursor standing on it.
TEST_F(ShownRowTest, ADeletionTakesTheShownRowOnlyWhileItHoldsWhatWasShown) {
    struct Case {
        const char* what;
        const char* change;   // the other program's write; empty: none
        bool deleted;
    };
    const Case cases[] = {
        {"nothing changed", "", true},
        {"a field not shown changed", "UPDATE \"Data yang dihapus\" SET \"Gol.Darah\" = 'AB'", true},
        {"the shown name changed", "UPDATE \"Data yang dihapus\" SET \"Nama\" = 'ANIK'", false},
        {"the row deleted and its rowid given to a new row",
         "DELETE FROM \"Data yang dihapus\" WHERE \"Nama\" = 'ANI'; "
         "INSERT INTO \"Data yang dihapus\" (\"No.Induk\", \"Nama\") VALUES ('000003', 'CICI')",
         false},
    };
    for (bool cursor : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (cursor ? " (cursor)" : ""));
            db->remove(table, {});
            db->insert(table, {"000001", "BUDI"});
            const long long id = addAni();
            ShownRow shown = db->shownRow(table, id);
            shown.fields = {F::NoInduk, F::Nama};
            Recordset rs(db, table);
            rs.moveLast();
            if (*c.change) elsewhere(c.change);
            const auto remove = [&] {
                if (cursor) rs.deleteCurrent(shown);
                else db->removeShown(table, shown);
            };
            if (c.deleted) {
                EXPECT_NO_THROW(remove());
                EXPECT_EQ(db->count(table), 1);
            } else {
                EXPECT_THROW(remove(), RowChanged);
                EXPECT_EQ(db->count(table), 2);
            }
            EXPECT_EQ(db->transactionDepth(), 0);
        }
    }
    // A cursor on another row than the one shown deletes nothing.
    const ShownRow budi = db->shownRow(table, db->first(table, Criteria::eq(F::Nama, "BUDI"))->first);
    Recordset rs(db, table);
    rs.moveLast();
    ASSERT_NE(rs.currentId(), budi.rowid);
    EXPECT_THROW(rs.deleteCurrent(budi), RowChanged);
    EXPECT_EQ(db->count(table), 2);
}

// The save of a form showing one row in boxes: only the boxes the clerk changed are written,
// while the row holds still, in those fields, what was shown.
TEST_F(ShownRowTest, ASaveOfShownBoxesWritesOnlyWhatTheClerkChanged) {
    const long long id = addAni();
    const ShownRow shown = db->shownFirst(table);
    ASSERT_EQ(shown.rowid, id);
    using Boxes = std::vector<std::pair<int, QVariant>>;
    const Boxes asShown = {{F::Nama, "ANI"}, {F::GolDarah, "O"}, {F::Umur, "34"}, {F::Sebutan, "Bu Ani"}};

    // Another program changed the blood group; this clerk the name: both stand.
    elsewhere("UPDATE \"Data yang dihapus\" SET \"Gol.Darah\" = 'AB'");
    Boxes boxes = asShown;
    boxes[0].second = "ANIK";
    ShownRow now = db->saveShown(table, shown, boxes);
    EXPECT_EQ(stored(F::Nama), "ANIK");
    EXPECT_EQ(stored(F::GolDarah), "AB");
    EXPECT_EQ(db->transactionDepth(), 0);

    // The row as the save leaves it is the one the next save compares with.
    boxes[2].second = "35";
    now = db->saveShown(table, now, boxes);
    EXPECT_EQ(stored(F::Umur), "35");
    EXPECT_EQ(stored(F::Nama), "ANIK");

    // A box both changed: refused, and nothing of the save is written.
    elsewhere("UPDATE \"Data yang dihapus\" SET \"Umur\" = 40");
    boxes[2].second = "36";
    boxes[3].second = "Ibu Ani";
    EXPECT_THROW(db->saveShown(table, now, boxes), RowChanged);
    EXPECT_EQ(stored(F::Umur), "40");
    EXPECT_EQ(stored(F::Sebutan), "Bu Ani");
    EXPECT_EQ(db->transactionDepth(), 0);

    // Nothing changed: nothing written, whatever another program did; an empty box is an empty
    // field still.
    elsewhere("UPDATE \"Data yang dihapus\" SET \"Nama\" = 'X', \"Catatan\" = NULL");
    const ShownRow emptied = db->shownFirst(table);
    EXPECT_NO_THROW(db->saveShown(table, now, {{F::Nama, "ANIK"}}));
    EXPECT_EQ(stored(F::Nama), "X");
    EXPECT_NO_THROW(db->saveShown(table, emptied, {{F::Catatan, ""}}));
    EXPECT_TRUE(db->select(table).front()[F::Catatan].isNull());

    // No row shown: the boxes make the row while the table is still empty, never a second one.
    db->remove(table, {});
    const ShownRow none = db->shownFirst(table);
    EXPECT_TRUE(none.empty());
    const ShownRow made = db->saveShown(table, none, {{F::NoInduk, "000009"}, {F::Nama, "BARU"}});
    EXPECT_FALSE(made.empty());
    EXPECT_EQ(stored(F::Nama), "BARU");
    EXPECT_THROW(db->saveShown(table, none, {{F::Nama, "LAGI"}}), RowChanged);
    EXPECT_EQ(db->count(table), 1);
}
