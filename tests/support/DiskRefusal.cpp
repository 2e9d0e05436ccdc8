/*
 * Gives tests disks that refuse work, in two ways. The guards for file size, mounted disk and
 * folder change a real limit, mount or permission in their constructor and put it back in their
 * destructor. FailingWrites instead registers an SQLite file layer as the default and hooks the
 * kept files' calls; both consult one static Layer, where its methods set countdowns that the
 * callbacks run down to the failure. A connection has to be opened after FailingWrites is made to
 * pass through the layer. Arming calls mostly start with disarm(), so additions such as
 * failReadsOnceFailed() must follow them.
 */
#include "support/DiskRefusal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include "platform/sys/DiskCalls.h"

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <functional>

FileSizeLimit::FileSizeLimit(long long bytes) {
    // Past the limit a write fails with EFBIG instead of the signal ending the process.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    struct rlimit limited = previous_;
    // Only the soft limit is lowered; the hard one stays as it was, so the destructor can raise
    // the soft limit again without privileges.
    limited.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    // The limit goes back before the handler: in the other order a write past the limit in between
    // could raise SIGXFSZ with its default action and end the process.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

SmallDisk::SmallDisk(const QString& dir, long long bytes) : dir_(dir) {
    QDir().mkpath(dir_);
    // For 16384 bytes this reads "size=16384,mode=0777"; the mode lets a user other than root
    // write into the mounted folder too.
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
    // While mounted, the new file system hides whatever the folder held. If mounting is refused,
    // dir_ stays an ordinary folder without a size limit, and mounted_ stays false so that the
    // destructor unmounts nothing.
    mounted_ = ::mount("rukama-test", QFile::encodeName(dir_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                       options.constData()) == 0;
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH takes the mount off the path at once even if a file in it is still open, where a
    // plain unmount would fail as busy.
    if (mounted_) ::umount2(QFile::encodeName(dir_).constData(), MNT_DETACH);
}

namespace {

// Root writes into any folder through CAP_DAC_OVERRIDE: taken out of (and put back into) the
// effective set of this thread; the permitted set keeps it, so it can come back.
bool setOverride(bool on) {
    // Process id 0 means the calling thread. Version 3 of the call splits the sets over two 32-bit
    // words, hence data[2]; CAP_DAC_OVERRIDE is number 1, so its bit lies in data[0].
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    const unsigned int bit = 1u << CAP_DAC_OVERRIDE;
    // Masked with the permitted set because capset refuses an effective bit that is not permitted.
    // Where it is not, the call changes nothing and still returns true.
    if (on) data[0].effective |= bit & data[0].permitted;
    else data[0].effective &= ~bit;
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& dir) : dir_(dir) {
    const QByteArray path = QFile::encodeName(dir_);
    struct stat st{};
    // Without the folder nothing is changed: previousPermissions_ stays 0, which the destructor
    // takes as nothing to restore, and refuses() answers false.
    if (::stat(path.constData(), &st) != 0) return;
    // Keeps the permission and special bits without the file type. A folder of 0755 becomes 0555
    // in the next step: the write bit goes for owner, group and others.
    previousPermissions_ = st.st_mode & 07777;
    ::chmod(path.constData(), previousPermissions_ & ~0222u);
    // Other users are held to the mode bits already; only for root must the override go as well.
    if (::geteuid() == 0) capsDropped_ = setOverride(false);
    const QByteArray probe = path + "/.probe";
    // The answer comes from really making a file, since the mode bits alone do not tell whether
    // this thread is bound by them. A probe that could be made is removed again.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    refuses_ = fd < 0;
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (capsDropped_) setOverride(true);
    if (previousPermissions_) ::chmod(QFile::encodeName(dir_).constData(), previousPermissions_);
}

namespace {

// The file layer in front of the system's: every call is passed on, but for the one failure
// asked for. Made once and kept (a connection keeps the layer it was opened with).
struct Layer {
    // SQLite keeps the address of this structure after registration, so it lives in the static
    // Layer and not in a FailingWrites object.
    sqlite3_vfs vfs{};
    sqlite3_vfs* system = nullptr;
    int countdown = 0;      // the write that fails (1: the next one); 0: none
    int error = 0;          // its errno
    // Armed for one deletion of a super-journal; lDelete clears it when it fires.
    bool folderSync = false;
    // Not touched by disarm(), so it outlasts each new failure asked for; the destructor of
    // FailingWrites turns it off.
    bool skipSyncs = false;
    int writes = 0;
    // Stays true until the next disarm(). The lasting failures (staysFull, readsFail) and
    // `between` wait for it, so whichever call fails first sets them going.
    bool failed = false;
    int lastError = 0;      // told to the engine as the system's error number
    bool staysFull = false; // every write after the failure fails too
    bool readsFail = false; // every read after the failure fails
    bool readsFailNow = false;  // every read fails, with or without a failed write before
    int syncCountdown = 0;  // the sync that fails (1: the next one); 0: none
    int syncs = 0;
    std::function<void()> between;   // run before the first shared lock after the failure
    QStringList unreadable;          // files whose every read fails
    // The kept files the program's own writers write and read (DiskCalls.h).
    int fileCountdown = 0;  // the write that fails (1: the next one); 0: none
    int fileError = 0;      // its errno
    int fileSyncCountdown = 0;
    int namingCountdown = 0;
    int namingError = 0;
    int fileWrites = 0, fileSyncs = 0, namings = 0, fileReads = 0;
};

Layer& layer() {
    static Layer l;
    return l;
}

// SQLite allocates szOsFile bytes for a file and sees only its start. `base` must therefore come
// first, for the casts to hold, and the system's own file structure lies directly behind this one
// in the same block.
struct LayerFile {
    sqlite3_file base;
    int flags;
    QString* name;   // the file's name without folders, a journal's kind cut off
    sqlite3_file* system() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
static_assert(sizeof(LayerFile) % 8 == 0, "the system's file follows, aligned");

sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<LayerFile*>(f)->system(); }

// Counts and fails only databases, their journals and super-journals; temporary files and
// write-ahead logs pass uncounted. After failWrite(2, ENOSPC) the first write takes countdown from
// 2 to 1 and passes, the second takes it to 0 and fails, and later ones pass unless staysFull is
// set.
int lWrite(sqlite3_file* f, const void* buf, int amt, sqlite3_int64 off) {
    Layer& l = layer();
    const int kinds = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL;
    if (reinterpret_cast<LayerFile*>(f)->flags & kinds) {
        ++l.writes;
        if ((l.staysFull && l.failed) || (l.countdown > 0 && --l.countdown == 0)) {
            l.failed = true;
            l.lastError = errno = l.error;
            // A full disk has its own result code in SQLite; other errors, such as EIO, are told
            // as a failed write. Nothing was passed on, so the file keeps its old bytes.
            return l.error == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
        }
    }
    return inner(f)->pMethods->xWrite(inner(f), buf, amt, off);
}
int lClose(sqlite3_file* f) {
    auto* file = reinterpret_cast<LayerFile*>(f);
    // SQLite releases the block as raw memory and runs no destructor, so the name has to be freed
    // here.
    delete file->name;
    file->name = nullptr;
    return inner(f)->pMethods->xClose(inner(f));
}
int lRead(sqlite3_file* f, void* buf, int amt, sqlite3_int64 off) {
    Layer& l = layer();
    // Looked at before the disk-wide rules and for every kind of file with a name. A refusal here
    // leaves `failed` alone, so it does not start staysFull, readsFail or `between`.
    if (const QString* name = reinterpret_cast<LayerFile*>(f)->name;
        name && l.unreadable.contains(*name, Qt::CaseInsensitive)) {
        errno = EIO;
        return SQLITE_IOERR_READ;
    }
    const int kinds = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL;
    if (((l.readsFail && l.failed) || l.readsFailNow) && (reinterpret_cast<LayerFile*>(f)->flags & kinds)) {
        l.failed = true;
        // As the system's layer tells a read the disk failed (EIO): the engine then calls the
        // page malformed.
        l.lastError = errno = EIO;
        return SQLITE_IOERR_CORRUPTFS;
    }
    return inner(f)->pMethods->xRead(inner(f), buf, amt, off);
}
int lTruncate(sqlite3_file* f, sqlite3_int64 size) { return inner(f)->pMethods->xTruncate(inner(f), size); }
// A sync that is to fail returns before the system's sync is called. The countdown runs as in
// lWrite, but with a counter of its own, so writes do not use it up.
int lSync(sqlite3_file* f, int flags) {
    Layer& l = layer();
    const int kinds = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL;
    if (reinterpret_cast<LayerFile*>(f)->flags & kinds) {
        ++l.syncs;
        if (l.syncCountdown > 0 && --l.syncCountdown == 0) {
            l.failed = true;
            l.lastError = errno = EIO;
            return SQLITE_IOERR_FSYNC;
        }
    }
    if (l.skipSyncs) return SQLITE_OK;
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int lFileSize(sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); }
int lLock(sqlite3_file* f, int lock) {
    Layer& l = layer();
    if (lock == SQLITE_LOCK_SHARED && l.failed && l.between) {
        // Taken out and cleared before it runs: `between` may itself lock files through this
        // layer, and would otherwise be started again from inside itself. The real lock is taken
        // only afterwards, so this connection then finds what `between` left in the files.
        const std::function<void()> between = std::move(l.between);
        l.between = nullptr;
        between();
    }
    return inner(f)->pMethods->xLock(inner(f), lock);
}
int lUnlock(sqlite3_file* f, int lock) { return inner(f)->pMethods->xUnlock(inner(f), lock); }
int lCheckReserved(sqlite3_file* f, int* out) { return inner(f)->pMethods->xCheckReservedLock(inner(f), out); }
int lFileControl(sqlite3_file* f, int op, void* arg) { return inner(f)->pMethods->xFileControl(inner(f), op, arg); }
int lSectorSize(sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); }
int lDevice(sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); }
int lShmMap(sqlite3_file* f, int pg, int sz, int extend, void volatile** p) {
    return inner(f)->pMethods->xShmMap(inner(f), pg, sz, extend, p);
}
int lShmLock(sqlite3_file* f, int offset, int n, int flags) { return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags); }
void lShmBarrier(sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); }
int lShmUnmap(sqlite3_file* f, int del) { return inner(f)->pMethods->xShmUnmap(inner(f), del); }
int lFetch(sqlite3_file* f, sqlite3_int64 off, int amt, void** p) { return inner(f)->pMethods->xFetch(inner(f), off, amt, p); }
int lUnfetch(sqlite3_file* f, sqlite3_int64 off, void* p) { return inner(f)->pMethods->xUnfetch(inner(f), off, p); }

