// The forms' cursor: rowids in cursor order, the current row fetched once when first read,
// an edit buffer, and finds answered by one query each.
#include "platform/db/Database.h"
#include "platform/db/Sql.h"

#include <algorithm>

namespace db {

using sql::quoted;

Recordset::Recordset(DatabasePtr db, const QString& table, const Criteria& filter, const Sort& order)
    : db_(std::move(db)), table_(table), filter_(filter), order_(order) {
    if (!db_) throw Error(QStringLiteral("Database tidak terbuka"));
    layout_ = db_->cachedLayout(table);
    from_ = db_->target(table).from;
    load();
    pos_ = ids_.empty() ? -1 : 0;
}

Recordset::~Recordset() {
    if (fetch_) sqlite3_finalize(fetch_);
}

void Recordset::load() {
    std::vector<QVariant> params;
    const QString w = sql::where(layout_, filter_, params);
    QString text = QStringLiteral("SELECT rowid FROM ") + from_;
    if (!w.isEmpty()) text += QStringLiteral(" WHERE ") + w;
    text += QStringLiteral(" ORDER BY ") + sql::orderBy(layout_, order_);
    sqlite3* h = db_->db_;
    sql::Use use(db_->statement(text));
    sql::bindAll(h, use.get(), params);
    ids_.clear();
    while (sql::step(h, use.get())) ids_.push_back(sqlite3_column_int64(use.get(), 0));
    idsAscending_ = order_.empty();
    byId_.clear();
    cachedId_ = -1;
    onDeleted_ = false;
    changed();
}

void Recordset::changed() {
    findKey_.clear();
    findStamp_ = -1;
    findHits_.clear();
}

long long Recordset::positionOf(long long rowid) const {
    if (idsAscending_) {
        const auto it = std::lower_bound(ids_.begin(), ids_.end(), rowid);
        return it != ids_.end() && *it == rowid ? it - ids_.begin() : -1;
    }
    if (byId_.size() != ids_.size()) {
        byId_.clear();
        byId_.reserve(ids_.size());
        for (size_t i = 0; i < ids_.size(); ++i) byId_.emplace_back(ids_[i], (long long)i);
        std::sort(byId_.begin(), byId_.end());
    }
    const auto it = std::lower_bound(byId_.begin(), byId_.end(), std::make_pair(rowid, -1LL));
    return it != byId_.end() && it->first == rowid ? it->second : -1;
}

// ---- navigation

void Recordset::leaveEdit() {
    mode_ = Mode::None;
    buffer_.clear();
    dirty_.clear();
}

void Recordset::moveFirst() {
    leaveEdit();
    onDeleted_ = false;
    pos_ = ids_.empty() ? -1 : 0;
}

void Recordset::moveLast() {
    leaveEdit();
    onDeleted_ = false;
    pos_ = (long long)ids_.size() - 1;
}

void Recordset::moveNext() {
    leaveEdit();
    const long long n = recordCount();
    if (onDeleted_) {
        // The row that followed the deleted one took its place.
        onDeleted_ = false;
        pos_ = std::min(pos_, n);
        return;
    }
    if (pos_ < n) ++pos_;
}

void Recordset::movePrevious() {
    leaveEdit();
    if (onDeleted_) {
        onDeleted_ = false;
        pos_ = std::max(pos_ - 1, -1LL);
        return;
    }
    if (pos_ >= 0) --pos_;
    if (ids_.empty()) pos_ = -1;
}

bool Recordset::bof() const { return ids_.empty() || pos_ < 0; }
bool Recordset::eof() const { return ids_.empty() || pos_ >= recordCount(); }

void Recordset::moveTo(long long position) {
    leaveEdit();
    onDeleted_ = false;
    pos_ = std::clamp(position, -1LL, recordCount());
}

void Recordset::requery() {
    leaveEdit();
    const long long keepId = hasCurrent() ? ids_[size_t(pos_)] : -1;
    const long long keepPos = pos_;
    load();
    const long long found = keepId >= 0 ? positionOf(keepId) : -1;
    if (found >= 0) pos_ = found;
    else if (ids_.empty()) pos_ = -1;
    else pos_ = std::clamp(keepPos, 0LL, recordCount() - 1);
}

bool Recordset::hasCurrent() const {
    return !onDeleted_ && pos_ >= 0 && pos_ < recordCount();
}

long long Recordset::currentId() const {
    if (!hasCurrent()) throw Error(QStringLiteral("Tidak ada record aktif di tabel \"%1\"").arg(table_));
    return ids_[size_t(pos_)];
}

// ---- reading

void Recordset::fetchCurrent() const {
    const long long id = currentId();
    sqlite3* h = db_->db_;
    const long long changes = sqlite3_total_changes64(h);
    if (cachedId_ == id && cachedChanges_ == changes) return;
    if (!fetch_) {
        QStringList cols;
        for (const FieldDef& f : layout_.fields) cols << quoted(f.name);
        const QByteArray text = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                    .arg(cols.join(u','), from_).toUtf8();
        if (sqlite3_prepare_v3(h, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                               &fetch_, nullptr) != SQLITE_OK)
            sql::fail(h);
    }
    sql::Use use(fetch_);
    sqlite3_bind_int64(fetch_, 1, id);
    if (!sql::step(h, fetch_))
        throw Error(QStringLiteral("Record ini sudah dihapus dari tabel \"%1\"").arg(table_));
    const size_t n = layout_.fields.size();
    row_.assign(n, QVariant());
    for (size_t i = 0; i < n; ++i) row_[i] = fromStored(sql::column(fetch_, int(i)), layout_.fields[i].type);
    cachedId_ = id;
    cachedChanges_ = changes;
}

QVariant Recordset::field(int pos) const {
    if (pos < 0 || pos >= fieldCount())
        throw Error(QStringLiteral("field nomor %1 tidak ada di tabel \"%2\" (%3 field)")
                        .arg(pos).arg(table_).arg(fieldCount()));
    if (mode_ != Mode::None) return buffer_[size_t(pos)];
    fetchCurrent();
    return row_[size_t(pos)];
}

QDate Recordset::date(int pos) const {
    const QVariant v = field(pos);
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QVariant d = fromStored(v, FieldType::Date);
    return d.typeId() == QMetaType::QDate ? d.toDate() : QDate();
}

std::vector<QVariant> Recordset::row() const {
    if (mode_ != Mode::None) return buffer_;
    fetchCurrent();
    return row_;
}

// ---- writing

void Recordset::addNew() {
    leaveEdit();
    mode_ = Mode::Adding;
    buffer_.assign(layout_.fields.size(), QVariant());
    dirty_.assign(layout_.fields.size(), false);
}

void Recordset::edit() {
    leaveEdit();
    fetchCurrent();
    mode_ = Mode::Editing;
    buffer_ = row_;
    dirty_.assign(layout_.fields.size(), false);
}

void Recordset::setField(int pos, const QVariant& value) {
    if (mode_ == Mode::None)
        throw Error(QStringLiteral("Record tidak sedang diisi atau diubah (addNew/edit) di tabel \"%1\"").arg(table_));
    if (pos < 0 || pos >= fieldCount())
        throw Error(QStringLiteral("field nomor %1 tidak ada di tabel \"%2\" (%3 field)")
                        .arg(pos).arg(table_).arg(fieldCount()));
    const FieldDef& f = layout_.fields[size_t(pos)];
    buffer_[size_t(pos)] = fromStored(sql::storedFor(f, value), f.type);
    dirty_[size_t(pos)] = true;
}

void Recordset::update() {
    if (mode_ == Mode::None)
        throw Error(QStringLiteral("Record tidak sedang diisi atau diubah (addNew/edit) di tabel \"%1\"").arg(table_));
    sqlite3* h = db_->db_;
    std::vector<QVariant> params;
    QStringList cols;
    for (size_t i = 0; i < buffer_.size(); ++i) {
        if (!dirty_[i]) continue;
        cols << quoted(layout_.fields[i].name);
        params.push_back(sql::storedFor(layout_.fields[i], buffer_[i]));
    }
    if (mode_ == Mode::Adding) {
        QString text;
        if (cols.isEmpty()) {
            text = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(from_);
        } else {
            QStringList marks;
            for (qsizetype i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
            text = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(from_, cols.join(u','), marks.join(u','));
        }
        {
            sql::Use use(db_->statement(text));
            sql::bindAll(h, use.get(), params);
            sql::step(h, use.get());
        }
        const long long id = sqlite3_last_insert_rowid(h);
        if (idsAscending_ && !ids_.empty() && id < ids_.back()) idsAscending_ = false;
        ids_.push_back(id);
        byId_.clear();
        pos_ = recordCount() - 1;
        onDeleted_ = false;
    } else {
        const long long id = currentId();
        if (!cols.isEmpty()) {
            QStringList assigns;
            for (const QString& c : std::as_const(cols)) assigns << c + QStringLiteral(" = ?");
            params.push_back(qlonglong(id));
            sql::Use use(db_->statement(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                            .arg(from_, assigns.join(u','))));
            sql::bindAll(h, use.get(), params);
            sql::step(h, use.get());
            if (sqlite3_changes64(h) == 0)
                throw Error(QStringLiteral("Record ini sudah dihapus dari tabel \"%1\"").arg(table_));
        }
    }
    cachedId_ = -1;
    leaveEdit();
    changed();
}

void Recordset::cancelUpdate() { leaveEdit(); }

void Recordset::deleteCurrent() {
    leaveEdit();
    const long long id = currentId();
    sqlite3* h = db_->db_;
    {
        sql::Use use(db_->statement(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(from_)));
        sql::bindAll(h, use.get(), {qlonglong(id)});
        sql::step(h, use.get());
    }
    ids_.erase(ids_.begin() + pos_);
    byId_.clear();
    onDeleted_ = true;
    cachedId_ = -1;
    changed();
}

// ---- finds

bool Recordset::findFirst(const Criteria& c) { return find(c, FindFrom::First); }
bool Recordset::findNext(const Criteria& c) { return find(c, FindFrom::After); }
bool Recordset::findPrevious(const Criteria& c) { return find(c, FindFrom::Before); }
bool Recordset::findLast(const Criteria& c) { return find(c, FindFrom::Last); }

bool Recordset::find(const Criteria& c, FindFrom from) {
    leaveEdit();
    sqlite3* h = db_->db_;
    std::vector<QVariant> params;
    QStringList conds;
    const QString wf = sql::where(layout_, filter_, params);
    if (!wf.isEmpty()) conds << wf;
    const QString wc = sql::where(layout_, c, params);
    if (!wc.isEmpty()) conds << wc;
    QString text = QStringLiteral("SELECT rowid FROM ") + from_;
    if (!conds.isEmpty()) text += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));

