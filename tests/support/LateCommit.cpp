/*
 * Plays the other writer on its own thread, with a promise telling the constructor when the
 * changes stand uncommitted. The commit delay starts only then, so the caller has about
 * commitAfterMs to begin its own step.
 */
#include "support/LateCommit.h"

#include <sqlite3.h>

#include <chrono>

namespace support {

LateCommit::LateCommit(const QString& path, const QString& sql, int commitAfterMs) {
    std::promise<bool> ready;
    std::future<bool> done = ready.get_future();
    const QByteArray file = path.toUtf8();
    const QByteArray statements = QByteArrayLiteral("BEGIN IMMEDIATE; ") + sql.toUtf8();
    other_ = std::thread([file, statements, commitAfterMs, ready = std::move(ready)]() mutable {
        sqlite3* other = nullptr;
        const bool ok = sqlite3_open_v2(file.constData(), &other, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                        sqlite3_busy_timeout(other, 5000) == SQLITE_OK &&
                        sqlite3_exec(other, statements.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        // Set on failure too, or the constructor would wait forever; written() is then false and
        // nothing is committed.
        ready.set_value(ok);
        if (ok) {
            std::this_thread::sleep_for(std::chrono::milliseconds(commitAfterMs));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        }
        sqlite3_close(other);
    });
    written_ = done.get();
}

LateCommit::~LateCommit() {
    if (other_.joinable()) other_.join();
}

}  // namespace support
