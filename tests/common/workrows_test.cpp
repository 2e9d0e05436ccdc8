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
