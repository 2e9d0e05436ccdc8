#pragma once
// A disk that refuses what the program writes, made without privileges a test run may lack.
//
//   { FileSizeLimit full(4096); ... }   // no file grows past 4 KB: a write past it fails as
//                                       // on a full disk (EFBIG), for as long as it lives
//   { ReadOnlyFolder ro(dir); ... }     // nothing new can be made in dir (its files stay
//                                       // writable), also when the tests run as root
//   { DiskRefusal r(full, bytes, dir); } // one or the other, as a table of cases chooses
//
// Both act on the whole process (the limit) or the calling thread (root's override of file
// permissions, dropped while the folder is read-only), and put everything back when they go.
//
//   { FailingWrites disk; ...open...; disk.failWrite(20, ENOSPC); ... }
//                                       // the 20th write of a database or journal fails
//   { FailingWrites disk; ...open...; disk.failWritesFrom(20, ENOSPC); ... }
//                                       // the 20th write and every one after it fail: a disk
//                                       // that stays full (a rollback cannot write either)
//   { FailingWrites disk; ...open...; disk.failFolderSyncAfterCommit(); ... }
//                                       // the commit of several files fails past its point
//   { FailingWrites disk; ...open...; disk.failSync(2); ... }
//                                       // the 2nd sync of a database or journal fails
//   { ...; disk.failWrite(20, EIO); disk.failReadsOnceFailed(); ... }
//                                       // and from that failure on nothing can be read either
//                                       // (told to the engine as the system's layer tells it)
//   { ...; disk.failFolderSyncAfterCommit(); disk.beforeReadingOnceFailed([&] { ... }); ... }
//                                       // another program's work in the moment between the
//                                       // failure and the next read of the files
//   { FailingWrites disk; ...open...; disk.failReadsOf({"dpt.mdb"}); ... }
//                                       // the disk cannot read dpt.mdb any more, nothing written
//   { FailingWrites disk; disk.failFileWrite(3, ENOSPC); ... }
//                                       // the 3rd write of a kept file (a letter, a workbook, a
//                                       // printout, a copy) fails; failFileWritesFrom, failFileSync
//                                       // and failNaming as their databases' kin
#include <QString>
#include <QStringList>

#include <sys/resource.h>

#include <functional>
#include <memory>

class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& dir);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    // Whether the folder now refuses a new file (checked by making one).
    bool refuses() const { return refuses_; }

private:
    QString dir_;
    unsigned int previousPermissions_ = 0;
    bool capsDropped_ = false;
    bool refuses_ = false;
};

// A real disk of `bytes` (a file system in memory) on the folder `dir` while it lives, so that a
// write past its room fails as on a full disk (ENOSPC), through every layer of the system. Only
// where the test may mount one (run as root with the right to mount): available() says so.
//
//   { SmallDisk d(driveD, 16384); if (!d.available()) GTEST_SKIP(); ... }
class SmallDisk {
public:
    SmallDisk(const QString& dir, long long bytes);
    ~SmallDisk();   // unmounted; the folder stays, empty
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool available() const { return mounted_; }

private:
    QString dir_;
    bool mounted_ = false;
};

// A full disk (files limited to `bytes`) or a read-only `dir`, for the cases of a table.
class DiskRefusal {
public:
    DiskRefusal(bool full, long long bytes, const QString& dir) {
        if (full) limit_ = std::make_unique<FileSizeLimit>(bytes);
        else folder_ = std::make_unique<ReadOnlyFolder>(dir);
    }
    // A full disk always refuses; a folder, when making a file in it failed.
    bool refuses() const { return !folder_ || folder_->refuses(); }

private:
    std::unique_ptr<FileSizeLimit> limit_;
    std::unique_ptr<ReadOnlyFolder> folder_;
};

// A disk that fails one write of the databases, as a full (ENOSPC) or a failing (EIO) disk
// fails it, on the connections opened while one lives (the engine's file layer is put in front
// of the system's for them): the n-th write from now to a database file or a journal, or the
// sync of the folder right after a transaction over several files deleted its super-journal,
// which is the point where every row of it is written (the commit still reports the failure).
// The same disk stands in front of the kept files the program's own writers write (DiskCalls.h):
// their writes, syncs (a file's and its folder's) and namings (a hidden file renamed into its
// name) are counted apart and failed apart; a disk that stays full or has gone bad refuses the
// one kind as the other once either failed, and a disk whose reads fail reads no kept file either.
class FailingWrites {
public:
    FailingWrites();
    ~FailingWrites();   // nothing fails any more
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

    void failWrite(int n, int error);   // n = 0: no write fails
    void failWritesFrom(int n, int error);   // the n-th and every later write, until disarmed
    // From the failure asked for on (call it after failWrite..), every read of a database or a
    // journal fails too (EIO), as on a disk gone bad: what a failed commit left cannot be read
    // back through the engine.
    void failReadsOnceFailed();
    // From now on every read of a database or a journal fails (EIO), no write failing first: a
    // disk that can no longer give back what it holds.
    void failReads();
    // From now every read of these files and their journals fails (EIO), as on a disk gone bad
    // under them, whatever was written before: files named without folders, letter case aside,
    // as the program names them ("dpt.mdb"); none: they read again. A connection that read the
    // file before reads it again at its next statement (the engine looks whether it changed),
    // and fails then; so does the data layer's look at whether the file is damaged.
    void failReadsOf(const QStringList& files);
    // Once the failure asked for has happened, `between` runs once, just before a connection of
    // this layer next takes a file's shared lock: the failed transaction holds no lock any more,
    // and another program (a connection opened before this layer) may take the files meanwhile.
    void beforeReadingOnceFailed(std::function<void()> between);
    void failFolderSyncAfterCommit();
    // The n-th sync from now of a database or a journal fails (EIO), as on a disk that cannot
    // put what it was given on its platters; counted also while syncs are passed over.
    void failSync(int n);
    // The syncs of databases and journals passed over while it lives (on by default: off), for a
    // test that makes hundreds of office folders; what it checks never rests on the disk's cache.
    void skipSyncs(bool skip = true);
    // The n-th write of a kept file from now fails with `error`; the n-th and every later write,
    // the databases' as well, with failFileWritesFrom.
    void failFileWrite(int n, int error);
    void failFileWritesFrom(int n, int error);
    // The n-th sync of a kept file or of its folder from now fails (EIO).
    void failFileSync(int n);
    // The n-th naming of a kept file from now (its hidden file renamed into its name) fails.
    void failNaming(int n, int error);
    // The kept files' calls counted since the last failure asked for (or since made).
    int fileWrites() const;
    int fileSyncs() const;
    int namings() const;
    int fileReads() const;
    // The writes of databases and journals counted since the last failWrite (or since made).
    int writes() const;
    int syncs() const;   // and the syncs
    // Whether the failure asked for has happened.
    bool failed() const;
};
