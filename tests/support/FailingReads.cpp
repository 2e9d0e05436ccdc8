/*
 * Makes SQLite's reads of chosen files fail with EIO while all else goes to the file layer that
 * was the default before. The constructor registers its layer as the new default, so only
 * connections opened after it are affected. lOpen notes each file's bare name, and lRead compares
 * that name with the current list at every read, which lets fail() change the outcome for
 * connections already open. The list and the count of refusals sit in one static Layer, shared by
 * all FailingReads objects.
 */
#include "support/FailingReads.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>

namespace {

// The file layer in front of the one that was the engine's default: everything is passed on but
// the reads of the files named. Made once and kept (a connection keeps the layer it was opened
// with).
struct Layer {
    sqlite3_vfs vfs{};
    // The layer that was the default when a FailingReads was made, which may itself be another
    // test's layer; calls then pass through both.
    sqlite3_vfs* system = nullptr;
    QStringList names;   // the files whose reads fail; none: every read goes through
    int refused = 0;
};

Layer& layer() {
    static Layer l;
    return l;
}

// Head of the block SQLite allocates for an open file; the layer below has its own structure right
// behind it, which system() finds at this + 1. `base` stays first because SQLite's pointer to it
// is cast back to LayerFile.
struct LayerFile {
    sqlite3_file base;
    QString* name;   // the file's name without folders, its journal's kind cut off
    sqlite3_file* system() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
static_assert(sizeof(LayerFile) % 8 == 0, "the system's file follows, aligned");

sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<LayerFile*>(f)->system(); }

// A file opened without a name never fails. "DPT.MDB" in the list matches a file opened as
// "dpt.mdb", and its journal as well, since fileOf cut the ending off.
bool fails(sqlite3_file* f) {
    const QString* name = reinterpret_cast<LayerFile*>(f)->name;
    return name && layer().names.contains(*name, Qt::CaseInsensitive);
}

int lRead(sqlite3_file* f, void* buf, int amt, sqlite3_int64 off) {
    if (fails(f)) {
        // Counts refused calls and not files: a page the engine tries to read twice adds 2. The
        // buffer is left as it was.
        ++layer().refused;
        errno = EIO;
        return SQLITE_IOERR_READ;
    }
    return inner(f)->pMethods->xRead(inner(f), buf, amt, off);
}
int lClose(sqlite3_file* f) {
    // The memory of the file belongs to SQLite, which runs no destructor on it, so the name is
    // freed by hand before the layer below closes.
    delete reinterpret_cast<LayerFile*>(f)->name;
    reinterpret_cast<LayerFile*>(f)->name = nullptr;
    return inner(f)->pMethods->xClose(inner(f));
}
int lWrite(sqlite3_file* f, const void* buf, int amt, sqlite3_int64 off) { return inner(f)->pMethods->xWrite(inner(f), buf, amt, off); }
int lTruncate(sqlite3_file* f, sqlite3_int64 size) { return inner(f)->pMethods->xTruncate(inner(f), size); }
int lSync(sqlite3_file* f, int flags) { return inner(f)->pMethods->xSync(inner(f), flags); }
int lFileSize(sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); }
int lLock(sqlite3_file* f, int lock) { return inner(f)->pMethods->xLock(inner(f), lock); }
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
// No memory-mapped pages: every read of a file comes through xRead.
int lFetch(sqlite3_file*, sqlite3_int64, int, void** p) {
    *p = nullptr;
    // Success with a null pointer tells the engine that no mapped page is to be had, and it falls
    // back to xRead, where the list is checked.
    return SQLITE_OK;
}
// lFetch hands out no page, so there is none to give back to the layer below.
int lUnfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

// The order is that of sqlite3_io_methods. Version 3 includes lFetch and lUnfetch, which keep
// mapped pages out of use.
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
    // Null until the layer below has set up its file: SQLite takes a set pMethods as the sign that
    // xClose is due, also when the open failed.
    file->base.pMethods = nullptr;
    file->name = nullptr;
    sqlite3_vfs* s = layer().system;
    const int rc = s->xOpen(s, name, file->system(), flags, outFlags);
    if (file->system()->pMethods) {
        file->base.pMethods = &kMethods;
        if (name) file->name = new QString(fileOf(name));
    }
    return rc;
}

int lDelete(sqlite3_vfs*, const char* path, int syncDir) { return layer().system->xDelete(layer().system, path, syncDir); }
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
int lGetLastError(sqlite3_vfs*, int n, char* msg) { return layer().system->xGetLastError(layer().system, n, msg); }
int lCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return layer().system->xCurrentTimeInt64(layer().system, t); }

}  // namespace

FailingReads::FailingReads(const QStringList& files) {
    Layer& l = layer();
    sqlite3_vfs* current = sqlite3_vfs_find(nullptr);
    // While an earlier FailingReads is still in front, the default is this layer itself; taking it
    // as `system` would make each call end in itself, so the layer found before is kept.
    if (current != &l.vfs) l.system = current;
    l.vfs.iVersion = 2;
    // Worked out anew each time, because the layer below may have changed since the last
    // FailingReads and its file structure may need a different amount of room.
    l.vfs.szOsFile = int(sizeof(LayerFile)) + l.system->szOsFile;
    l.vfs.mxPathname = l.system->mxPathname;
    l.vfs.zName = "failing-reads";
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
    l.names = files;
    l.refused = 0;
    sqlite3_vfs_register(&l.vfs, 1);
}

FailingReads::~FailingReads() {
    Layer& l = layer();
    // Emptied first, since connections opened meanwhile still come through lRead after this object
    // is gone.
    l.names.clear();
    // New connections go to the layer before this one again; those opened meanwhile keep this
    // one, which passes everything on from now.
    sqlite3_vfs_register(l.system, 1);
}

// Replaces the list instead of adding to it; an empty one lets every read through again. The count
// in refused() runs on.
void FailingReads::fail(const QStringList& files) { layer().names = files; }

// Counted since the latest FailingReads was made, over all connections of the layer together.
int FailingReads::refused() const { return layer().refused; }
