// The forms' cursor: rowids in cursor order, rows fetched when first read (in blocks when read
// in order), an edit buffer, and finds answered by one query each.
#include "platform/db/Database.h"
#include "platform/db/Sql.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace db {

using sql::quoted;

Recordset::Recordset(DatabasePtr db, const QString& table, const Criteria& filter, const Sort& order)
    : db_(std::move(db)), table_(table), filter_(filter), order_(order) {
    if (!db_) throw Error(QStringLiteral("Database tidak terbuka"));
    sharedLayout_ = db_->sharedLayout(table);
    layout_ = *sharedLayout_;
    const Database::Target t = db_->target(table);
    from_ = t.from;
    schema_ = t.schema.toUtf8();
    load();
    pos_ = count_ == 0 ? -1 : 0;
}

namespace {
// Rows fetched at once when a cursor is read row after row.
constexpr long long kBlock = 64;
// Where the cursor's rowids run without a gap (a whole table in stored order), rows read one
// after another are fetched by one range of the key instead, in blocks that double while the
// reading goes on up to this: a scan of a register starts a statement per thousand rows, not
// per 64, and walks the table's pages in order.
constexpr long long kLongBlock = 1024;
// Rowids read at open of a whole table in an order: the rows a list shows first.
constexpr long long kFirstIds = 8 * kBlock;
}  // namespace

Recordset::~Recordset() {
    if (fetchOne_) sqlite3_finalize(fetchOne_);
}

namespace {

// A whole table in stored order whose rowids run without a gap from the first to the last:
// its rowids are known from the key's two ends and the row count (each one look-up in a key or
// an index) without reading the table, which for a register of wide rows means reading every
// page. False for a table with gaps (rows deleted), which is read as any other.
bool wholeRange(Database& db, const QString& from, std::vector<long long>& ids) {
    const auto one = [&](const char* what, long long& out) {
        const auto rows = db.query(QStringLiteral("SELECT %1 FROM ").arg(QLatin1String(what)) + from);
        if (rows.empty() || rows.front().empty() || rows.front()[0].isNull()) return false;
        out = rows.front()[0].toLongLong();
        return true;
    };
    long long first = 0, last = 0, count = 0;
    if (!one("min(rowid)", first)) {
        ids.clear();   // no rows
        return true;
    }
    // Apart: the engine counts by its smallest index only for a bare count.
    if (!one("max(rowid)", last) || !one("count(*)", count)) return false;
    if (count <= 0 || last < first || last - first + 1 != count) return false;
    ids.resize(size_t(count));
    std::iota(ids.begin(), ids.end(), first);
    return true;
}

}  // namespace

std::vector<long long> Recordset::readIds(const QString& where, const std::vector<QVariant>& params,
                                         long long limit, bool reversed) const {
    QString text = QStringLiteral("SELECT rowid FROM ") + from_;
    if (!where.isEmpty()) text += QStringLiteral(" WHERE ") + where;
    // Every row of a condition in the order of addition: read as the engine finds them (from
    // the index of a condition's field) and put in rowid order here, which costs less than the
    // engine's sort of them.
    const bool sortHere = order_.empty() && !where.isEmpty() && limit <= 0 && !reversed;
    if (!sortHere) text += QStringLiteral(" ORDER BY ") + sql::orderBy(layout_, order_, reversed);
    // The first rows of an order the engine keeps while it reads, without sorting them all.
    if (limit > 0) text += QStringLiteral(" LIMIT ") + QString::number(limit);
    sqlite3* h = db_->db_;
    sql::Use use(db_->statement(text));
    sql::bindAll(h, use.get(), params);
    std::vector<long long> ids;
    while ((limit <= 0 || (long long)ids.size() < limit) && sql::step(h, use.get()))
        ids.push_back(sqlite3_column_int64(use.get(), 0));
    if (sortHere) std::sort(ids.begin(), ids.end());
    return ids;
}

unsigned Recordset::version() const {
    // Changed by every write to the file, of this connection or of another one.
    unsigned int version = 0;
    sqlite3_file_control(db_->db_, schema_.constData(), SQLITE_FCNTL_DATA_VERSION, &version);
    return version;
}

