#include "common/WorkRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <map>
#include <optional>

#include "platform/db/Database.h"
#include "platform/sys/FileUse.h"

namespace common {

namespace {

// A holder sweeping the table keeps the marker to itself only for the one delete; the mark waits
// for it that long at most.
constexpr int kMarkTries = 200;
constexpr int kMarkPauseMs = 10;

}  // namespace

WorkRows::WorkRows(QString table, Left left) : table_(std::move(table)), left_(left) {}

WorkRows::~WorkRows() = default;

QString WorkRows::markerOf(const db::Database& d) const {
    const QFileInfo file(d.path());
    return file.absoluteDir().filePath(QLatin1Char('.') + file.fileName() + QLatin1Char('-') +
                                       table_.toLower() + QStringLiteral(".lock"));
}

bool WorkRows::sweepWhenFree(db::Database& d, const QString& marker) {
    const std::shared_ptr<void> alone = sys::takeAlone(marker);
    if (!alone) return false;
    if (left_ == Left::Removed) {
        d.remove(table_, {});
        return true;
    }
    for (const auto& r : d.query(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(db::quotedName(table_))))
        own(r.at(0).toLongLong());
    return true;
}

namespace {

template <class Take>
std::shared_ptr<void> waitFor(Take take) {
    for (int i = 0; i < kMarkTries; ++i) {
        if (auto m = take()) return m;
        QThread::msleep(kMarkPauseMs);
    }
    return nullptr;
}

QString madeFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        QFile made(path);
        made.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    return path;
}

}  // namespace

void WorkRows::take(db::Database& d) {
    const QString marker = markerOf(d);
    if (mark_ && marker == marker_) return;
    if (mark_) {
        // Another file: what this form held in the first one is no longer its.
        mark_.reset();
        forgetAll();
    }
    marker_ = madeFile(marker);
    // Rows taken over go to one form only: two forms opened at once take the table in turn.
    std::shared_ptr<void> opening;
    if (left_ == Left::TakenOver) {
        const QString turn = madeFile(marker_ + QStringLiteral(".opening"));
        opening = waitFor([&] { return sys::takeAlone(turn); });
        if (!opening)
            throw db::Error(QStringLiteral("Tabel \"%1\" sedang dibuka di komputer lain (%2)")
                                .arg(table_, QDir::toNativeSeparators(turn)));
    }
    // The left rows first: once this form holds its mark, nobody may sweep the table.
    QString failure;
    try {
        sweepWhenFree(d, marker_);
    } catch (const db::Error& e) {
        failure = e.message();
    }
    mark_ = waitFor([&] { return sys::markInUse(marker_); });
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
    set_->add(id);
    return id;
}

void WorkRows::own(long long rowId) {
    if (rowId < 0 || owns(rowId)) return;
    ids_.push_back(rowId);
    set_->add(rowId);
}

void WorkRows::own(const db::RowIds& rowIds) {
    ids_.reserve(ids_.size() + size_t(rowIds.count()));
    for (const auto& [first, last] : rowIds.runs())
        for (long long id = first;; ++id) {   // no id past last: the highest rowid ends a run
            if (!set_->contains(id)) ids_.push_back(id);
            if (id == last) break;
        }
    set_->add(rowIds);
}

bool WorkRows::owns(long long rowId) const { return set_->contains(rowId); }

namespace {

// The table's name as a statement names it: an attached file's alias stays in front.
QString statementName(const db::Database& d, const QString& table) {
    const qsizetype dot = table.indexOf(u'.');
    return dot > 0 && d.isAttached(table.left(dot))
               ? db::quotedName(table.left(dot)) + u'.' + db::quotedName(table.mid(dot + 1))
               : db::quotedName(table);
}

}  // namespace

db::RowIds WorkRows::appended(db::Database& d, const QString& table,
                              const std::function<long long()>& append) {
    const QString from = statementName(d, table);
    // The caller's transaction holds the write lock already; otherwise one of its own.
    std::optional<db::Transaction> tx;
    if (d.transactionDepth() == 0) tx.emplace(d);
    const auto highest = [&] {
        const auto r = d.query(QStringLiteral("SELECT max(rowid) FROM ") + from);
        return r.empty() || r[0].empty() || r[0][0].isNull() ? 0LL : r[0][0].toLongLong();
    };
    // Under the write lock nobody else appends: every row past the highest rowid is the step's.
    const long long before = highest();
    const long long n = append();
    db::RowIds ids;
    if (n > 0) {
        const long long after = highest();
        if (after - before == n) {
            ids.add(before + 1, after);   // one after another, as the engine gives rowids
        } else {
            for (const auto& r : d.query(QStringLiteral("SELECT rowid FROM %1 WHERE rowid > ? ORDER BY rowid").arg(from),
                                         {before}))
                ids.add(r[0].toLongLong());
        }
    }
    if (tx) tx->commit();
    return ids;
}

std::vector<std::pair<long long, db::Row>> WorkRows::rows(const db::DatabasePtr& d) {
    std::vector<std::pair<long long, db::Row>> out;
    if (ids_.empty()) return out;
    std::map<long long, db::Row> found;
    db::Recordset rs(d, table_, criteria());
    for (; !rs.eof(); rs.moveNext()) found.emplace(rs.currentId(), rs.row());
    std::vector<long long> kept;
    for (long long id : ids_) {
        const auto it = found.find(id);
        if (it == found.end()) {
            set_->remove(id);
            continue;
        }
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
    set_->remove(rowId);
}

void WorkRows::removeRows(db::Database& d, const QString& table, const db::Criteria& mine) {
    if (!mine.rows || mine.rows->empty()) return;
    if (!mine.all.empty() || mine.rows->runs().size() != 1) {
        d.remove(table, mine);
        return;
    }
    // Under the write lock (the caller's, or a transaction of its own): no row of another
    // program comes between the look and the delete.
    std::optional<db::Transaction> tx;
    if (d.transactionDepth() == 0) tx.emplace(d);
    const bool alone = d.holdsEveryRow(table, mine);
    d.remove(table, alone ? db::Criteria{} : mine);
    if (tx) tx->commit();
}

void WorkRows::removeAll(db::Database& d) { removeRows(d, table_, criteria()); }

void WorkRows::replace(db::Database& d, const std::function<long long()>& fill) {
    take(d);
    db::Transaction tx(d);
    removeAll(d);
    const db::RowIds written = appended(d, table_, fill);
    tx.commit();
    forgetAll();
    own(written);
}

void WorkRows::forgetAll() {
    ids_.clear();
    set_->clear();
}

void WorkRows::release(db::Database* d, QString* failure) {
    mark_.reset();
    if (d && left_ == Left::Removed) {
        // Nobody else holding the table, it is emptied at once (this form's rows with the ones
        // left behind); otherwise this form's rows go, one statement.
        bool gone = false;
        try {
            gone = !marker_.isEmpty() && sweepWhenFree(*d, marker_);
        } catch (const db::Error&) {
        }
        if (!gone) {
            try {
                removeAll(*d);
            } catch (const db::Error& e) {
                // Left behind: removed by a later opening that finds the table free.
                if (failure) *failure = e.message();
            }
        }
    }
    forgetAll();
}

}  // namespace common
