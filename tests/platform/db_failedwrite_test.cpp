// A write the disk fails midway (full, or failing) and a commit that fails: nothing is written
// outside its transaction, whatever the caller does with the error, and a failed commit says
// whether the rows may be in the files.
#include "db_fixture.h"

#include "support/DiskRefusal.h"

#include <QFile>

#include <cerrno>

using namespace db;

namespace {

class FailedWrite : public dbtest::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        add({{"000001", "ANI"}});
        auto other = Database::open(path("saksi.mdb"), true);
        other->createTable(dbtest::wargaLayout());
        other->insert(table, {QStringLiteral("000001"), QStringLiteral("ANI")});
    }
    long long rowsOf(const QString& file) { return Database::open(path(file))->count(table); }
    bool whole(const QString& file) {
        const auto rows = Database::open(path(file))->query(QStringLiteral("PRAGMA integrity_check"));
        return rows.size() == 1 && rows[0][0].toString() == QLatin1String("ok");
    }
};

// The n-th write of the run fails, for every n the run has: a caller that takes each failed
// insert as that row's refusal and goes on writes nothing once the engine ended the
// transaction, and the commit fails. Before, the rows after the failure were each written in
// a transaction of their own.
TEST_F(FailedWrite, RowsAfterAFailureThatEndedTheTransactionAreNeverWrittenAlone) {
    FailingWrites disk;
    auto d = Database::open(path("desalog.dll"));
    d->exec(QStringLiteral("PRAGMA cache_size=2"));   // pages go to the file midway, as in a large run
    const QString note(3000, QLatin1Char('x'));
    for (const int error : {ENOSPC, EIO}) {
        bool lastRunFailed = true;
        for (int n = 1; lastRunFailed && n < 400; ++n) {
            SCOPED_TRACE(testing::Message() << "errno " << error << ", write " << n);
            disk.failWrite(n, error);
            int refused = 0;
            bool committed = false;
            try {
                Transaction tx(*d);
                for (int i = 0; i < 30; ++i) {
                    std::vector<QVariant> row(dbtest::F::Count);
                    row[dbtest::F::NoInduk] = QString::number(100 + i);
                    row[dbtest::F::Catatan] = note;
                    try {
                        d->insert(table, row);
                    } catch (const Error&) {
                        ++refused;
                    }
                }
                tx.commit();
                committed = true;
            } catch (const CommitUnknown& e) {
                ADD_FAILURE() << "no commit point passed, told as unknown: " << e.what();
            } catch (const Error&) {
            }
            lastRunFailed = disk.failed();
            ASSERT_TRUE(whole("desalog.dll"));
            const long long rows = rowsOf("desalog.dll");
            if (committed) {
                EXPECT_EQ(rows, 1 + 30 - refused);
                EXPECT_FALSE(lastRunFailed && refused == 0) << "a failed write told as written";
            } else {
                EXPECT_EQ(rows, 1) << refused << " inserts refused";
            }
            // Through the connection opened before the failing disk, which may still be armed.
            if (rows != 1) db->remove(table, {{dbtest::F::NoInduk, Op::Ne, QStringLiteral("000001")}});
            if (HasFailure()) return;
        }
        EXPECT_FALSE(lastRunFailed) << "the run never came through";
    }
}

// Once the engine ended the transaction, every statement is refused until the rollback,
// reads included; after it the connection works as before.
TEST_F(FailedWrite, EveryStatementIsRefusedUntilTheRollback) {
    FailingWrites disk;
    auto d = Database::open(path("desalog.dll"));
    disk.failWrite(1, EIO);
    Transaction tx(*d);
    EXPECT_THROW(d->insert(table, {QStringLiteral("000002")}), Error);
    ASSERT_TRUE(d->transactionLost());
    for (const auto& statement : std::vector<std::function<void()>>{
             [&] { d->insert(table, {QStringLiteral("000003")}); },
             [&] { d->count(table); },
             [&] { d->exec(QStringLiteral("DELETE FROM \"Data yang dihapus\"")); },
             [&] { d->begin(); },
             [&] { Recordset(d, table).moveFirst(); },
         }) {
        try {
            statement();
            ADD_FAILURE() << "a statement ran outside the transaction";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), "Transaksi sudah dibatalkan oleh database; tidak ada yang tersimpan");
        }
    }
    EXPECT_THROW(tx.commit(), Error);
    EXPECT_FALSE(d->transactionLost());
    EXPECT_EQ(d->count(table), 1);
    EXPECT_EQ(rowsOf("desalog.dll"), 1);
}

// Over two files the commit point is the deletion of the super-journal. The folder sync right
// after it fails: every row is in both files, and the commit says so (not "nothing written").
// A write that fails before that point is an Error, and nothing of it is in either file.
TEST_F(FailedWrite, ACommitTellsWhetherItsRowsMayBeInTheFiles) {
    FailingWrites disk;
    auto d = Database::open(path("desalog.dll"));
    d->attach(path("saksi.mdb"), QStringLiteral("saksi"));
    const auto write = [&] {
        Transaction tx(*d);
        d->insert(table, {QStringLiteral("000002"), QStringLiteral("BUDI")});
        d->insert(QStringLiteral("saksi.") + table, {QStringLiteral("000002"), QStringLiteral("BUDI")});
        tx.commit();
    };
    disk.failFolderSyncAfterCommit();
    try {
        write();
        ADD_FAILURE() << "the failed sync went unnoticed";
    } catch (const CommitUnknown& e) {
        EXPECT_EQ(e.message(), "Data mungkin sudah tersimpan, tetapi penyimpanannya gagal di akhir (disk I/O error). "
                               "Periksa dulu apakah data itu sudah ada sebelum memasukkannya lagi.");
    } catch (const Error& e) {
        ADD_FAILURE() << "told as nothing written: " << e.what();
    }
    ASSERT_TRUE(disk.failed());
    EXPECT_EQ(rowsOf("desalog.dll"), 2);
    EXPECT_EQ(rowsOf("saksi.mdb"), 2);
    EXPECT_TRUE(whole("desalog.dll") && whole("saksi.mdb"));
    d->remove(table, {{dbtest::F::NoInduk, Op::Eq, QStringLiteral("000002")}});
    d->remove(QStringLiteral("saksi.") + table, {{dbtest::F::NoInduk, Op::Eq, QStringLiteral("000002")}});

    bool lastRunFailed = true;
    for (int n = 1; lastRunFailed && n < 100; ++n) {
        SCOPED_TRACE(testing::Message() << "write " << n);
        disk.failWrite(n, EIO);
        bool committed = false;
        try {
            write();
            committed = true;
        } catch (const CommitUnknown& e) {
            ADD_FAILURE() << "a commit that wrote nothing told as unknown: " << e.what();
        } catch (const Error&) {
        }
        lastRunFailed = disk.failed();
        EXPECT_EQ(committed, !lastRunFailed);
        EXPECT_EQ(rowsOf("desalog.dll"), committed ? 2 : 1);
        EXPECT_EQ(rowsOf("saksi.mdb"), committed ? 2 : 1);
        if (HasFailure()) return;
    }
    EXPECT_FALSE(lastRunFailed);
}

}  // namespace