long long Recordset::stamp() const {
    // The data version is the file's as of this connection's last read: no extra query.
    return sql::writeGeneration() * 4294967296LL + version();
}

void Recordset::load() {
    const ReadsTogether together(*this);
    std::vector<QVariant> params;
    QString w = sql::where(layout_, filter_, params);
    // A form's own rows that are every row of the table (nobody else keeps rows there now) open
    // as the whole table does; the rows read later still pass the filter.
    if (!w.isEmpty() && db_->holdsEveryRow(table_, filter_)) {
        w.clear();
        params.clear();
    }
    complete_ = true;
    last_.clear();
    if (w.isEmpty() && !order_.empty()) {
        // A whole table in an order: its first rowids (one more tells whether there are
        // others) and its count, read with nothing written in between; the others later.
        ids_ = readIds(w, params, kFirstIds + 1);
        if ((long long)ids_.size() > kFirstIds) {
            ids_.pop_back();
            const unsigned read = version();
            {
                sql::Use use(db_->statement(QStringLiteral("SELECT count(*) FROM ") + from_));
                sql::step(db_->db_, use.get());
                count_ = sqlite3_column_int64(use.get(), 0);
            }
            countVersion_ = version();
            complete_ = countVersion_ != read || count_ <= 2 * kFirstIds;
            if (complete_) ids_ = readIds(w, params, 0);
        }
    } else if (!(w.isEmpty() && order_.empty() && wholeRange(*db_, from_, ids_))) {
        ids_ = readIds(w, params, 0);
    }
    if (complete_) count_ = (long long)ids_.size();
    idsAscending_ = order_.empty();
    forgetPlaces();
    dropFetched();
    onDeleted_ = false;
    changed();
}

void Recordset::loadRest() const {
    if (complete_) return;
    std::vector<QVariant> params;
    const QString w = sql::where(layout_, filter_, params);
    std::vector<long long> all = readIds(w, params, 0);
    if (version() != countVersion_ || (long long)all.size() != count_) {
        // Written since the count: the rows read first and last as they were, the others as
        // they are now.
        std::vector<long long> read = ids_;
        read.insert(read.end(), last_.begin(), last_.end());
        std::sort(read.begin(), read.end());
        const long long middle = count_ - (long long)last_.size();
        for (long long id : all) {
            if ((long long)ids_.size() >= middle) break;
            if (!std::binary_search(read.begin(), read.end(), id)) ids_.push_back(id);
        }
        ids_.resize(size_t(middle), 0);   // rowid 0: no row, read as deleted
        ids_.insert(ids_.end(), last_.rbegin(), last_.rend());
    } else {
        ids_ = std::move(all);
    }
    last_.clear();
    complete_ = true;
    forgetPlaces();
}

long long Recordset::idAt(long long position) const {
    if (position < (long long)ids_.size()) return ids_[size_t(position)];
    const long long back = count_ - 1 - position;   // places from the end
    if (back >= 0 && back < kFirstIds) {
        if (last_.empty()) {
            // The last rows, as they were when counted (else every rowid is read).
            std::vector<QVariant> params;
            const QString w = sql::where(layout_, filter_, params);
            last_ = readIds(w, params, kFirstIds, true);
            if (version() != countVersion_ || (long long)last_.size() != kFirstIds) last_.clear();
        }
        if (!last_.empty()) return last_[size_t(back)];
    }
    loadRest();
    return ids_[size_t(position)];
}

// The reads of one step (a find and the row it found; the count and rowids of an opening) under
// one read transaction of the engine: with the rollback journal every statement that starts a
// read locks the file and checks its header (some system calls each), here that happens once.
// Only on a connection with no transaction and no statement under way; otherwise each reads as
// it would alone.
bool Recordset::beginReads() const {
    sqlite3* h = db_->db_;
    if (!sqlite3_get_autocommit(h)) return false;
    for (sqlite3_stmt* s = sqlite3_next_stmt(h, nullptr); s; s = sqlite3_next_stmt(h, s))
        if (sqlite3_stmt_busy(s)) return false;
    sql::Use use(db_->statement(QStringLiteral("BEGIN")));
    return sqlite3_step(use.get()) == SQLITE_DONE;
}

