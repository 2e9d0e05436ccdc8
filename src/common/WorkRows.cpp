#include "common/WorkRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <map>

#include "platform/db/Database.h"
#include "platform/sys/FileUse.h"

namespace common {

namespace {

// A holder sweeping the table keeps the marker to itself only for the one delete; the mark waits
// for it that long at most.
constexpr int kMarkTries = 200;
constexpr int kMarkPauseMs = 10;

}  // namespace

WorkRows::WorkRows(QString table) : table_(std::move(table)) {}

WorkRows::~WorkRows() = default;

QString WorkRows::markerOf(const db::Database& d) const {
    const QFileInfo file(d.path());
    return file.absoluteDir().filePath(QLatin1Char('.') + file.fileName() + QLatin1Char('-') +
                                       table_.toLower() + QStringLiteral(".lock"));
}

bool WorkRows::sweepWhenFree(db::Database& d, const QString& marker) {
    const std::shared_ptr<void> alone = sys::takeAlone(marker);
    if (!alone) return false;
    d.remove(table_, {});
    return true;
}

void WorkRows::take(db::Database& d) {
    if (mark_) return;
    marker_ = markerOf(d);
    if (!QFileInfo::exists(marker_)) {
        QFile made(marker_);
        made.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    // The left rows first: once this form holds its mark, nobody may sweep the table.
    QString failure;
    try {
        sweepWhenFree(d, marker_);
    } catch (const db::Error& e) {
        failure = e.message();
    }
    for (int i = 0; i < kMarkTries && !mark_; ++i) {
        mark_ = sys::markInUse(marker_);
        if (!mark_) QThread::msleep(kMarkPauseMs);
    }
    if (!mark_)
        throw db::Error(QStringLiteral("Tabel \"%1\" tidak dapat ditandai sedang dipakai (%2)")
                            .arg(table_, QDir::toNativeSeparators(marker_)));
    if (!failure.isEmpty()) throw db::Error(failure);
}

long long WorkRows::add(db::Database& d, const std::vector<QVariant>& values) {
    // A row of a form that holds no mark could be swept by another program's opening.
    if (!mark_) take(d);
    const long long id = d.insert(table_, values);
    ids_.push_back(id);
    return id;
}

void WorkRows::own(long long rowId) {
    if (rowId >= 0 && !owns(rowId)) ids_.push_back(rowId);
}

bool WorkRows::owns(long long rowId) const {
    return std::find(ids_.begin(), ids_.end(), rowId) != ids_.end();
}

std::vector<std::pair<long long, db::Row>> WorkRows::rows(const db::DatabasePtr& d) {
    std::vector<std::pair<long long, db::Row>> out;
    if (ids_.empty()) return out;
    std::map<long long, db::Row> found;
    db::Recordset rs(d, table_);
    for (; !rs.eof(); rs.moveNext())
        if (owns(rs.currentId())) found.emplace(rs.currentId(), rs.row());
    std::vector<long long> kept;
    for (long long id : ids_) {
        const auto it = found.find(id);
        if (it == found.end()) continue;
        kept.push_back(id);
        out.emplace_back(id, it->second);
    }
    ids_ = std::move(kept);
    return out;
}

std::vector<std::vector<QVariant>> WorkRows::values(const db::DatabasePtr& d) {
    std::vector<std::vector<QVariant>> out;
    for (const auto& [id, row] : rows(d)) out.push_back(row.values());
    return out;
}

void WorkRows::remove(db::Database& d, long long rowId) {
    if (!owns(rowId)) return;
    d.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db::quotedName(table_)), {rowId});
    ids_.erase(std::find(ids_.begin(), ids_.end(), rowId));
}

void WorkRows::removeAll(db::Database& d) {
    for (long long id : ids_)
        d.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db::quotedName(table_)), {id});
}

void WorkRows::release(db::Database* d) {
    if (d) {
        try {
            removeAll(*d);
            forgetAll();
        } catch (const db::Error&) {
            // Left behind: removed by the next opening that finds the table free.
        }
    }
    mark_.reset();
    if (!d || marker_.isEmpty()) return;
    try {
        sweepWhenFree(*d, marker_);
    } catch (const db::Error&) {
    }
}

}  // namespace common