// Filled by position, so the order must follow sqlite3_io_methods. Version 3 tells the engine that
// the shared-memory calls and the two for mapped pages are present.
const sqlite3_io_methods kMethods = {
    3, lClose, lRead, lWrite, lTruncate, lSync, lFileSize, lLock, lUnlock, lCheckReserved, lFileControl,
    lSectorSize, lDevice, lShmMap, lShmLock, lShmBarrier, lShmUnmap, lFetch, lUnfetch,
};

// "dpt.mdb" for ".../dpt.mdb" and ".../dpt.mdb-journal".
QString fileOf(const char* path) {
    QString name = QFileInfo(QString::fromUtf8(path)).fileName();
    for (const char* kind : {"-journal", "-wal", "-shm"})
        if (name.endsWith(QLatin1String(kind))) name.chop(int(qstrlen(kind)));
    return name;
}

int lOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<LayerFile*>(f);
    // SQLite calls xClose on a file whose pMethods is set, even after a failed open, so it is null
    // until the system's layer has set its own.
    file->base.pMethods = nullptr;
    file->flags = flags;
    file->name = nullptr;
    sqlite3_vfs* s = layer().system;
    const int rc = s->xOpen(s, name, file->system(), flags, outFlags);
    // Decided by the system's pMethods and not by rc, so that a failed open that still needs
    // closing reaches lClose and through it the system's xClose.
    if (file->system()->pMethods) {
        file->base.pMethods = &kMethods;
        // Temporary files are opened without a name; theirs stays null and no list in `unreadable`
        // matches them.
        if (name) file->name = new QString(fileOf(name));
    }
    return rc;
}

