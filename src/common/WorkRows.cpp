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
#include "platform/sys/Holders.h"
#include "platform/sys/Paths.h"

#include <QRandomGenerator>

namespace common {

namespace {

// A holder sweeping the table keeps the marker to itself only for the one delete; the mark waits
// for it that long at most.
constexpr int kMarkTries = 200;
constexpr int kMarkPauseMs = 10;

// A note: one run of rowids a line, "first last".
QByteArray noteOf(const db::RowIds& ids) {
    QByteArray out;
    for (const auto& [first, last] : ids.runs())
        out += QByteArray::number(first) + ' ' + QByteArray::number(last) + '\n';
    return out;
}

db::RowIds readNote(const QByteArray& note) {
    db::RowIds ids;
    for (const QByteArray& line : note.split('\n')) {
        const QList<QByteArray> ends = line.trimmed().split(' ');
        if (ends.size() != 2) continue;
        bool a = false, b = false;
        const long long first = ends[0].toLongLong(&a), last = ends[1].toLongLong(&b);
        if (a && b && first > 0 && first <= last) ids.add(first, last);
    }
    return ids;
}

}  // namespace

WorkRows::WorkRows(QString table, Left left) : table_(std::move(table)), left_(left) {}

WorkRows::~WorkRows() = default;

QString WorkRows::markerOf(const db::Database& d) const {
    const QFileInfo file(d.path());
    return file.absoluteDir().filePath(QLatin1Char('.') + file.fileName() + QLatin1Char('-') +
                                       table_.toLower() + QStringLiteral(".lock"));
}

QString WorkRows::holdersOf(const QString& marker) const { return marker + QStringLiteral(".holders"); }

bool WorkRows::sweepWhenFree(db::Database& d, const QString& marker) {
    const std::shared_ptr<void> alone = sys::takeAlone(marker);
    if (!alone) return false;
    if (left_ == Left::Removed) {
        d.remove(table_, {});
        return true;
    }
    for (const auto& r : d.query(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(db::quotedName(table_))))
        adopt(r.at(0).toLongLong());
    // Every form is closed: the rows their notes list are among those just taken.
    for (sys::LeftHolder& h : sys::leftHolders(holdersOf(marker))) h.remove();
    return true;
}

void WorkRows::takeLeft(db::Database& d) {
    const QString folder = holdersOf(marker_);
    std::vector<sys::LeftHolder> left = sys::leftHolders(folder);
    if (!left.empty()) {
        // A row the note of a form still open lists is that form's, whatever an older note says.
        db::RowIds living;
        for (const QByteArray& note : sys::livingNotes(folder, sys::namesOf(left) << holder_->name()))
            living.add(readNote(note));
        const QString there = QStringLiteral("SELECT rowid FROM %1 WHERE rowid BETWEEN ? AND ? ORDER BY rowid")
                                  .arg(db::quotedName(table_));
        for (const sys::LeftHolder& h : left) {
            const db::RowIds noted = readNote(h.note);
            for (const auto& [first, last] : noted.runs())
                for (const auto& r : d.query(there, {first, last})) {
                    const long long id = r.at(0).toLongLong();
                    if (!living.contains(id)) adopt(id);
                }
        }
    }
    // Noted as this form's before the holders that left them go: a program killed in between
    // leaves them noted twice, never not at all.
    writeNote();
    for (sys::LeftHolder& h : left) h.remove();
}

void WorkRows::writeNote(long long without) {
    if (!holder_) return;
    db::RowIds noted = *set_;
    if (without >= 0) noted.remove(without);
    holder_->writeNote(noteOf(noted));
    noteBehind_ = without >= 0;
}

void WorkRows::letGoOfHolder() {
    if (!holder_) return;
    if (ids_.empty()) holder_->drop();
    holder_.reset();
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
        // Another file: what this form held in the first one is no longer its; its note stays
        // for the next form of that file.
        holder_.reset();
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
                                .arg(table_, sys::shownPath(turn)));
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
                            .arg(table_, sys::shownPath(marker_)));
    if (left_ == Left::TakenOver) {
        // A holder that cannot be made leaves the form's rows unnoted: they go to the next form
        // that finds the table free, as rows of no form do.
        const QString name = QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
        holder_ = sys::Holder::hold(holdersOf(marker_), name);
        if (holder_) {
            try {
                takeLeft(d);
            } catch (const db::Error& e) {
                if (failure.isEmpty()) failure = e.message();
            }
        }
    }
    if (!failure.isEmpty()) throw db::Error(failure);
}

long long WorkRows::add(db::Database& d, const std::vector<QVariant>& values) {
    // A row of a form that holds no mark could be swept by another program's opening.
    if (!mark_) take(d);
    const long long id = d.insert(table_, values);
    ids_.push_back(id);
    set_->add(id);
    // Noted only once it is there for good: a row in a transaction still open is noted by the
    // next note after its commit.
    if (d.transactionDepth() == 0) writeNote();
    return id;
}

void WorkRows::adopt(long long rowId) {
    if (rowId < 0 || owns(rowId)) return;
    ids_.push_back(rowId);
    set_->add(rowId);
}

void WorkRows::own(long long rowId) {
    if (rowId < 0 || owns(rowId)) return;
    adopt(rowId);
    writeNote();
}

void WorkRows::own(const db::RowIds& rowIds) {
    ids_.reserve(ids_.size() + size_t(rowIds.count()));
    for (const auto& [first, last] : rowIds.runs())
        for (long long id = first;; ++id) {   // no id past last: the highest rowid ends a run
            if (!set_->contains(id)) ids_.push_back(id);
            if (id == last) break;
        }
    set_->add(rowIds);
    if (!rowIds.empty()) writeNote();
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
    const bool gone = kept.size() < ids_.size();
    ids_ = std::move(kept);
    if (gone || noteBehind_) writeNote();
    return out;
}

std::vector<std::vector<QVariant>> WorkRows::values(const db::DatabasePtr& d) {
    std::vector<std::vector<QVariant>> out;
    for (const auto& [id, row] : rows(d)) out.push_back(row.values());
    return out;
}

void WorkRows::remove(db::Database& d, long long rowId) {
    if (!owns(rowId)) return;
    // Unnoted before it goes: a note never lists a row that is gone, whose rowid may come back.
    writeNote(rowId);
    d.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db::quotedName(table_)), {rowId});
    ids_.erase(std::find(ids_.begin(), ids_.end(), rowId));
    set_->remove(rowId);
    noteBehind_ = false;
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

void WorkRows::removeAll(db::Database& d) {
    // Unnoted before they go (their delete may yet be undone: the rows stay the form's, and the
    // next reading of them notes them again).
    if (holder_) {
        holder_->writeNote({});
        noteBehind_ = true;
    }
    removeRows(d, table_, criteria());
}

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
    if (holder_ && noteBehind_) writeNote();
}

void WorkRows::release(db::Database* d, QString* failure) {
    letGoOfHolder();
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
