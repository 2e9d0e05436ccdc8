// The forms' cursor: navigation, fields by position, finds, sorting and writing.
#include "db_fixture.h"

#include <sqlite3.h>

#include <algorithm>

using namespace db;
using dbtest::DbTest;
namespace F = dbtest::F;

namespace {
QStringList names(Recordset& rs) {
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out << rs.text(F::Nama);
    return out;
}
}  // namespace

TEST_F(DbTest, EmptyTableIsBothBofAndEof) {
    Recordset rs(db, table);
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.recordCount(), 0);
    rs.moveNext();
    rs.movePrevious();
    rs.moveLast();
    EXPECT_TRUE(rs.bof() && rs.eof());
    EXPECT_THROW(rs.field(F::Nama), Error);
    EXPECT_FALSE(rs.findFirst(Criteria::eq(F::Nama, "X")));
    EXPECT_TRUE(rs.noMatch());
}

TEST_F(DbTest, NavigationFollowsOrderOfAdditionWithBofAndEof) {
    add({{"000003", "CICI"}, {"000001", "ANI"}, {"000002", "BUDI"}});
    Recordset rs(db, table);
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.text(F::NoInduk), "000003");  // opened on the first row
    EXPECT_EQ(names(rs), (QStringList{"CICI", "ANI", "BUDI"}));
    EXPECT_TRUE(rs.eof());
    EXPECT_FALSE(rs.bof());
    rs.moveNext();  // stays past the end
    EXPECT_EQ(rs.position(), 3);
    rs.movePrevious();
    EXPECT_EQ(rs.text(F::Nama), "BUDI");
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(rs.eof());
    EXPECT_THROW(rs.text(F::Nama), Error);
    rs.moveNext();
    EXPECT_EQ(rs.text(F::Nama), "CICI");
    rs.moveLast();
    EXPECT_EQ(rs.text(F::Nama), "BUDI");
    EXPECT_THROW(rs.field(F::Count), Error);
    EXPECT_THROW(rs.field(-1), Error);
}

TEST_F(DbTest, FieldsByPositionAndSortedFilteredCursor) {
    db->insert(table, {"000001", "budi", "O", QDate(1990, 5, 1), {}, 34});
    db->insert(table, {"000002", "ANI", "A", QDate(1992, 5, 1), {}, 32});
    db->insert(table, {"000003", "Cici", "O", QDate(1980, 5, 1), {}, 44});
    db->insert(table, {"000004", "ANI", "B", QDate(2000, 5, 1), {}, 24});
    Recordset byName(db, table, {}, {{F::Nama, false}});
    EXPECT_EQ(names(byName), (QStringList{"ANI", "ANI", "budi", "Cici"}));  // case ignored, ties by addition
    byName.moveFirst();
    EXPECT_EQ(byName.text(F::NoInduk), "000002");
    Recordset oldest(db, table, Criteria::eq(F::GolDarah, "O"), {{F::TanggalLahir, false}});
    EXPECT_EQ(oldest.recordCount(), 2);
    EXPECT_EQ(oldest.text(F::NoInduk), "000003");
    EXPECT_EQ(oldest.integer(F::Umur), 44);
    EXPECT_EQ(oldest.text(F::GolDarah), "O");
    Recordset desc(db, table, {}, {{F::Umur, true}});
    EXPECT_EQ(names(desc), (QStringList{"Cici", "budi", "ANI", "ANI"}));
}

// A filtered cursor without a sort keeps the order of addition, also when the rows are found
// through the index of the filtered field, whose order is another.
TEST_F(DbTest, AFilterThroughAnIndexKeepsTheOrderOfAddition) {
    db->createIndex(table, F::Nama);
    add({{"000001", "NURUL"}, {"000002", "ani"}, {"000003", "NANI"}, {"000004", "BUDI"}, {"000005", "nia"},
         {"000006", "NABILA"}});
    Recordset n(db, table, Criteria::prefix(F::Nama, "n"));
    EXPECT_EQ(names(n), (QStringList{"NURUL", "NANI", "nia", "NABILA"}));
    ASSERT_TRUE(n.findFirst(Criteria::prefix(F::Nama, "NA")));
    EXPECT_EQ(n.text(F::NoInduk), "000003");
    n.moveLast();
    EXPECT_EQ(n.text(F::NoInduk), "000006");
    Recordset none(db, table, Criteria::prefix(F::Nama, "Z"));
    EXPECT_TRUE(none.empty());
}

