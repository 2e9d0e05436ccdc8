// Transactions, attached files and whole-file copies.
#include "db_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <atomic>
#include <thread>

using namespace db;
using dbtest::DbTest;
namespace F = dbtest::F;

TEST_F(DbTest, RollbackLeavesNothingAndCommitKeepsAll) {
    {
        Transaction t(*db);
        db->insert(table, {"000001", "ANI"});
        Recordset rs(db, table);
        rs.addNew();
        rs.setField(F::Nama, "BUDI");
        rs.update();
        EXPECT_EQ(db->count(table), 2);
    }  // not committed
    EXPECT_EQ(db->count(table), 0);
    EXPECT_EQ(db->transactionDepth(), 0);
    {
        Transaction t(*db);
        db->insert(table, {"000001", "ANI"});
        t.commit();
    }
    EXPECT_EQ(Database::open(path("desalog.dll"))->count(table), 1);  // seen by another connection
    EXPECT_THROW(db->commit(), Error);
}

TEST_F(DbTest, InnerRollbackUndoesOnlyItsOwnRows) {
    Transaction outer(*db);
    db->insert(table, {"000001", "ANI"});
    {
        Transaction inner(*db);
        db->insert(table, {"000002", "BUDI"});
        EXPECT_EQ(db->transactionDepth(), 2);
    }
    db->begin();
    db->insert(table, {"000003", "CICI"});
    db->commit();
    outer.commit();
    const auto rows = db->select(table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][F::Nama].toString(), "CICI");
}

TEST_F(DbTest, OneTransactionSpansAnAttachedFile) {
    auto other = Database::open(path("penduduk.mdb"), true);
    other->createTable(dbtest::wargaLayout("PENDUDUK"));
    other->insert("PENDUDUK", {"000009", "DEDI"});
    other.reset();
    EXPECT_THROW(db->attach(path("tidak-ada.mdb"), "x"), Error);
    db->attach(path("penduduk.mdb"), "pdd");
    EXPECT_TRUE(db->hasTable("pdd.PENDUDUK"));
    EXPECT_FALSE(db->hasTable("PENDUDUK"));

    // A move between files: copy, then delete the original, all or nothing.
    auto move = [&](bool fail) {
        Transaction t(*db);
        const auto row = db->select("pdd.PENDUDUK", Criteria::eq(F::NoInduk, "000009"));
        db->insert(table, row[0]);
        EXPECT_EQ(db->remove("pdd.PENDUDUK", Criteria::eq(F::NoInduk, "000009")), 1);
        if (fail) db->insert(table, {"0000010"});  // too wide: the whole move fails
        t.commit();
    };
    EXPECT_THROW(move(true), Error);
    EXPECT_EQ(db->count("pdd.PENDUDUK"), 1);
    EXPECT_EQ(db->count(table), 0);
    move(false);
    Recordset rs(db, "pdd.PENDUDUK");
    EXPECT_TRUE(rs.eof());
    db->detach("pdd");
    EXPECT_EQ(Database::open(path("penduduk.mdb"))->count("PENDUDUK"), 0);
    EXPECT_EQ(db->count(table), 1);
}

// "alias.table" means the attached file's table only while that file is attached: a name
// asked before the attaching, and again after a detaching and another file attached under the
// same alias, reaches the file attached now.
TEST_F(DbTest, AnAliasNameFollowsTheFileAttachedUnderIt) {
    for (const char* file : {"satu.mdb", "dua.mdb"}) {
        auto other = Database::open(path(file), true);
        other->createTable(dbtest::wargaLayout("PENDUDUK"));
        other->insert("PENDUDUK", {"000001", QString::fromUtf8(file).section(u'.', 0, 0).toUpper()});
    }
    const auto nameIn = [&] {
        const auto hit = db->first("pdd.PENDUDUK", Criteria::eq(F::NoInduk, "000001"));
        return hit ? db::asText(hit->second[F::Nama]) : QString();
    };
    EXPECT_THROW(nameIn(), Error);   // nothing attached: no such table
    db->attach(path("satu.mdb"), "pdd");
    EXPECT_EQ(nameIn(), "SATU");
    db->detach("pdd");
    EXPECT_THROW(nameIn(), Error);
    db->attach(path("dua.mdb"), "PDD");
    EXPECT_EQ(nameIn(), "DUA");
}

TEST_F(DbTest, CopyIsAWholeDatabaseAndIsRefusedInsideATransaction) {
    db->insert(table, {"000001", "ANI"});
    // A journal left by a crash beside the old target must not be played into the copy.
    QFile stale(path("Backup.mdb-journal"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(4096, 'x'));
    stale.close();
    Database::copyFile(path("desalog.dll"), path("Backup.mdb"));
    EXPECT_FALSE(QFile::exists(path("Backup.mdb-journal")));
    EXPECT_EQ(Database::open(path("Backup.mdb"))->select(table)[0][F::Nama].toString(), "ANI");
    EXPECT_THROW(Database::copyFile(path("desalog.dll"), path("Backup.mdb"), false), Error);
    EXPECT_THROW(Database::copyFile(path("tidak-ada.mdb"), path("x.mdb")), Error);

    db->attach(path("Backup.mdb"), "cadangan");
    {
        Transaction t(*db);
        db->insert(table, {"000002", "BUDI"});
        EXPECT_THROW(Database::copyFile(path("desalog.dll"), path("Backup2.mdb")), Error);
        EXPECT_THROW(Database::copyFile(path("Backup.mdb"), path("Backup2.mdb")), Error);
        t.commit();
    }
    Database::copyFile(path("desalog.dll"), path("Backup2.mdb"));
    EXPECT_EQ(Database::open(path("Backup2.mdb"))->count(table), 2);
}

TEST_F(DbTest, ASecondConnectionWaitsForTheWriterInsteadOfFailing) {
    auto reader = Database::open(path("desalog.dll"));
    db->begin();
    db->insert(table, {"000001", "ANI"});
    EXPECT_EQ(reader->count(table), 0);  // readers see the last committed state

    // A second writer (a connection of its own on its own thread, as another program) starts
    // while the first holds its transaction: it waits at its begin and then writes.
    std::atomic<bool> started{false};
    QString outcome;
    qint64 waited = 0;
    std::thread other([&] {
        try {
            auto second = Database::open(path("desalog.dll"));
            EXPECT_EQ(second->query("PRAGMA busy_timeout")[0][0].toInt(), Database::busyTimeoutMs);
            started = true;
            QElapsedTimer clock;
            clock.start();
            Transaction t(*second);
            second->insert(table, {"000002", "BUDI"});
            t.commit();
            waited = clock.elapsed();
            outcome = QStringLiteral("ok");
        } catch (const Error& e) {
            outcome = e.message();
        }
        started = true;
    });
    while (!started) QThread::msleep(5);
    QThread::msleep(300);
    EXPECT_EQ(reader->count(table), 0) << "the second writer has not written yet";
    db->commit();
    other.join();
    EXPECT_EQ(outcome, QStringLiteral("ok"));
    EXPECT_GE(waited, 250) << "it waited for the first transaction";
    EXPECT_EQ(reader->count(table), 2);
}
