/*
 * Keeps the set of `Show` rows that belong to one desk, as a list of rowids in memory next to a
 * shared mark on a lock file. take() runs first and may inherit rows left in the table, and add()
 * then appends the desk's new payments. rows() reads the table back and shortens the list to what
 * still exists, while removeAll() deletes by the same list without changing it.
 */
#include "tax/PaymentBatch.h"

#include "common/LayoutsSppt.h"
#include "platform/sys/FileUse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <map>

namespace sppt {

namespace {

// 200 tries with a 10 ms pause give up after about two seconds.
constexpr int kTries = 200;
constexpr int kPauseMs = 10;

QString table() { return QString::fromUtf8(SpptShow::Table); }

// For sppt.mdb and "-show.lock" this gives ".sppt.mdb-show.lock" in the same folder. Append mode
// keeps the content of a file another desk creates in between.
QString fileBeside(const db::Database& d, const QString& suffix) {
    const QFileInfo file(d.path());
    const QString path = file.absoluteDir().filePath(QLatin1Char('.') + file.fileName() + suffix);
    if (!QFileInfo::exists(path)) {
        QFile made(path);
        made.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    return path;
}

// Waits a moment for a mark another desk holds only for the few steps of its opening.
template <class Take>
std::shared_ptr<void> waitFor(Take take) {
    for (int i = 0; i < kTries; ++i) {
        if (auto m = take()) return m;
        QThread::msleep(kPauseMs);
    }
    return nullptr;
}

}  // namespace

void PaymentBatch::take(db::Database& d) {
    if (mark_) return;
    const QString marker = fileBeside(d, QStringLiteral("-show.lock"));
    // One opening at a time: two desks opened together must not both find the table free and
    // both take over its rows.
    const QString opening = fileBeside(d, QStringLiteral("-show.opening.lock"));
    const auto alone = waitFor([&] { return sys::takeAlone(opening); });
    if (!alone)
        throw db::Error(QStringLiteral("Tabel \"%1\" sedang dibuka di komputer lain (%2)")
                            .arg(table(), QDir::toNativeSeparators(opening)));
    // `free` lives only until the end of this if, so the exclusive hold is gone before the shared
    // mark is asked for below. `alone` is still held then, which keeps another desk's opening out
    // of that gap.
    if (const auto free = sys::takeAlone(marker)) {
        std::vector<long long> left;
        for (const auto& r : d.query(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid")
                                         .arg(db::quotedName(table()))))
            left.push_back(r.at(0).toLongLong());
        for (long long id : left)
            if (std::find(ids_.begin(), ids_.end(), id) == ids_.end()) ids_.push_back(id);
    }
    mark_ = waitFor([&] { return sys::markInUse(marker); });
    if (!mark_)
        throw db::Error(QStringLiteral("Tabel \"%1\" tidak dapat ditandai sedang dipakai (%2)")
                            .arg(table(), QDir::toNativeSeparators(marker)));
}

void PaymentBatch::add(long long rowId) {
    if (rowId >= 0 && std::find(ids_.begin(), ids_.end(), rowId) == ids_.end())
        ids_.push_back(rowId);
}

std::vector<db::Row> PaymentBatch::rows(const db::DatabasePtr& d) {
    std::vector<db::Row> out;
    if (ids_.empty()) return out;
    // Keyed by rowid, so the result can follow ids_ (payment order) although the table is read in
    // its own order.
    std::map<long long, db::Row> found;
    db::Recordset rs(d, table());
    for (; !rs.eof(); rs.moveNext())
        if (std::find(ids_.begin(), ids_.end(), rs.currentId()) != ids_.end())
            found.emplace(rs.currentId(), rs.row());
    std::vector<long long> kept;
    for (long long id : ids_) {
        const auto it = found.find(id);
        if (it == found.end()) continue;
        kept.push_back(id);
        out.push_back(it->second);
    }
    ids_ = std::move(kept);
    return out;
}

void PaymentBatch::removeAll(db::Database& d) {
    for (long long id : ids_)
        d.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db::quotedName(table())), {id});
}

}  // namespace sppt