// Letters beyond ASCII are matched without regard to case as well, by the one upper-case rule.
TEST_F(DbTest, PrefixIgnoresCaseOfLettersBeyondAscii) {
    db->createIndex(table, F::Nama);
    add({{"000001", "ÑOÑO"}, {"000002", "MUÑOZ"}, {"000003", "NONO"}, {"000004", "élise"},
         {"000005", "Mulyadi"}});
    const struct {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"ñoño", {"ÑOÑO"}},
        {"Ñ", {"ÑOÑO"}},
        {"muñ", {"MUÑOZ"}},
        {"mu", {"MUÑOZ", "Mulyadi"}},
        {"ÉLI", {"élise"}},
        {"no", {"NONO"}},
        {"ño", {"ÑOÑO"}},
        {"mux", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Recordset rs(db, table, Criteria::prefix(F::Nama, QString::fromUtf8(c.typed)));
        EXPECT_EQ(names(rs), c.found);
        EXPECT_EQ(db->count(table, Criteria::prefix(F::Nama, QString::fromUtf8(c.typed))), c.found.size());
    }
    Recordset all(db, table);
    ASSERT_TRUE(all.findFirst(Criteria::prefix(F::Nama, QStringLiteral("ñoñ"))));
    EXPECT_EQ(all.text(F::NoInduk), "000001");
}

TEST_F(DbTest, FindsMoveInCursorOrderAndLeavePositionOnNoMatch) {
    add({{"000001", "ANI"}, {"000002", "BUDI"}, {"000003", "ANITA"}, {"000004", "CICI"},
         {"000005", "ANI'S"}, {"000006", "ANI%"}});
    Recordset rs(db, table);
    const Criteria ani = Criteria::prefix(F::Nama, "ani");
    ASSERT_TRUE(rs.findFirst(ani));
    EXPECT_EQ(rs.text(F::NoInduk), "000001");
    ASSERT_TRUE(rs.findNext(ani));
    EXPECT_EQ(rs.text(F::NoInduk), "000003");
    ASSERT_TRUE(rs.findLast(ani));
    EXPECT_EQ(rs.text(F::NoInduk), "000006");
    ASSERT_TRUE(rs.findPrevious(ani));
    EXPECT_EQ(rs.text(F::NoInduk), "000005");
    EXPECT_FALSE(rs.findFirst(Criteria::eq(F::Nama, "ani")));  // Eq keeps letter case
    EXPECT_TRUE(rs.noMatch());
    EXPECT_EQ(rs.text(F::NoInduk), "000005");
    EXPECT_TRUE(rs.findFirst(Criteria::eq(F::Nama, "ANI'S")));
    EXPECT_EQ(rs.text(F::NoInduk), "000005");
    EXPECT_TRUE(rs.findFirst(Criteria::prefix(F::Nama, "ANI%")));
    EXPECT_EQ(rs.text(F::NoInduk), "000006");
    EXPECT_FALSE(rs.findNext(Criteria::prefix(F::Nama, "ANI%")));
    // Several fields at once.
    rs.moveFirst();
    EXPECT_TRUE(rs.findNext(Criteria{{F::Nama, Op::Prefix, "AN"}, {F::NoInduk, Op::Gt, "000003"}}));
    EXPECT_EQ(rs.text(F::NoInduk), "000005");
    // In a sorted cursor a find follows the sort.
    Recordset sorted(db, table, {}, {{F::NoInduk, true}});
    ASSERT_TRUE(sorted.findFirst(ani));
    EXPECT_EQ(sorted.text(F::NoInduk), "000006");
    ASSERT_TRUE(sorted.findNext(ani));
    EXPECT_EQ(sorted.text(F::NoInduk), "000005");
}