int lDelete(sqlite3_vfs*, const char* path, int syncDir) {
    Layer& l = layer();
    sqlite3_vfs* s = l.system;
    // The super-journal goes (the commit point of several files), then its folder is synced.
    if (l.folderSync && (syncDir & 1) && std::strstr(path, "-mj")) {
        // With 0 the system deletes the file without syncing the folder. The super-journal is
        // really gone, so the transaction stands, while the engine is told of an error.
        const int rc = s->xDelete(s, path, 0);
        if (rc != SQLITE_OK) return rc;
        l.folderSync = false;
        l.failed = true;
        l.lastError = errno = EIO;
        return SQLITE_IOERR_DIR_FSYNC;
    }
    return s->xDelete(s, path, syncDir);
}
int lAccess(sqlite3_vfs*, const char* path, int flags, int* out) { return layer().system->xAccess(layer().system, path, flags, out); }
int lFullPathname(sqlite3_vfs*, const char* path, int n, char* out) {
    return layer().system->xFullPathname(layer().system, path, n, out);
}
void* lDlOpen(sqlite3_vfs*, const char* path) { return layer().system->xDlOpen(layer().system, path); }
void lDlError(sqlite3_vfs*, int n, char* msg) { layer().system->xDlError(layer().system, n, msg); }
void (*lDlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return layer().system->xDlSym(layer().system, h, sym); }
void lDlClose(sqlite3_vfs*, void* h) { layer().system->xDlClose(layer().system, h); }
int lRandomness(sqlite3_vfs*, int n, char* out) { return layer().system->xRandomness(layer().system, n, out); }
int lSleep(sqlite3_vfs*, int us) { return layer().system->xSleep(layer().system, us); }
int lCurrentTime(sqlite3_vfs*, double* t) { return layer().system->xCurrentTime(layer().system, t); }
int lGetLastError(sqlite3_vfs*, int n, char* msg) {
    // Reports the errno of the failure made here, since the system's layer knows nothing of it. It
    // holds until disarm() sets lastError back to 0.
    if (layer().lastError) return layer().lastError;
    return layer().system->xGetLastError(layer().system, n, msg);
}
int lCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return layer().system->xCurrentTimeInt64(layer().system, t); }

