// The rows a form keeps in a working table shared with the same form of other programs: each
// holder (its own connection, as another program has) lists and deletes only its own rows; rows
// that no holder owns go only when nobody holds the table.

#include <QFileInfo>

#include "common/Layouts.h"
#include "common/WorkRows.h"
#include "platform/db/Database.h"
#include "support/TempOffice.h"

namespace {

namespace P = Penduduk;

class WorkRowsTest : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        test = connection();
        test->remove(table(), {});
    }
    static QString table() { return QString::fromUtf8(TemplatePindah::Table); }
    db::DatabasePtr connection() const { return db::Database::open(office->path(QString::fromUtf8(dbfile::Penduduk))); }
    static std::vector<QVariant> row(const QString& induk) {
        std::vector<QVariant> r(P::FieldCount);
        r[P::NoInduk] = induk;
        return r;
    }
    static QStringList induks(const std::vector<std::vector<QVariant>>& rows) {
        QStringList out;
        for (const auto& r : rows) out << db::textAt(r, P::NoInduk);
        return out;
    }
    QStringList stored() const {
        QStringList out;
        for (const auto& r : test->select(table())) out << db::textAt(r, P::NoInduk);
        return out;
    }
    // A row as a program killed with its form open left it.
    void left(const QString& induk) { test->insert(table(), row(induk)); }

    db::DatabasePtr test;
};

TEST_F(WorkRowsTest, EachHolderListsAndDeletesOnlyItsOwnRows) {
    auto da = connection(), db_ = connection();
    common::WorkRows a(table()), b(table());
    a.take(*da);
    a.add(*da, row("1"));
    b.take(*db_);   // the other program opens: nothing of A's goes
    b.add(*db_, row("2"));
    a.add(*da, row("3"));
    EXPECT_EQ(induks(a.values(da)), QStringList({"1", "3"}));
    EXPECT_EQ(induks(b.values(db_)), QStringList({"2"}));

    const auto listed = b.rows(db_);
    ASSERT_EQ(listed.size(), 1u);
    a.remove(*da, listed[0].first);   // not A's: stays
    EXPECT_EQ(stored(), QStringList({"1", "2", "3"}));

    b.release(db_.get());
    EXPECT_EQ(stored(), QStringList({"1", "3"}));
    EXPECT_EQ(induks(a.values(da)), QStringList({"1", "3"}));
    a.release(da.get());
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(WorkRowsTest, RowsNobodyOwnsGoOnlyWhenNobodyHoldsTheTable) {
    struct Case {
        const char* what;
        bool otherHolds;          // another program holds the table while A opens and closes
        QStringList afterTake;    // the table once A has taken it
        QStringList afterRelease; // once A has let it go
    };
    const Case cases[] = {
        {"nobody else holds it", false, {}, {}},
        {"another program holds it", true, {"9"}, {"9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test->remove(table(), {});
        auto da = connection(), dother = connection();
        common::WorkRows a(table()), other(table());
        if (c.otherHolds) other.take(*dother);
        left("9");
        a.take(*da);
        EXPECT_EQ(stored(), c.afterTake);
        EXPECT_TRUE(a.values(da).empty()) << "never taken for A's own";
        a.release(da.get());
        EXPECT_EQ(stored(), c.afterRelease);
        other.release(dother.get());
        EXPECT_TRUE(stored().isEmpty()) << "the last holder takes them away";
    }
}

TEST_F(WorkRowsTest, ASaveThatFailsKeepsTheRowsAndThemAsTheFormsOwn) {
    auto d = connection();
    common::WorkRows a(table());
    a.take(*d);
    a.add(*d, row("1"));
    {
        db::Transaction tx(*d);
        a.removeAll(*d);
        EXPECT_TRUE(stored().size() == 1u);   // not committed: the other connection still sees it
    }
    EXPECT_EQ(induks(a.values(d)), QStringList({"1"}));
    {
        db::Transaction tx(*d);
        a.removeAll(*d);
        tx.commit();
        a.forgetAll();
    }
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(a.count(), 0);
}

TEST_F(WorkRowsTest, TheMarkerStandsBesideTheDataFile) {
    auto d = connection();
    common::WorkRows a(table());
    a.take(*d);
    EXPECT_TRUE(a.taken());
    const QFileInfo data(d->path());
    EXPECT_TRUE(QFileInfo::exists(data.absolutePath() + "/." + data.fileName() + "-template pindah.lock"));
}

}  // namespace

namespace {

// The rows a step appends, however many, are the form's by their rowids; every read and delete
// through the form's filter keeps to them, with the rows of another holder before, between or
// after them.
TEST_F(WorkRowsTest, AppendedRowsAreOwnedAndTheFilterKeepsToThem) {
    struct Case {
        const char* what;
        int before, mine, between, after;   // rows of the other holder around this form's
    };
    const Case cases[] = {
        {"alone in the table", 0, 3, 0, 0},
        {"others before", 2, 3, 0, 0},
        {"others after", 0, 3, 0, 2},
        {"others between two appends", 1, 2, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test->remove(table(), {});
        auto da = connection(), dother = connection();
        common::WorkRows a(table()), other(table());
        a.take(*da);
        other.take(*dother);
        for (int i = 0; i < c.before; ++i) other.add(*dother, row("o"));
        const auto append = [&](int n, const QString& induk) {
            db::Transaction tx(*da);
            const db::RowIds ids = common::WorkRows::appended(*da, table(), [&] {
                for (int i = 0; i < n; ++i) da->insert(table(), row(induk));
                return (long long)n;
            });
            tx.commit();
            a.own(ids);
            return ids.count();
        };
        EXPECT_EQ(append(c.mine, "a"), c.mine);
        for (int i = 0; i < c.between; ++i) other.add(*dother, row("o"));
        if (c.between) {
            EXPECT_EQ(append(1, "b"), 1);
        }
        for (int i = 0; i < c.after; ++i) other.add(*dother, row("o"));
        const int mine = c.mine + (c.between ? 1 : 0);
        EXPECT_EQ(a.count(), mine);
        EXPECT_EQ(da->count(table(), a.criteria()), mine);
        for (const auto& r : da->select(table(), a.criteria())) EXPECT_NE(db::textAt(r, P::NoInduk), "o");
        a.removeAll(*da);
        a.forgetAll();
        EXPECT_EQ(test->count(table()), c.before + c.between + c.after) << "the other holder's rows stay";
        a.release(da.get());
        other.release(dother.get());
        EXPECT_EQ(test->count(table()), 0);
    }
}

// A form's table taken in another file (another office folder) lets the first go: its rows
// there are no longer the form's.
TEST_F(WorkRowsTest, TakingTheTableOfAnotherFileForgetsTheFirst) {
    auto d = connection();
    common::WorkRows a(table());
    a.add(*d, row("1"));
    ASSERT_EQ(a.count(), 1);
    auto second = std::make_unique<TempOffice>();
    auto elsewhere = db::Database::open(second->path(QString::fromUtf8(dbfile::Penduduk)));
    const long long id = a.rows(d).front().first;
    a.take(*elsewhere);
    EXPECT_EQ(a.count(), 0);
    EXPECT_FALSE(a.owns(id));
    a.release(elsewhere.get());
    elsewhere.reset();
    EXPECT_EQ(test->count(table()), 1) << "swept only by a holder of the first file";
}

}  // namespace