TEST_F(DbTest, FindSeesWritesMadeBetweenFinds) {
    add({{"000001", "ANI"}, {"000002", "BUDI"}, {"000003", "ANI"}});
    Recordset rs(db, table);
    const Criteria ani = Criteria::eq(F::Nama, "ANI");
    ASSERT_TRUE(rs.findFirst(ani));
    db->update(table, Criteria::eq(F::NoInduk, "000003"), {{F::Nama, "ANTO"}});
    EXPECT_FALSE(rs.findNext(ani));
    db->update(table, Criteria::eq(F::NoInduk, "000002"), {{F::Nama, "ANI"}});
    ASSERT_TRUE(rs.findNext(ani));
    EXPECT_EQ(rs.text(F::NoInduk), "000002");
}

TEST_F(DbTest, AddNewEditUpdateAndDelete) {
    add({{"000001", "ANI"}, {"000002", "BUDI"}});
    Recordset rs(db, table, {}, {{F::Nama, false}});
    rs.addNew();
    rs.setField(F::NoInduk, "000003");
    rs.setField(F::Nama, "ABDUL");
    rs.setField(F::TanggalLahir, QDate(2001, 2, 3));
    EXPECT_EQ(rs.text(F::Nama), "ABDUL");  // the buffer reads back while adding
    rs.update();
    // The new row is current and at the end of the cursor, until requery sorts it in.
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.position(), 2);
    EXPECT_EQ(rs.text(F::NoInduk), "000003");
    EXPECT_EQ(rs.date(F::TanggalLahir), QDate(2001, 2, 3));
    rs.requery();
    EXPECT_EQ(rs.position(), 0);
    EXPECT_EQ(rs.text(F::NoInduk), "000003");

    rs.moveLast();
    rs.edit();
    rs.setField(F::Nama, "BUDIMAN");
    rs.setField(F::Umur, "41");
    rs.cancelUpdate();
    EXPECT_EQ(rs.text(F::Nama), "BUDI");
    rs.edit();
    rs.setField(F::Nama, "BUDIMAN");
    rs.setField(F::Umur, "41");
    rs.update();
    EXPECT_EQ(rs.text(F::Nama), "BUDIMAN");
    EXPECT_EQ(db->select(table, Criteria::eq(F::NoInduk, "000002"))[0][F::Umur].toLongLong(), 41);

    rs.moveFirst();  // ABDUL, ANI, BUDIMAN
    rs.deleteCurrent();
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_THROW(rs.field(F::Nama), Error);
    rs.moveNext();
    EXPECT_EQ(rs.text(F::Nama), "ANI");
    EXPECT_EQ(db->count(table), 2);
    // Deleting every row the usual way.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) rs.deleteCurrent();
    EXPECT_EQ(db->count(table), 0);
    EXPECT_TRUE(rs.bof() && rs.eof());
}

TEST_F(DbTest, TooWideSetFieldFailsAndUpdateKeepsTheBuffer) {
    add({{"000001", "ANI"}});
    Recordset rs(db, table);
    rs.addNew();
    EXPECT_THROW(rs.setField(F::NoInduk, "0000001"), Error);
    EXPECT_THROW(rs.setField(F::Umur, "dua"), Error);
    rs.setField(F::Nama, "ABCDEFGHIJ");
    rs.update();
    EXPECT_EQ(rs.text(F::Nama), "ABCDEFGHIJ");
    EXPECT_THROW(rs.setField(F::Nama, "X"), Error);  // not adding or editing
    rs.edit();
    EXPECT_THROW(rs.setField(F::Nama, "ABCDEFGHIJK"), Error);
    EXPECT_EQ(rs.text(F::Nama), "ABCDEFGHIJ");
    // An engine error at update keeps the edit going: the row was deleted meanwhile.
    rs.setField(F::Nama, "BARU");
    db->remove(table, Criteria::eq(F::Nama, "ABCDEFGHIJ"));
    EXPECT_THROW(rs.update(), Error);
    EXPECT_TRUE(rs.editing());
    EXPECT_EQ(rs.text(F::Nama), "BARU");
}