void Recordset::endReads(bool begun) const noexcept {
    if (!begun) return;
    bool done = false;
    try {
        sql::Use use(db_->statement(QStringLiteral("COMMIT")));
        done = sqlite3_step(use.get()) == SQLITE_DONE;
    } catch (...) {
    }
    if (!done) sqlite3_exec(db_->db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Recordset::changed() {
    findKey_.clear();
    findStamp_ = -1;
    findHits_.clear();
}

long long Recordset::positionOf(long long rowid) const {
    loadRest();
    if (idsAscending_) {
        // Rowids without a gap (a whole table in stored order): the place is the distance.
        if (!ids_.empty() && ids_.back() - ids_.front() == (long long)ids_.size() - 1)
            return rowid >= ids_.front() && rowid <= ids_.back() ? rowid - ids_.front() : -1;
        const auto it = std::lower_bound(ids_.begin(), ids_.end(), rowid);
        return it != ids_.end() && *it == rowid ? it - ids_.begin() : -1;
    }
    if (ids_.empty()) return -1;
    if (byId_.size() != ids_.size() && placeOf_.empty()) {
        forgetPlaces();
        const auto [low, high] = std::minmax_element(ids_.begin(), ids_.end());
        if (*high - *low < 4 * (long long)ids_.size() + 1024) {
            // Rowids close together (a table seldom deleted from): each one's place at hand, as
            // a search places hundreds of matches at a time.
            placeFrom_ = *low;
            placeOf_.assign(size_t(*high - *low + 1), -1);
            for (size_t i = 0; i < ids_.size(); ++i) {
                long long& place = placeOf_[size_t(ids_[i] - placeFrom_)];
                if (place < 0) place = (long long)i;
            }
        } else {
            byId_.reserve(ids_.size());
            for (size_t i = 0; i < ids_.size(); ++i) byId_.emplace_back(ids_[i], (long long)i);
            std::sort(byId_.begin(), byId_.end());
        }
    }
    if (!placeOf_.empty()) {
        const long long at = rowid - placeFrom_;
        return at >= 0 && at < (long long)placeOf_.size() ? placeOf_[size_t(at)] : -1;
    }
    const auto it = std::lower_bound(byId_.begin(), byId_.end(), std::make_pair(rowid, -1LL));
    return it != byId_.end() && it->first == rowid ? it->second : -1;
}

void Recordset::forgetPlaces() const {
    byId_.clear();
    placeOf_.clear();
}

// ---- navigation

void Recordset::leaveEdit() {
    mode_ = Mode::None;
    buffer_.clear();
    dirty_.clear();
    expected_ = {};
    expectShown_ = false;
}

void Recordset::moveFirst() {
    leaveEdit();
    onDeleted_ = false;
    pos_ = count_ == 0 ? -1 : 0;
}

void Recordset::moveLast() {
    leaveEdit();
    onDeleted_ = false;
    pos_ = count_ - 1;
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
    if (count_ == 0) pos_ = -1;
}

bool Recordset::bof() const { return count_ == 0 || pos_ < 0; }
bool Recordset::eof() const { return count_ == 0 || pos_ >= recordCount(); }

void Recordset::moveTo(long long position) {
    leaveEdit();
    onDeleted_ = false;
    pos_ = std::clamp(position, -1LL, recordCount());
}

void Recordset::requery() {
    leaveEdit();
    const long long keepId = hasCurrent() ? idAt(pos_) : -1;
    const long long keepPos = pos_;
    load();
    long long found = -1;
    if (keepId >= 0) {
        // Among the rowids read first or last, else among all.
        const auto it = std::find(ids_.begin(), ids_.end(), keepId);
        const auto back = complete_ ? last_.end() : std::find(last_.begin(), last_.end(), keepId);
        if (it != ids_.end()) found = it - ids_.begin();
        else if (back != last_.end()) found = count_ - 1 - (back - last_.begin());
        else found = positionOf(keepId);
    }
    if (found >= 0) pos_ = found;
    else if (count_ == 0) pos_ = -1;
    else pos_ = std::clamp(keepPos, 0LL, recordCount() - 1);
}

bool Recordset::hasCurrent() const {
    return !onDeleted_ && pos_ >= 0 && pos_ < recordCount();
}

long long Recordset::currentId() const {
    if (!hasCurrent()) throw Error(QStringLiteral("Tidak ada record aktif di tabel \"%1\"").arg(table_));
    return idAt(pos_);
}

// ---- reading

void Recordset::dropFetched() const {
    fetched_.clear();
    fetchedChanges_ = -1;
}

void Recordset::fetchRows(long long first, long long count, bool allFields) const {
    db_->refuseWhenLost();   // its one-row statement is its own, not the connection's
    sqlite3* h = db_->db_;
    const int n = fieldCount();
    std::vector<int> fields;
    for (int i = 0; i < n; ++i)
        if (allFields || asked_[size_t(i)]) fields.push_back(i);
    const bool one = allFields && count == 1;
    const auto columns = [&] {
        QStringList cols{QStringLiteral("rowid")};
        for (int f : fields) cols << quoted(layout_.fields[size_t(f)].name);
        return cols.join(u',');
    };
    sqlite3_stmt* shared = nullptr;
    if (one && !fetchOne_ && db_->cachedLayout(table_).fields.size() == layout_.fields.size()) {
        // A row read on its own is the commonest read of a form (a look-up): its statement is
        // the connection's, prepared once for every cursor on the table (and asked for each
        // time, as the connection may have let it go since).
        shared = db_->statement(QStringLiteral("SELECT rowid,%1 FROM %2 WHERE rowid = ?")
                                    .arg(db_->columnList(table_), from_));
    }
    const bool range = !one && count > 0 && consecutive(first, count);
    if (range) {
        shared = db_->statement(QStringLiteral("SELECT %1 FROM %2 WHERE rowid BETWEEN ? AND ?").arg(columns(), from_));
    } else if (!one) {
        // A block of rows is read by every list that is shown (a search shows a new cursor at
        // each key): its statement is the connection's, prepared once for each set of fields.
        QString marks = QStringLiteral("?");
        for (long long i = 1; i < kBlock; ++i) marks += QStringLiteral(",?");
        shared = db_->statement(QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (%3)")
                                    .arg(columns(), from_, marks));
    }
    sqlite3_stmt*& st = shared ? shared : fetchOne_;
    if (!st) {
        const QByteArray text = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                    .arg(columns(), from_).toUtf8();
        if (sqlite3_prepare_v3(h, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                               &st, nullptr) != SQLITE_OK)
            sql::fail(h);
    }
    // Rowids of the wanted positions, to place each fetched row (they come in rowid order).
    std::vector<std::pair<long long, long long>> wanted;
    wanted.reserve(size_t(count));
    for (long long i = 0; i < count; ++i) wanted.emplace_back(idAt(first + i), i);
    std::sort(wanted.begin(), wanted.end());

    sql::Use use(st);  // parameters left unbound in a short block are null and match nothing
    if (range) {
        sqlite3_bind_int64(st, 1, wanted.front().first);
        sqlite3_bind_int64(st, 2, wanted.back().first);
    } else {
        for (long long i = 0; i < count; ++i) sqlite3_bind_int64(st, int(i) + 1, wanted[size_t(i)].first);
    }
    fetched_.assign(size_t(count), Raw{});
    const int m = int(fields.size());
    while (sql::step(h, st)) {
        const long long id = sqlite3_column_int64(st, 0);
        const auto it = std::lower_bound(wanted.begin(), wanted.end(), std::make_pair(id, -1LL));
        if (it == wanted.end() || it->first != id) continue;
        Raw& raw = fetched_[size_t(it->second)];
        raw.ends.resize(size_t(m));
        raw.types.resize(size_t(m));
        // The kinds first (asking a value's size converts a number to text), then the room.
        qsizetype bytes = 0;
        for (int i = 0; i < m; ++i) {
            const int type = sqlite3_column_type(st, i + 1);
            raw.types[size_t(i)] = quint8(type);
            bytes += type == SQLITE_TEXT || type == SQLITE_BLOB ? sqlite3_column_bytes(st, i + 1) : 8;
        }
        raw.bytes.reserve(bytes);
        for (int i = 0; i < m; ++i) {
            const int col = i + 1;
            const int type = raw.types[size_t(i)];
            if (type == SQLITE_INTEGER) {
                const qint64 v = sqlite3_column_int64(st, col);
                raw.bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
            } else if (type == SQLITE_FLOAT) {
                const double v = sqlite3_column_double(st, col);
                raw.bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
            } else if (type == SQLITE_TEXT) {
                const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
                raw.bytes.append(p, sqlite3_column_bytes(st, col));
            } else if (type == SQLITE_BLOB) {
                const auto* p = static_cast<const char*>(sqlite3_column_blob(st, col));
                raw.bytes.append(p, sqlite3_column_bytes(st, col));
            }
            raw.ends[size_t(i)] = quint32(raw.bytes.size());
        }
    }
    fetchedColumn_.assign(size_t(n), -1);
    for (int i = 0; i < m; ++i) fetchedColumn_[size_t(fields[size_t(i)])] = i;
    fetchedFrom_ = first;
    fetchedChanges_ = sql::writeGeneration();
}

QVariant Recordset::decode(const Raw& raw, int pos) const {
    const int at = fetchedColumn_[size_t(pos)];
    const quint32 begin = at == 0 ? 0 : raw.ends[size_t(at - 1)];
    const char* p = raw.bytes.constData() + begin;
    const int size = int(raw.ends[size_t(at)] - begin);
    QVariant v;
    switch (raw.types[size_t(at)]) {
    case SQLITE_INTEGER: { qint64 n; std::memcpy(&n, p, sizeof n); v = qlonglong(n); break; }
    case SQLITE_FLOAT: { double d; std::memcpy(&d, p, sizeof d); v = d; break; }
    case SQLITE_TEXT: {
        // A text of a text field reads as itself (what fromStored gives it).
        const FieldType type = layout_.fields[size_t(pos)].type;
        if (type == FieldType::Text || type == FieldType::Memo) return QString::fromUtf8(p, size);
        v = QString::fromUtf8(p, size);
        break;
    }
    case SQLITE_BLOB: v = QByteArray(p, size); break;
    default: return {};
    }
    return sql::fromStoredIn(v, layout_, pos);
}

const Recordset::Raw& Recordset::current(int field) const {
    currentId();  // Error when there is no current row
    if (asked_.empty()) asked_.assign(layout_.fields.size(), false);
    if (field >= 0) asked_[size_t(field)] = true;
    const long long fetchedTo = fetchedFrom_ + (long long)fetched_.size();
    bool have = fetchedChanges_ == sql::writeGeneration() && pos_ >= fetchedFrom_
                && pos_ < fetchedTo;
    if (have) {
        if (field >= 0) {
            have = fetchedColumn_[size_t(field)] >= 0;
        } else {
            for (int c : fetchedColumn_) have = have && c >= 0;
        }
    }
    if (!have) {
        // A row read on its own (after a move elsewhere or a find) comes whole; rows read one
        // after another come in blocks with the fields asked for so far.
        const bool forward = pos_ == lastRead_ + 1 || pos_ == lastRead_;
        const bool backward = pos_ == lastRead_ - 1;
        if (field >= 0 && forward) {
            const long long left = recordCount() - pos_;
            block_ = pos_ == forwardEnd_ ? std::min(2 * block_, kLongBlock) : kBlock;
            long long n = std::min(block_, left);
            if (n > kBlock && !consecutive(pos_, n)) n = std::min(kBlock, left);
            fetchRows(pos_, n, false);
            forwardEnd_ = pos_ + n;
        } else if (field >= 0 && backward) {
            const long long first = std::max(0LL, pos_ - kBlock + 1);
            fetchRows(first, pos_ - first + 1, false);
        } else {
            fetchRows(pos_, 1, true);
        }
    }
    lastRead_ = pos_;
    const Raw& row = fetched_[size_t(pos_ - fetchedFrom_)];
    if (row.missing()) throw Error(QStringLiteral("Record ini sudah dihapus dari tabel \"%1\"").arg(table_));
    return row;
}

bool Recordset::consecutive(long long first, long long count) const {
    // Ascending rowids (stored order, all of them held) with a span of count run without a gap.
    return idsAscending_ && count > 0 && idAt(first + count - 1) - idAt(first) == count - 1;
}

void Recordset::expectFields(const std::vector<int>& fields) {
    if (asked_.empty()) asked_.assign(layout_.fields.size(), false);
    for (int f : fields)
        if (f >= 0 && f < fieldCount()) asked_[size_t(f)] = true;
}

void Recordset::readAhead(long long first, long long count) const {
    if (mode_ != Mode::None || first < 0 || first >= recordCount()) return;
    if (std::find(asked_.begin(), asked_.end(), true) == asked_.end()) return;   // nothing asked
    count = std::min(count, recordCount() - first);
    // A block of scattered rows is one statement of kBlock places.
    if (!consecutive(first, count)) count = std::min(count, kBlock);
    if (count <= 0) return;
    fetchRows(first, count, false);
    forwardEnd_ = first + count;
    block_ = std::max(count, kBlock);
}

QVariant Recordset::field(int pos) const {
    layout_.at(pos);  // checked: a damaged or older file is reported, never read past
    if (mode_ != Mode::None) return buffer_[size_t(pos)];
    return decode(current(pos), pos);
}

QDate Recordset::date(int pos) const {
    const QVariant v = field(pos);
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QVariant d = fromStored(v, FieldType::Date);
    return d.typeId() == QMetaType::QDate ? d.toDate() : QDate();
}

Row Recordset::row() const {
    if (mode_ != Mode::None) return Row(buffer_, sharedLayout_);
    const Raw& raw = current(-1);
    std::vector<QVariant> values(layout_.fields.size());
    for (int i = 0; i < fieldCount(); ++i) values[size_t(i)] = decode(raw, i);
    return Row(std::move(values), sharedLayout_);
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
    buffer_ = row();
    expected_ = {currentId(), buffer_, {}};
    expectShown_ = false;
    mode_ = Mode::Editing;
    dirty_.assign(layout_.fields.size(), false);
}

void Recordset::edit(const ShownRow& shown) {
    leaveEdit();
    // A row shown from another place than the current one is not this row as shown.
    if (shown.empty() || shown.rowid != currentId()) throw RowChanged();
    buffer_ = shown.values;
    buffer_.resize(layout_.fields.size());
    expected_ = shown;
    expectShown_ = true;
    mode_ = Mode::Editing;
    dirty_.assign(layout_.fields.size(), false);
}

ShownRow Recordset::shown() const {
    const Row r = row();
    return {currentId(), r.values(), {}};
}

void Recordset::setField(int pos, const QVariant& value) {
    if (mode_ == Mode::None)
        throw Error(QStringLiteral("Record tidak sedang diisi atau diubah (addNew/edit) di tabel \"%1\"").arg(table_));
    const FieldDef& f = layout_.at(pos);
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
        loadRest();   // the new row goes after all of them
        QString text;
        if (cols.isEmpty()) {
            text = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(from_);
        } else {
            QStringList marks;
            for (qsizetype i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
            text = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(from_, cols.join(u','), marks.join(u','));
        }
        {
            sql::wrote();
            sql::Use use(db_->statement(text));
            sql::bindAll(h, use.get(), params);
            sql::step(h, use.get());
        }
        const long long id = sqlite3_last_insert_rowid(h);
        if (idsAscending_ && !ids_.empty() && id < ids_.back()) idsAscending_ = false;
        ids_.push_back(id);
        count_ = (long long)ids_.size();
        forgetPlaces();
        pos_ = recordCount() - 1;
        onDeleted_ = false;
    } else {
        const long long id = currentId();
        if (!cols.isEmpty()) {
            // The row must hold still what was read or shown of it, checked in the transaction
            // that writes it: a change made elsewhere meanwhile is refused, not written over.
            ShownRow expected = expected_;
            expected.rowid = id;
            if (!expectShown_) {
                expected.fields.clear();
                for (size_t i = 0; i < dirty_.size(); ++i)
                    if (dirty_[i]) expected.fields.push_back(int(i));
            }
            Transaction tx(*db_);
            db_->requireShown(table_, expected);
            QStringList assigns;
            for (const QString& c : std::as_const(cols)) assigns << c + QStringLiteral(" = ?");
            params.push_back(qlonglong(id));
            {
                sql::wrote();
                sql::Use use(db_->statement(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                                .arg(from_, assigns.join(u','))));
                sql::bindAll(h, use.get(), params);
                sql::step(h, use.get());
                if (sqlite3_changes64(h) == 0) throw RowChanged();
            }
            tx.commit();
        }
    }
    dropFetched();
    leaveEdit();
    changed();
}

void Recordset::cancelUpdate() { leaveEdit(); }

void Recordset::deleteCurrent() {
    leaveEdit();
    const long long id = currentId();
    loadRest();   // the rows after it move up
    sqlite3* h = db_->db_;
    {
        sql::wrote();
        sql::Use use(db_->statement(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(from_)));
        sql::bindAll(h, use.get(), {qlonglong(id)});
        sql::step(h, use.get());
    }
    forgetCurrent();
}

void Recordset::deleteCurrent(const ShownRow& shown) {
    leaveEdit();
    // A row shown from another place than the current one is not this row as shown.
    if (shown.empty() || shown.rowid != currentId()) throw RowChanged();
    loadRest();
    db_->removeShown(table_, shown);
    forgetCurrent();
}

void Recordset::forgetCurrent() {
    ids_.erase(ids_.begin() + pos_);
    count_ = (long long)ids_.size();
    forgetPlaces();
    onDeleted_ = true;
    dropFetched();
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
    const ReadsTogether together(*this);
    std::vector<QVariant> params;
    QStringList conds;
    const QString wf = sql::where(layout_, filter_, params);
    if (!wf.isEmpty()) conds << wf;
    const QString wc = sql::where(layout_, c, params);
    if (!wc.isEmpty()) conds << wc;
    QString text = QStringLiteral("SELECT rowid FROM ") + from_;
    if (!conds.isEmpty()) text += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));

    // findFirst and findLast always ask the file; findNext and findPrevious with the same
    // criterion reuse those matches while nothing was written, by this program (write
    // generation) or by another one (the file's data version).
    QString key = text;
    for (const QVariant& p : params) key += QChar(0x1f) + QString::number(p.typeId()) + u':' + asText(p);
    const long long now = stamp();
    const bool fresh = from == FindFrom::First || from == FindFrom::Last;
    if (fresh || key != findKey_ || now != findStamp_) {
        findHits_.clear();
        sql::Use use(db_->statement(text));
        sql::bindAll(h, use.get(), params);
        while (sql::step(h, use.get())) {
            const long long p = positionOf(sqlite3_column_int64(use.get(), 0));
            if (p >= 0) findHits_.push_back(p);  // rows of others not yet in the cursor are skipped
        }
        findSorted_ = false;   // sorted when a next or previous match is asked for
        findKey_ = key;
        findStamp_ = stamp();
    }
    if (!findSorted_ && (from == FindFrom::After || from == FindFrom::Before)) {
        std::sort(findHits_.begin(), findHits_.end());
        findSorted_ = true;
    }

    long long hit = -1;
    if (!findHits_.empty()) {
        switch (from) {
        case FindFrom::First: hit = *std::min_element(findHits_.begin(), findHits_.end()); break;
        case FindFrom::Last: hit = *std::max_element(findHits_.begin(), findHits_.end()); break;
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
    // The row found is read now, in the same read as the find: its fields are what a find is
    // for. A row gone meanwhile is told when a field of it is read, as before.
    try {
        current(-1);
    } catch (const Error&) {
    }
    return true;
}

}  // namespace db