// The disk in front of the kept files' calls: the same disk as the databases', failing as it does
// once it stays full or has gone bad.
int keptCall(sys::disk::Call call) {
    Layer& l = layer();
    // Marks the failure in the fields the database callbacks read too. After failFileWritesFrom(1,
    // ENOSPC) the first kept-file write fails here and sets `failed`; the next database write then
    // finds staysFull and `failed` both set and returns SQLITE_FULL.
    const auto fail = [&](int error) {
        l.failed = true;
        l.lastError = error;
        return error;
    };
    switch (call) {
    case sys::disk::Call::Write:
        ++l.fileWrites;
        if (l.staysFull && l.failed) return fail(l.error);
        if (l.fileCountdown > 0 && --l.fileCountdown == 0) return fail(l.fileError);
        return 0;
    case sys::disk::Call::Sync:
        ++l.fileSyncs;
        if (l.fileSyncCountdown > 0 && --l.fileSyncCountdown == 0) return fail(EIO);
        // A sync that is neither failed nor passed over gives 0, as the other calls do when they
        // may go on; -1 stands apart from both 0 and an errno.
        return l.skipSyncs ? -1 : 0;
    case sys::disk::Call::Name:
        ++l.namings;
        if (l.staysFull && l.failed) return fail(l.error);
        if (l.namingCountdown > 0 && --l.namingCountdown == 0) return fail(l.namingError);
        return 0;
    case sys::disk::Call::Read:
        ++l.fileReads;
        if ((l.readsFail && l.failed) || l.readsFailNow) return fail(EIO);
        return 0;
    }
    return 0;
}

void install() {
    Layer& l = layer();
    sys::disk::setLayer(keptCall);
    // Done once, before the layer is first registered: looked up while this layer is the default,
    // the system's layer would be this one and each call would go round in a circle.
    if (!l.system) {
        l.system = sqlite3_vfs_find(nullptr);
        l.vfs.iVersion = 2;
        // Room for both structures in the one block SQLite allocates: LayerFile in front, the
        // system's file behind it.
        l.vfs.szOsFile = int(sizeof(LayerFile)) + l.system->szOsFile;
        l.vfs.mxPathname = l.system->mxPathname;
        l.vfs.zName = "failing-writes";
        l.vfs.xOpen = lOpen;
        l.vfs.xDelete = lDelete;
        l.vfs.xAccess = lAccess;
        l.vfs.xFullPathname = lFullPathname;
        l.vfs.xDlOpen = lDlOpen;
        l.vfs.xDlError = lDlError;
        l.vfs.xDlSym = lDlSym;
        l.vfs.xDlClose = lDlClose;
        l.vfs.xRandomness = lRandomness;
        l.vfs.xSleep = lSleep;
        l.vfs.xCurrentTime = lCurrentTime;
        l.vfs.xGetLastError = lGetLastError;
        l.vfs.xCurrentTimeInt64 = lCurrentTimeInt64;
    }
    // The 1 makes it the default, which connections opened without naming a layer use. Registering
    // it again only moves the default back to it.
    sqlite3_vfs_register(&l.vfs, 1);
}