TEST_F(DbTest, RequerySeesOthersAndKeepsTheCurrentRow) {
    add({{"000001", "ANI"}, {"000002", "BUDI"}});
    Recordset rs(db, table);
    rs.moveLast();
    db->insert(table, {"000003", "CICI"});
    EXPECT_EQ(rs.recordCount(), 2);
    rs.requery();
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.text(F::Nama), "BUDI");
    db->update(table, Criteria::eq(F::Nama, "BUDI"), {{F::GolDarah, "AB"}});
    EXPECT_EQ(rs.text(F::GolDarah), "AB");  // a write on this connection is read again
    db->remove(table, Criteria::eq(F::Nama, "BUDI"));
    EXPECT_THROW(rs.text(F::Nama), Error);
}

TEST_F(DbTest, LongScansReadTheRightRowsInBothDirections) {
    const int n = 150;  // more than one block of fetched rows
    {
        Transaction t(*db);
        for (int i = 1; i <= n; ++i)
            db->insert(table, {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                               QStringLiteral("W%1").arg(i), {}, {}, {}, i});
        t.commit();
    }
    Recordset rs(db, table);
    int i = 0;
    for (; !rs.eof(); rs.moveNext()) {
        ++i;
        ASSERT_EQ(rs.integer(F::Umur), i);
        if (i == 100) {  // a field not read so far, in the middle of a block
            EXPECT_EQ(rs.text(F::Nama), "W100");
            db->update(table, Criteria::eq(F::Umur, 101), {{F::Nama, "UBAH"}});
        }
        if (i == 101) {
            EXPECT_EQ(rs.text(F::Nama), "UBAH");
        }
    }
    EXPECT_EQ(i, n);
    for (rs.moveLast(); !rs.bof(); rs.movePrevious()) {
        ASSERT_EQ(rs.integer(F::Umur), i);
        ASSERT_EQ(rs.text(F::NoInduk).toInt(), i);
        --i;
    }
    EXPECT_EQ(i, 0);
    // A row deleted by another connection while its block was fetched is an error to read.
    rs.moveTo(10);
    rs.integer(F::Umur);
    rs.moveNext();
    rs.integer(F::Umur);
    Database::open(path("desalog.dll"))->remove(table, Criteria::eq(F::Umur, 13));
    rs.moveNext();
    EXPECT_THROW(rs.integer(F::Umur), Error);
    rs.requery();
    EXPECT_EQ(rs.recordCount(), n - 1);
    EXPECT_EQ(rs.integer(F::Umur), 14);  // the deleted row's place
    EXPECT_EQ(rs.row().size(), size_t(F::Count));
    EXPECT_EQ(rs.row()[F::Nama].toString(), "W14");
}

