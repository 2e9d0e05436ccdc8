/*
 * Holds the file through a second SQLite connection until release(), which the destructor calls
 * too. When the lock can't be had, held() is false, but the short busy timeout still applies until
 * release().
 */
#include "support/HeldLock.h"

#include "platform/db/Database.h"

#include <sqlite3.h>

HeldLock::HeldLock(const QString& path, int waitMs, Hold hold) : previousWait_(db::Database::busyTimeout()) {
    db::Database::setBusyTimeout(waitMs);
    // A read inside an open transaction keeps the file's shared lock until it ends.
    const char* begin = hold == Hold::Writing ? "BEGIN EXCLUSIVE" : "BEGIN; SELECT count(*) FROM sqlite_master";
    if (sqlite3_open_v2(path.toUtf8().constData(), &other_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(other_, begin, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // SQLite can hand out a handle even when opening fails, so both failures close it.
        sqlite3_close(other_);
        other_ = nullptr;
    }
}

HeldLock::~HeldLock() { release(); }

void HeldLock::release() {
    if (other_) {
        sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other_);
        other_ = nullptr;
    }
    db::Database::setBusyTimeout(previousWait_);
}