    // Repeated finds with the same criterion reuse the matches while nothing was written, by
    // this connection (change counter) or by another one (the file's data version).
    QString key = text;
    for (const QVariant& p : params) key += QChar(0x1f) + QString::number(p.typeId()) + u':' + asText(p);
    long long stamp = sqlite3_total_changes64(h);
    {
        const qsizetype dot = from_.indexOf(QStringLiteral("\"."));
        sql::Use use(db_->statement(QStringLiteral("PRAGMA %1.data_version").arg(from_.left(dot + 1))));
        if (sql::step(h, use.get())) stamp = stamp * 1000003 + sqlite3_column_int64(use.get(), 0);
    }
    if (key != findKey_ || stamp != findStamp_) {
        findHits_.clear();
        sql::Use use(db_->statement(text));
        sql::bindAll(h, use.get(), params);
        while (sql::step(h, use.get())) {
            const long long p = positionOf(sqlite3_column_int64(use.get(), 0));
            if (p >= 0) findHits_.push_back(p);  // rows of others not yet in the cursor are skipped
        }
        std::sort(findHits_.begin(), findHits_.end());
        findKey_ = key;
        findStamp_ = stamp;
    }

    long long hit = -1;
    if (!findHits_.empty()) {
        switch (from) {
        case FindFrom::First: hit = findHits_.front(); break;
        case FindFrom::Last: hit = findHits_.back(); break;
        case FindFrom::After: {
            const long long start = onDeleted_ ? pos_ : pos_ + 1;
            const auto it = std::lower_bound(findHits_.begin(), findHits_.end(), start);
            if (it != findHits_.end()) hit = *it;
            break;
        }
        case FindFrom::Before: {
            const long long start = pos_ - 1;
            auto it = std::upper_bound(findHits_.begin(), findHits_.end(), start);
            if (it != findHits_.begin()) hit = *--it;
            break;
        }
        }
    }
    noMatch_ = hit < 0;
    if (noMatch_) return false;
    pos_ = hit;
    onDeleted_ = false;
    return true;
}

}  // namespace db