// A long read in stored order fetches its rows by ranges of the key, in blocks that grow as the
// reading goes on: every row reads right, fields of every kind, with the rowids running without
// a gap or with gaps; a row another program deletes before its block is fetched reads as deleted,
// and one this program deletes is not read again.
TEST_F(DbTest, ALongScanInStoredOrderReadsEveryRowOfEveryKind) {
    const int n = 5000;
    {
        Transaction t(*db);
        for (int i = 1; i <= n; ++i)
            db->insert(table, {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("W%1").arg(i), {},
                               QDate(2000, 1, 1).addDays(i), {}, i, {}, {}, QStringLiteral("catatan %1").arg(i), i / 4.0});
        t.commit();
    }
    const auto scan = [&](const std::vector<int>& gone) {
        Recordset rs(db, table);
        int i = 0, rows = 0;
        for (; !rs.eof(); rs.moveNext()) {
            ++rows;
            do ++i;
            while (std::find(gone.begin(), gone.end(), i) != gone.end());
            ASSERT_EQ(rs.integer(F::Umur), i);
            ASSERT_EQ(rs.text(F::Nama), QStringLiteral("W%1").arg(i));
            ASSERT_EQ(rs.field(F::Umur).typeId(), QMetaType::LongLong);
            ASSERT_EQ(rs.date(F::TanggalLahir), QDate(2000, 1, 1).addDays(i));
            ASSERT_EQ(rs.number(F::Berat), i / 4.0);
            ASSERT_EQ(rs.text(F::Catatan), QStringLiteral("catatan %1").arg(i));
            ASSERT_TRUE(rs.isNull(F::GolDarah));
        }
        EXPECT_EQ(rows, n - int(gone.size()));
        EXPECT_EQ(rs.recordCount(), rows);
    };
    scan({});
    const std::vector<int> gaps = {1, 700, 701, 2048, n};
    for (int g : gaps) db->remove(table, Criteria::eq(F::Umur, g));
    {
        SCOPED_TRACE("with gaps");
        scan(gaps);
    }
    db->remove(table, {});
    {
        Transaction t(*db);
        for (int i = 1; i <= n; ++i) db->insert(table, {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), {}, {}, {}, {}, i});
        t.commit();
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path("desalog.dll").toUtf8().constData(), &other), SQLITE_OK);
    Recordset rs(db, table);
    int read = 0;
    bool refused = false;
    for (; !rs.eof(); rs.moveNext()) {
        ++read;
        if (read == 2100)
            sqlite3_exec(other, "DELETE FROM \"Data yang dihapus\" WHERE \"Umur\" = 4000", nullptr, nullptr, nullptr);
        if (read == 4000) {
            EXPECT_THROW(rs.integer(F::Umur), Error) << "deleted by another program before its block was read";
            refused = true;
            continue;
        }
        ASSERT_EQ(rs.integer(F::Umur), read);
    }
    sqlite3_close(other);
    EXPECT_TRUE(refused);
    rs.requery();
    EXPECT_EQ(rs.recordCount(), n - 1);
    rs.moveTo(3999);
    EXPECT_EQ(rs.integer(F::Umur), 4001);
}

// A cursor's opening and its finds read under one read of the file when the connection is idle,
// and leave no lock behind: another program writes at once afterwards. Inside a transaction of
// the program, and while another read of the connection is under way, they read as before and
// leave both as they were.
TEST_F(DbTest, OpeningsAndFindsLeaveTheFileFreeAndTheConnectionAsTheyFoundIt) {
    add({{"000001", "ANI"}, {"000002", "BUDI"}, {"000003", "CICI"}});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path("desalog.dll").toUtf8().constData(), &other), SQLITE_OK);   // no busy wait
    const auto otherWrites = [&] {
        return sqlite3_exec(other, "UPDATE \"Data yang dihapus\" SET \"Gol.Darah\" = 'O'", nullptr, nullptr, nullptr) ==
               SQLITE_OK;
    };
    {
        Recordset rs(db, table);
        EXPECT_TRUE(sqlite3_get_autocommit(db->handle()));
        EXPECT_TRUE(otherWrites()) << "no lock left by the opening";
        ASSERT_TRUE(rs.findFirst(Criteria::eq(F::NoInduk, "000002")));
        EXPECT_TRUE(sqlite3_get_autocommit(db->handle()));
        EXPECT_TRUE(otherWrites()) << "no lock left by the find";
        EXPECT_EQ(rs.text(F::Nama), "BUDI");
        EXPECT_EQ(rs.text(F::GolDarah), "O") << "the row as written by the other program before the find";
        EXPECT_FALSE(rs.findFirst(Criteria::eq(F::NoInduk, "000009")));
        EXPECT_EQ(rs.text(F::Nama), "BUDI");
    }
    {
        Transaction t(*db);
        Recordset rs(db, table);
        ASSERT_TRUE(rs.findFirst(Criteria::eq(F::Nama, "CICI")));
        db->update(table, Criteria::eq(F::Nama, "CICI"), {{F::GolDarah, "AB"}});
        EXPECT_EQ(rs.text(F::GolDarah), "AB");
        EXPECT_EQ(db->transactionDepth(), 1);
        t.commit();
    }
    EXPECT_TRUE(sqlite3_get_autocommit(db->handle()));
    EXPECT_EQ(db->select(table, Criteria::eq(F::Nama, "CICI")).front()[F::GolDarah].toString(), "AB");
    {
        sqlite3_stmt* reading = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db->handle(), "SELECT rowid FROM \"Data yang dihapus\" ORDER BY rowid", -1, &reading,
                                     nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(reading), SQLITE_ROW);
        Recordset rs(db, table);
        ASSERT_TRUE(rs.findFirst(Criteria::eq(F::Nama, "ANI")));
        EXPECT_EQ(rs.text(F::NoInduk), "000001");
        EXPECT_EQ(sqlite3_step(reading), SQLITE_ROW) << "the connection's other read goes on";
        EXPECT_EQ(sqlite3_step(reading), SQLITE_ROW);
        EXPECT_EQ(sqlite3_step(reading), SQLITE_DONE);
        sqlite3_finalize(reading);
    }
    EXPECT_TRUE(otherWrites());
    sqlite3_close(other);
}