// Clears counts along with failures, so that writes(), syncs() and their like start from 0 at each
// arming. Connections already open feel it at their next call, as they read the same Layer.
void disarm() {
    Layer& l = layer();
    l.countdown = 0;
    l.staysFull = false;
    l.readsFail = false;
    l.readsFailNow = false;
    l.between = nullptr;
    l.folderSync = false;
    l.failed = false;
    l.lastError = 0;
    l.writes = 0;
    l.syncCountdown = 0;
    l.syncs = 0;
    l.unreadable.clear();
    l.fileCountdown = 0;
    l.fileError = 0;
    l.fileSyncCountdown = 0;
    l.namingCountdown = 0;
    l.namingError = 0;
    l.fileWrites = l.fileSyncs = l.namings = l.fileReads = 0;
}

}  // namespace

FailingWrites::FailingWrites() {
    // The Layer outlives each FailingWrites, so leftovers of an earlier one go before this one is
    // put in front.
    disarm();
    install();
}

FailingWrites::~FailingWrites() {
    disarm();
    layer().skipSyncs = false;
    // New connections go to the system's layer again; those opened meanwhile keep this one,
    // which passes everything on from now.
    sqlite3_vfs_register(layer().system, 1);
    sys::disk::setLayer(nullptr);
}

void FailingWrites::failWrite(int n, int error) {
    disarm();
    layer().countdown = n;
    layer().error = error;
}

void FailingWrites::failWritesFrom(int n, int error) {
    failWrite(n, error);
    // Set after failWrite(), whose disarm() would clear it. With n = 0 it stays false, so no later
    // failure can turn into a full disk.
    layer().staysFull = n > 0;
}

void FailingWrites::failFileWrite(int n, int error) {
    disarm();
    layer().fileCountdown = n;
    layer().fileError = error;
    // fileError serves the counted write; once staysFull holds, the later writes and namings, and
    // the databases' writes, take their errno from `error`.
    layer().error = error;
}

void FailingWrites::failFileWritesFrom(int n, int error) {
    failFileWrite(n, error);
    layer().staysFull = n > 0;
}

void FailingWrites::failFileSync(int n) {
    disarm();
    layer().fileSyncCountdown = n;
}

void FailingWrites::failNaming(int n, int error) {
    disarm();
    layer().namingCountdown = n;
    layer().namingError = error;
    layer().error = error;
}

int FailingWrites::fileWrites() const { return layer().fileWrites; }
int FailingWrites::fileSyncs() const { return layer().fileSyncs; }
int FailingWrites::namings() const { return layer().namings; }
int FailingWrites::fileReads() const { return layer().fileReads; }

void FailingWrites::failSync(int n) {
    disarm();
    layer().syncCountdown = n;
}

// Adds to the failure already armed, so it does not disarm; called before failWrite() it would be
// wiped out.
void FailingWrites::failReadsOnceFailed() { layer().readsFail = true; }

void FailingWrites::failReads() {
    disarm();
    layer().readsFailNow = true;
}
// Replaces the list and leaves other failures armed. An arming call made afterwards empties it
// again.
void FailingWrites::failReadsOf(const QStringList& files) { layer().unreadable = files; }

void FailingWrites::beforeReadingOnceFailed(std::function<void()> between) { layer().between = std::move(between); }

// Needs a commit over several files that makes a super-journal and asks for the folder sync on
// deleting it. A commit of one file makes none, and leaves this armed for a later one.
void FailingWrites::failFolderSyncAfterCommit() {
    disarm();
    layer().folderSync = true;
}

void FailingWrites::skipSyncs(bool skip) { layer().skipSyncs = skip; }

int FailingWrites::writes() const { return layer().writes; }
int FailingWrites::syncs() const { return layer().syncs; }
// True after an injected write, sync, naming or disk-wide read failure, but not after a read
// refused through failReadsOf().
bool FailingWrites::failed() const { return layer().failed; }
