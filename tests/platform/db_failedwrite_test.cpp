// A write the disk fails midway (full, or failing) and a commit that fails: nothing is written
// outside its transaction, whatever the caller does with the error, and a failed commit says
// whether the rows may be in the files.
#include "db_fixture.h"

#include "support/DiskRefusal.h"

#include <QFile>

#include <sqlite3.h>

#include <cerrno>
#include <functional>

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
        EXPECT_EQ(e.message(), "Data mungkin sudah tersimpan, tetapi penyimpanannya gagal di akhir (disk gagal menulisnya). "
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

// A commit the disk stops, told by what the files hold once it can be asked again. A disk that
// stays full (every write from the n-th on, for each n until the commit comes through) leaves the
// commit's journal beside its file, which no read can play back while the disk refuses: nothing of
// the transaction stands, and it is an Error, never "may be saved" (before, every failed read-back
// was told so). A commit past its point whose files then cannot be read, or a failure whose files
// cannot be read and left no journal, may have written: a CommitUnknown.
TEST_F(FailedWrite, ACommitTheDiskStopsIsToldByWhatTheFilesHold) {
    const QString note(3000, QLatin1Char('x'));
    enum Disk { StaysFull, PastItsPointThenUnreadable, OneWriteThenUnreadable };
    const struct {
        const char* what;
        bool twoFiles;
        Disk disk;
    } cases[] = {
        {"one file, a disk that stays full", false, StaysFull},
        {"two files, a disk that stays full", true, StaysFull},
        {"two files, past the commit point, then nothing readable", true, PastItsPointThenUnreadable},
        {"one file, one write fails, then nothing readable", false, OneWriteThenUnreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FailingWrites disk;
        auto d = Database::open(path("desalog.dll"));
        if (c.twoFiles) d->attach(path("saksi.mdb"), QStringLiteral("saksi"));
        bool failed = true;
        int unsure = 0;
        for (int n = 1; failed && n < 200; ++n) {
            SCOPED_TRACE(testing::Message() << "write " << n);
            switch (c.disk) {
            case StaysFull: disk.failWritesFrom(n, ENOSPC); break;
            case PastItsPointThenUnreadable: disk.failFolderSyncAfterCommit(); disk.failReadsOnceFailed(); break;
            case OneWriteThenUnreadable: disk.failWrite(n, EIO); disk.failReadsOnceFailed(); break;
            }
            enum { Committed, Nothing, MayBe } told = Committed;
            try {
                Transaction tx(*d);
                for (int i = 0; i < 10; ++i) {
                    std::vector<QVariant> row(dbtest::F::Count);
                    row[dbtest::F::NoInduk] = QString::number(100 + i);
                    row[dbtest::F::Catatan] = note;
                    d->insert(table, row);
                    if (c.twoFiles) d->insert(QStringLiteral("saksi.") + table, row);
                }
                tx.commit();
            } catch (const CommitUnknown&) {
                told = MayBe;
            } catch (const Error&) {
                told = Nothing;
            }
            failed = disk.failed();
            disk.failWrite(0, 0);
            const long long rows = rowsOf("desalog.dll");
            const long long copies = rowsOf("saksi.mdb");
            EXPECT_TRUE(whole("desalog.dll") && whole("saksi.mdb"));
            EXPECT_EQ(copies, c.twoFiles ? rows : 1) << "all or nothing";
            if (told == Committed) {
                EXPECT_FALSE(failed);
            }
            if (told == Nothing) {
                EXPECT_EQ(rows, 1) << "told as nothing written";
            }
            if (c.disk == StaysFull) {
                EXPECT_NE(told, MayBe) << rows << " rows: a commit that wrote nothing";
            }
            if (told == MayBe) ++unsure;
            if (rows != 1) d->remove(table, {{dbtest::F::NoInduk, Op::Ne, QStringLiteral("000001")}});
            if (copies != 1) d->remove(QStringLiteral("saksi.") + table, {{dbtest::F::NoInduk, Op::Ne, QStringLiteral("000001")}});
            if (HasFailure()) return;
            if (c.disk == PastItsPointThenUnreadable) break;
        }
        if (c.disk == StaysFull) EXPECT_FALSE(failed) << "the commit never came through";
        else EXPECT_GT(unsure, 0) << "no failure left the files unreadable";
    }
}

// A commit over two files failed past its point, and before it read its files back another
// program took one of them for a large write: that program holds the file, and the journal beside
// it is the other program's, not one the failed commit left to be played back. It says nothing of
// the commit, whose rows stand in both files: a CommitUnknown, never "nothing written".
TEST_F(FailedWrite, AJournalAnotherProgramHoldsIsNotTakenForOneTheCommitLeft) {
    const QByteArray note(3000, 'y');
    for (const char* taken : {"desalog.dll", "saksi.mdb"}) {
        SCOPED_TRACE(taken);
        // The other program, opened before the failing disk: its writes go through.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path(taken).toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        const int wait = Database::busyTimeout();
        Database::setBusyTimeout(50);
        enum { Committed, Nothing, MayBe } told = Committed;
        QString why;
        QByteArray journalStart;
        bool failed = false;
        {
            FailingWrites disk;
            auto d = Database::open(path("desalog.dll"));
            d->attach(path("saksi.mdb"), QStringLiteral("saksi"));
            disk.failFolderSyncAfterCommit();
            disk.beforeReadingOnceFailed([&] {
                // A write larger than its cache: its journal synced beside the file, its pages
                // going into the file, the file held until it ends.
                sqlite3_exec(other, "PRAGMA cache_size=2; BEGIN", nullptr, nullptr, nullptr);
                sqlite3_stmt* st = nullptr;
                sqlite3_prepare_v2(other, "INSERT INTO \"Data yang dihapus\" (\"No.Induk\", \"Catatan\") VALUES (?, ?)", -1,
                                   &st, nullptr);
                for (int i = 0; i < 20; ++i) {
                    const QByteArray key = QByteArray::number(900 + i);
                    sqlite3_bind_text(st, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
                    sqlite3_bind_text(st, 2, note.constData(), int(note.size()), SQLITE_STATIC);
                    sqlite3_step(st);
                    sqlite3_reset(st);
                }
                sqlite3_finalize(st);
                QFile journal(path(taken) + QStringLiteral("-journal"));
                if (journal.open(QIODevice::ReadOnly)) journalStart = journal.read(1);
            });
            try {
                Transaction tx(*d);
                d->insert(table, {QStringLiteral("000002"), QStringLiteral("BUDI")});
                d->insert(QStringLiteral("saksi.") + table, {QStringLiteral("000002"), QStringLiteral("BUDI")});
                tx.commit();
            } catch (const CommitUnknown&) {
                told = MayBe;
            } catch (const Error& e) {
                told = Nothing;
                why = e.message();
            }
            failed = disk.failed();
        }
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        Database::setBusyTimeout(wait);
        ASSERT_TRUE(failed);
        ASSERT_TRUE(!journalStart.isEmpty() && journalStart[0] != 0)
            << "the other program's write left no journal that looks like one to be played back";
        EXPECT_EQ(told, MayBe) << (told == Nothing ? "told as nothing written: " + why.toStdString() : "told as committed");
        EXPECT_EQ(rowsOf("desalog.dll"), 2);
        EXPECT_EQ(rowsOf("saksi.mdb"), 2);
        EXPECT_TRUE(whole("desalog.dll") && whole("saksi.mdb"));
        db->remove(table, {{dbtest::F::NoInduk, Op::Eq, QStringLiteral("000002")}});
        Database::open(path("saksi.mdb"))->remove(table, {{dbtest::F::NoInduk, Op::Eq, QStringLiteral("000002")}});
        if (HasFailure()) return;
    }
}

}  // namespace

// A read the disk fails once it failed a write: the engine calls the page malformed (as it tells
// the system's read error), yet the file is whole. It is told as a file the disk cannot read now,
// never as a damaged one (a clerk told so might put an old backup over good data), and reads as
// before once the disk reads again. A file whose contents are damaged is still told as damaged,
// and only it among the connection's files.
TEST_F(FailedWrite, AReadTheDiskFailsIsNoDamagedFile) {
    const auto told = [](const std::function<void()>& read) -> QString {
        try {
            read();
        } catch (const DamagedFile& e) {
            return QStringLiteral("damaged ") + e.file() + QStringLiteral(": ") + e.missing();
        } catch (const Unreadable& e) {
            return QStringLiteral("unreadable ") + e.file();
        } catch (const Error& e) {
            return QStringLiteral("error ") + e.message();
        }
        return QStringLiteral("read");
    };
    const auto text = [&](const std::function<void()>& read) { return told(read).toStdString(); };
    {
        FailingWrites disk;
        auto d = Database::open(path("desalog.dll"));
        d->attach(path("saksi.mdb"), QStringLiteral("saksi"));
        disk.failWritesFrom(1, EIO);
        disk.failReadsOnceFailed();
        EXPECT_THROW(d->insert(table, {QStringLiteral("000002"), QStringLiteral("BUDI")}), Error);
        ASSERT_TRUE(disk.failed());
        EXPECT_EQ(text([&] { d->count(table); }), "unreadable desalog.dll, saksi.mdb");
        EXPECT_EQ(text([&] { d->select(QStringLiteral("saksi.") + table); }), "unreadable desalog.dll, saksi.mdb");
        EXPECT_EQ(text([&] { Database::open(path("saksi.mdb")); }), "unreadable saksi.mdb");
        // A whole copy of the file (a backup, the tax file's copy) is refused as a read, too.
        EXPECT_EQ(text([&] { Database::copyFile(path("saksi.mdb"), path("salinan.mdb")); }), "unreadable saksi.mdb");
        try {
            d->count(table);
        } catch (const Unreadable& e) {
            EXPECT_EQ(e.message(), "Berkas desalog.dll, saksi.mdb tidak dapat dibaca saat ini: disk tidak dapat membacanya. "
                                   "Periksa disknya, lalu ulangi");
        }
        disk.failWrite(0, 0);
        EXPECT_EQ(text([&] { d->count(table); }), "read");
        EXPECT_EQ(d->count(table), 1);
    }
    EXPECT_TRUE(whole("desalog.dll") && whole("saksi.mdb"));

    // The table's pages of a copy overwritten: damaged, with a sound file beside it.
    {
        auto copy = Database::open(path("kopi.mdb"), true);
        copy->createTable(dbtest::wargaLayout());
        for (int i = 0; i < 200; ++i)
            copy->insert(table, {QString::number(100000 + i), QStringLiteral("NAMA"), {}, {}, {}, {}, {}, {}, QString(200, 'c')});
    }
    {
        QFile f(path("kopi.mdb"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 8 * 4096);
        ASSERT_TRUE(f.seek(2 * 4096));
        f.write(QByteArray(5 * 4096, '\xA5'));
    }
    auto d = Database::open(path("kopi.mdb"));
    d->attach(path("saksi.mdb"), QStringLiteral("saksi"));
    EXPECT_EQ(text([&] { d->select(table); }), "damaged kopi.mdb: isi berkas rusak");
    EXPECT_EQ(text([&] { d->count(QStringLiteral("saksi.") + table); }), "read");
}