// Finds in a sorted cursor and in stored order place their matches right, whether the rowids lie
// close together or far apart (most rows deleted), from first to last and back.
TEST_F(DbTest, FindsPlaceTheirMatchesWithRowidsCloseTogetherOrFarApart) {
    struct Case {
        const char* what;
        int keepEvery;   // rows kept: every n-th
        bool sorted;
    } cases[] = {{"sorted, close together", 1, true},   {"sorted, far apart", 100, true},
                 {"stored order, close together", 1, false}, {"stored order, far apart", 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db->remove(table, {});
        {
            Transaction t(*db);
            for (int i = 1; i <= 3000; ++i)
                db->insert(table, {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                                   QStringLiteral("%1%2").arg(i % 3 == 0 ? "A" : "B").arg(3000 - i, 4, 10, QLatin1Char('0')), {}, {}, {}, i});
            t.commit();
        }
        if (c.keepEvery > 1) db->exec(QStringLiteral("DELETE FROM \"Data yang dihapus\" WHERE \"Umur\" % 100 <> 0"));
        Recordset rs(db, table, {}, c.sorted ? Sort{{F::Nama, false}} : Sort{});
        // The matches in cursor order: names beginning with A, i.e. Umur a multiple of 3.
        QList<int> expected;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (rs.text(F::Nama).startsWith(u'A')) expected << int(rs.integer(F::Umur));
        ASSERT_FALSE(expected.isEmpty());
        const Criteria a = Criteria::prefix(F::Nama, QStringLiteral("a"));
        QList<int> forward, backward;
        for (bool found = rs.findFirst(a); found; found = rs.findNext(a)) forward << int(rs.integer(F::Umur));
        for (bool found = rs.findLast(a); found; found = rs.findPrevious(a)) backward.prepend(int(rs.integer(F::Umur)));
        EXPECT_EQ(forward, expected);
        EXPECT_EQ(backward, expected);
        ASSERT_TRUE(rs.findFirst(Criteria::eq(F::Umur, expected.back())));
        EXPECT_EQ(rs.text(F::NoInduk), QStringLiteral("%1").arg(expected.back(), 6, 10, QLatin1Char('0')));
        EXPECT_FALSE(rs.findNext(a)) << "nothing after the last match";
    }
}

// A stored-order cursor over the whole table knows its rowids without reading the table when
// they run without a gap; with gaps it reads them. Either way it holds exactly the table's rows.
TEST_F(DbTest, StoredOrderHoldsExactlyTheRowsWithAndWithoutGaps) {
    struct Case {
        const char* what;
        std::vector<const char*> removed;
    } cases[] = {
        {"no gap", {}},
        {"first removed", {"A"}},
        {"middle removed", {"C"}},
        {"last removed", {"E"}},
        {"two removed", {"B", "D"}},
        {"all removed", {"A", "B", "C", "D", "E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db->remove(table, {});
        add({{"1", "A"}, {"2", "B"}, {"3", "C"}, {"4", "D"}, {"5", "E"}});
        for (const char* n : c.removed) db->remove(table, Criteria::eq(F::Nama, QString::fromLatin1(n)));
        QStringList expected;
        std::vector<long long> ids;
        for (const auto& r : db->query(QStringLiteral("SELECT rowid, \"Nama\" FROM \"Data yang dihapus\" ORDER BY rowid"))) {
            ids.push_back(r[0].toLongLong());
            expected << r[1].toString();
        }
        Recordset rs(db, table);
        EXPECT_EQ(rs.recordCount(), (long long)ids.size());
        EXPECT_EQ(names(rs), expected);
        for (size_t i = 0; i < ids.size(); ++i) {
            rs.moveTo((long long)i);
            EXPECT_EQ(rs.currentId(), ids[i]);
        }
        // A row added later and a requery after removing one.
        db->insert(table, {QStringLiteral("9"), QStringLiteral("Z")});
        rs.requery();
        EXPECT_EQ(rs.recordCount(), (long long)ids.size() + 1);
        rs.moveLast();
        EXPECT_EQ(rs.text(F::Nama), "Z");
        db->remove(table, Criteria::eq(F::Nama, "Z"));
        rs.requery();
        EXPECT_EQ(names(rs), expected);
    }
}

namespace {
// n rows whose names run backwards: in order of name the rows come last added first.
void addBackwards(Database& d, const QString& table, int n) {
    Transaction t(d);
    for (int i = 1; i <= n; ++i)
        d.insert(table, {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                         QStringLiteral("N%1").arg(n - i, 4, 10, QLatin1Char('0')), {}, {}, {}, i});
    t.commit();
}
}  // namespace

// A whole table in an order, larger than the rowids a cursor reads at open: it moves, reads,
// finds and writes over all its rows as a small one does.
TEST_F(DbTest, ALargeOrderedCursorReachesEveryRow) {
    const int n = 1500;
    addBackwards(*db, table, n);
    Recordset rs(db, table, {}, {{F::Nama, false}});
    EXPECT_EQ(rs.recordCount(), n);
    EXPECT_EQ(rs.integer(F::Umur), n);
    rs.moveLast();
    EXPECT_EQ(rs.integer(F::Umur), 1);
    rs.moveTo(1000);
    EXPECT_EQ(rs.text(F::Nama), "N1000");
    int i = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) ASSERT_EQ(rs.integer(F::Umur), n - i++);
    EXPECT_EQ(i, n);

    Recordset found(db, table, {}, {{F::Nama, false}});
    ASSERT_TRUE(found.findFirst(Criteria::eq(F::Umur, 3)));
    EXPECT_EQ(found.position(), n - 3);
    ASSERT_TRUE(found.findPrevious(Criteria::prefix(F::Nama, "N0")));
    EXPECT_EQ(found.text(F::Nama), "N0999");

    Recordset added(db, table, {}, {{F::Nama, false}});
    added.addNew();
    added.setField(F::Nama, "A");
    added.update();
    EXPECT_EQ(added.recordCount(), n + 1);
    EXPECT_EQ(added.position(), n) << "the new row last, until requery";
    EXPECT_EQ(added.text(F::Nama), "A");
    added.moveTo(n - 1);
    EXPECT_EQ(added.integer(F::Umur), 1);
    added.requery();
    EXPECT_EQ(added.position(), n) << "the current row kept at its new place";
    EXPECT_EQ(added.integer(F::Umur), 1);
    added.moveFirst();
    EXPECT_EQ(added.text(F::Nama), "A");

    Recordset removed(db, table, {}, {{F::Nama, false}});
    removed.moveTo(700);
    const QString next = [&] { removed.moveNext(); const QString s = removed.text(F::Nama); removed.movePrevious(); return s; }();
    removed.deleteCurrent();
    EXPECT_EQ(removed.recordCount(), n);
    removed.moveNext();
    EXPECT_EQ(removed.text(F::Nama), next);
    removed.moveTo(1200);
    const long long id = removed.currentId();
    removed.requery();
    EXPECT_EQ(removed.currentId(), id) << "a current row past the first ones kept by requery";
}

// Written by another connection after the cursor opened and before its later rows are read: it
// keeps the rows it counted, those read at open first; a row gone since reads as deleted, rows
// added since wait for requery.
TEST_F(DbTest, ALargeOrderedCursorKeepsItsCountWhenWrittenBeforeItsLaterRowsAreRead) {
    const int n = 1500;
    addBackwards(*db, table, n);
    Recordset fewer(db, table, {}, {{F::Nama, false}});
    {
        auto other = Database::open(path("desalog.dll"));
        other->remove(table, Criteria::eq(F::Umur, 1));   // the last row in order of name
        other->remove(table, Criteria::eq(F::Umur, 2));
        for (int i = 0; i < 3; ++i) other->insert(table, {QStringLiteral("X"), QStringLiteral("ZZZ")});
    }
    EXPECT_EQ(fewer.recordCount(), n);
    fewer.moveTo(n - 3);
    EXPECT_EQ(fewer.integer(F::Umur), 3);
    fewer.moveNext();
    EXPECT_EQ(fewer.text(F::Nama), "ZZZ") << "a row of the other connection in a place left free";
    fewer.moveLast();
    EXPECT_EQ(fewer.text(F::Nama), "ZZZ");
    fewer.requery();
    EXPECT_EQ(fewer.recordCount(), n + 1);

    // Only removed: the places left at the end read as deleted.
    db->remove(table, Criteria::eq(F::Nama, "ZZZ"));
    Recordset gone(db, table, {}, {{F::Nama, false}});
    Database::open(path("desalog.dll"))->remove(table, Criteria::eq(F::Umur, 3));
    EXPECT_EQ(gone.recordCount(), n - 2);
    gone.moveTo(n - 4);
    EXPECT_EQ(gone.integer(F::Umur), 4);
    gone.moveNext();
    EXPECT_THROW(gone.integer(F::Umur), Error);
    gone.requery();
    EXPECT_EQ(gone.recordCount(), n - 3);
}

// Moved to its end first, the cursor reads its last rowids only; written after that, the rows it
// read first and last keep their places and the middle is read as it is now.
TEST_F(DbTest, ALargeOrderedCursorMovedToItsEndKeepsTheLastRowsItRead) {
    const int n = 1500;
    addBackwards(*db, table, n);
    Recordset rs(db, table, {}, {{F::Nama, false}});
    rs.moveLast();
    EXPECT_EQ(rs.integer(F::Umur), 1);
    for (int i = 2; i <= 70; ++i) {
        rs.movePrevious();
        ASSERT_EQ(rs.integer(F::Umur), i);
    }
    Database::open(path("desalog.dll"))->remove(table, Criteria::eq(F::Umur, 750));
    rs.moveTo(100);
    EXPECT_EQ(rs.integer(F::Umur), n - 100);
    rs.moveTo(n - 513);
    EXPECT_THROW(rs.integer(F::Umur), Error) << "the middle one row short: its last place reads as deleted";
    rs.moveTo(n - 514);
    EXPECT_EQ(rs.integer(F::Umur), 513) << "the middle as it is now, one row up";
    rs.moveTo(n - 512);
    EXPECT_EQ(rs.integer(F::Umur), 512) << "the last rows as they were read";
    rs.requery();
    EXPECT_EQ(rs.recordCount(), n - 1);
    EXPECT_EQ(rs.integer(F::Umur), 512);

    Recordset small(db, table, {}, {{F::Nama, true}});
    int i = 0;
    for (small.moveLast(); !small.bof(); small.movePrevious()) ASSERT_NE(small.integer(F::Umur), 750) << ++i;
    EXPECT_EQ(small.recordCount(), n - 1);
}
