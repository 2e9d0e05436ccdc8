#include "platform/ui/BoundGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QStyle>
#include <QTimer>

#include "platform/text/Dates.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/GridKeys.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <list>
#include <map>

namespace ui {

int widthForChars(int chars) {
    return QFontMetrics(QApplication::font()).horizontalAdvance(QLatin1Char('0')) * chars + 12;
}

// Where a grid's rows come from. Rows are fetched in blocks; the model keeps a few blocks.
class GridSource {
public:
    virtual ~GridSource() = default;
    virtual void reload() = 0;
    virtual long long count() const = 0;
    // Rows first.. (at most n); with fields, a source that reads fields apart may leave the
    // others empty (a grid reads what its columns show; a whole row is asked for alone).
    virtual void fetch(long long first, long long n, std::vector<std::vector<QVariant>>& out,
                       const std::vector<int>* fields = nullptr) = 0;
    virtual bool readsFieldsApart() const { return false; }
    virtual long long rowId(long long index) { return -1; }
    virtual QStringList fieldNames() const = 0;
    // The fields the columns show must be there: a table of a file with fewer fields than a
    // column reads is a DamagedFile, never a column of blanks or zeros shown as data.
    virtual void checkFields(const std::vector<GridColumn>&) const {}
    // Editing: whether rows can be written, the type of a field, and one write of a row. A
    // write is of the row as the grid shows it (`shown`): a table refuses it (db::RowChanged)
    // when the stored row no longer holds what was shown.
    virtual bool writable() const { return false; }
    virtual db::FieldType fieldType(int field) const { return db::FieldType::Text; }
    virtual void writeRow(long long index, const std::vector<std::pair<int, QVariant>>& set,
                          const db::ShownRow& shown) {
        throw db::Error(QStringLiteral("Baris ini tidak dapat diubah"));
    }
    // Writing (table sources); throw db::Error when refused.
    virtual void setValue(long long, int, const QVariant&, const db::ShownRow&) {
        throw db::Error(QStringLiteral("read-only"));
    }
    virtual void removeRow(long long, const db::ShownRow&) { throw db::Error(QStringLiteral("read-only")); }
    virtual void appendRow(const std::vector<QVariant>&) { throw db::Error(QStringLiteral("read-only")); }
};

namespace {

// A table through a cursor: only its rowids are held; a row is read when it is shown.
class TableSource : public GridSource {
public:
    TableSource(db::DatabasePtr db, QString table, db::Criteria filter, db::Sort order)
        : db_(std::move(db)), table_(std::move(table)), filter_(std::move(filter)),
          order_(std::move(order)) {}

    void reload() override {
        rs_ = std::make_unique<db::Recordset>(db_, table_, filter_, order_);
    }
    long long count() const override { return rs_ ? rs_->recordCount() : 0; }
    void fetch(long long first, long long n, std::vector<std::vector<QVariant>>& out,
               const std::vector<int>* fields) override {
        // A register has some 60 fields and a list shows a few: only those are read, in blocks.
        if (fields) {
            rs_->expectFields(*fields);
            rs_->readAhead(first, n);
        }
        const int width = rs_->fieldCount();
        for (long long i = first; i < first + n && i < rs_->recordCount(); ++i) {
            rs_->moveTo(i);
            if (!fields) {
                out.push_back(rs_->row());
                continue;
            }
            std::vector<QVariant> row(static_cast<size_t>(width));
            for (int f : *fields)
                if (f >= 0 && f < width) row[size_t(f)] = rs_->field(f);
            out.push_back(std::move(row));
        }
    }
    bool readsFieldsApart() const override { return true; }
    void checkFields(const std::vector<GridColumn>& columns) const override {
        if (!rs_) return;
        for (const GridColumn& c : columns)
            if (c.field >= 0) rs_->layout().at(c.field);
    }
    long long rowId(long long index) override {
        if (!rs_ || index < 0 || index >= rs_->recordCount()) return -1;
        rs_->moveTo(index);
        return rs_->currentId();
    }
    QStringList fieldNames() const override {
        QStringList names;
        if (rs_)
            for (const auto& f : rs_->layout().fields) names << f.name;
        return names;
    }
    bool writable() const override { return rs_ != nullptr; }
    db::FieldType fieldType(int field) const override {
        return rs_ && field >= 0 && field < rs_->fieldCount() ? rs_->layout().fields[field].type
                                                              : db::FieldType::Text;
    }
    // One update of the row by its rowid, in a transaction of its own (or a savepoint of the
    // caller's): all its fields or none, and only while it holds what the grid showed.
    void writeRow(long long index, const std::vector<std::pair<int, QVariant>>& set,
                  const db::ShownRow& shown) override {
        if (!rs_ || index < 0 || index >= rs_->recordCount())
            throw db::Error(QStringLiteral("Baris yang diubah tidak ada lagi"));
        rs_->moveTo(index);
        db::Transaction tx(rs_->database());
        try {
            rs_->edit(shown);
            for (const auto& [field, value] : set) rs_->setField(field, value);
            rs_->update();
            tx.commit();
        } catch (...) {
            if (rs_->editing()) rs_->cancelUpdate();
            throw;
        }
    }
    // A date or time typed as the grid shows it ("dd-mm-yyyy", "hh:mm:ss").
    QVariant typed(int field, const QVariant& v) const {
        if (v.typeId() != QMetaType::QString || field < 0 || field >= rs_->fieldCount()) return v;
        const QString s = v.toString().trimmed();
        switch (rs_->layout().fields[size_t(field)].type) {
        case db::FieldType::Date: {
            const QDate d = text::readDate(s);
            return d.isValid() ? QVariant(d) : v;
        }
        case db::FieldType::DateTime: {
            const QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
            if (t.isValid()) return t;
            const QDate d = text::readDate(s);
            return d.isValid() ? QVariant(d) : v;
        }
        default:
            return v;
        }
    }
    void setValue(long long index, int field, const QVariant& v, const db::ShownRow& shown) override {
        rs_->moveTo(index);
        if (!rs_->hasCurrent()) throw db::Error(QStringLiteral("no row %1").arg(index));
        rs_->edit(shown);
        try {
            rs_->setField(field, typed(field, v));
            rs_->update();
        } catch (...) {
            rs_->cancelUpdate();
            throw;
        }
    }
    // Only the row the grid shows goes: one deleted and its rowid given to a new row
    // meanwhile, or changed elsewhere, is refused.
    void removeRow(long long index, const db::ShownRow& shown) override {
        rs_->moveTo(index);
        if (!rs_->hasCurrent()) throw db::Error(QStringLiteral("no row %1").arg(index));
        rs_->deleteCurrent(shown);
        rs_->requery();
    }
    void appendRow(const std::vector<QVariant>& values) override {
        rs_->addNew();
        try {
            for (int f = 0; f < int(values.size()) && f < rs_->fieldCount(); ++f)
                if (!values[size_t(f)].isNull()) rs_->setField(f, values[size_t(f)]);
            rs_->update();
        } catch (...) {
            rs_->cancelUpdate();
            throw;
        }
        rs_->requery();
    }

private:
    db::DatabasePtr db_;
    QString table_;
    db::Criteria filter_;
    db::Sort order_;
    std::unique_ptr<db::Recordset> rs_;
};

// A query of the program, read a page at a time.
class QuerySource : public GridSource {
public:
    QuerySource(db::DatabasePtr db, QString sql, std::vector<QVariant> params)
        : db_(std::move(db)), params_(std::move(params)) {
        sql = sql.trimmed();
        while (sql.endsWith(QLatin1Char(';'))) sql.chop(1);
        sql_ = sql;
    }
    void reload() override {
        const auto r = db_->query(QStringLiteral("SELECT count(*) FROM (%1)").arg(sql_), params_);
        count_ = r.empty() || r[0].empty() ? 0 : db::asInteger(r[0][0]);
    }
    long long count() const override { return count_; }
    void fetch(long long first, long long n, std::vector<std::vector<QVariant>>& out,
               const std::vector<int>*) override {
        std::vector<QVariant> p = params_;
        p.push_back(n);
        p.push_back(first);
        for (auto& row :
             db_->query(QStringLiteral("SELECT * FROM (%1) LIMIT ? OFFSET ?").arg(sql_), p))
            out.push_back(std::move(row));
    }
    QStringList fieldNames() const override { return {}; }

private:
    db::DatabasePtr db_;
    QString sql_;
    std::vector<QVariant> params_;
    long long count_ = 0;
};

class MemorySource : public GridSource {
public:
    explicit MemorySource(std::vector<std::vector<QVariant>> rows) : rows_(std::move(rows)) {}
    void replace(std::vector<std::vector<QVariant>> rows) { rows_ = std::move(rows); }
    void reload() override {}
    long long count() const override { return (long long)rows_.size(); }
    void fetch(long long first, long long n, std::vector<std::vector<QVariant>>& out,
               const std::vector<int>*) override {
        for (long long i = first; i < first + n && i < count(); ++i) out.push_back(rows_[i]);
    }
    QStringList fieldNames() const override { return {}; }
    bool writable() const override { return true; }
    void setValue(long long index, int field, const QVariant& v, const db::ShownRow&) override {
        if (index < 0 || index >= count() || field < 0) throw db::Error(QStringLiteral("no row %1").arg(index));
        auto& row = rows_[size_t(index)];
        if (field >= int(row.size())) row.resize(size_t(field) + 1);
        row[size_t(field)] = v;
    }
    void removeRow(long long index, const db::ShownRow&) override {
        if (index < 0 || index >= count()) throw db::Error(QStringLiteral("no row %1").arg(index));
        rows_.erase(rows_.begin() + index);
    }
    void appendRow(const std::vector<QVariant>& values) override { rows_.push_back(values); }

private:
    std::vector<std::vector<QVariant>> rows_;
};

// Grids show dates in the form they are typed in ("dd-mm-yyyy"), a time after it when there is one.
QString defaultText(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return text::shortDate(v.toDate());
    if (v.typeId() == QMetaType::QDateTime) return text::generalDate(v.toDateTime());
    return db::asText(v);
}

}  // namespace

class GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setSource(std::unique_ptr<GridSource> source, std::vector<GridColumn> columns) {
        // An empty grid emptied again stays as it is: no reset for its views to lay out.
        if (!source && !source_ && columns.empty() && columns_.empty() && rows_ == 0) return;
        if (source && rows_ == 0 && !columns.empty() && sameHeader(columns)) {
            rowsUnderHeader(std::move(source), std::move(columns));
            return;
        }
        beginResetModel();
        source_ = std::move(source);
        pages_.clear();
        lru_.clear();
        columns_.clear();
        shown_.clear();
        wholeIndex_ = -1;
        rows_ = 0;
        editRow_ = -1;
        pending_.clear();
        try {
            if (source_) {
                source_->reload();
                rows_ = source_->count();
                source_->checkFields(columns);
                columns_ = std::move(columns);
                if (columns_.empty()) defaultColumns();
                noteShownFields();
            }
        } catch (...) {
            source_.reset();
            rows_ = 0;
            endResetModel();
            throw;
        }
        endResetModel();
    }

    // No rows and no source; the columns stay, and with them the header's sections.
    void emptyRows() {
        removeAllRows();
        source_.reset();
    }

    // Other rows for a source of rows in memory, the columns kept: the rows go and come as
    // removed and inserted rows, not as a new model, so the header keeps its sections. False
    // (nothing done) for any other source.
    bool replaceMemoryRows(std::vector<std::vector<QVariant>>& rows) {
        auto* memory = dynamic_cast<MemorySource*>(source_.get());
        if (!memory) return false;
        removeAllRows();
        memory->replace(std::move(rows));
        insertAll(memory->count());
        return true;
    }

    void reload() {
        beginResetModel();
        editRow_ = -1;
        pending_.clear();
        pages_.clear();
        lru_.clear();
        wholeIndex_ = -1;
        try {
            if (source_) source_->reload();
            rows_ = source_ ? source_->count() : 0;
        } catch (...) {
            rows_ = 0;
            endResetModel();
            throw;
        }
        endResetModel();
    }

    long long rows() const { return rows_; }
    long long rowsRead() const { return rowsRead_; }

    // ---- the row open for editing
    bool writable() const { return source_ && source_->writable(); }
    long long editRow() const { return editRow_; }
    void openRow(long long r) {
        editRow_ = r;
        pending_.clear();
    }
    void closeRow() {
        const long long r = editRow_;
        editRow_ = -1;
        pending_.clear();
        if (r >= 0 && r < rows_ && !columns_.empty())
            emit dataChanged(index(int(r), 0), index(int(r), int(columns_.size()) - 1));
    }
    bool hasPending() const { return !pending_.empty(); }
    // Writes the edited cells (fields whose text changed); throws what the source refuses.
    void writePending() {
        if (editRow_ < 0 || pending_.empty()) return;
        std::vector<std::pair<int, QVariant>> set;
        for (const auto& [column, typed] : pending_) {
            const GridColumn& col = columns_[size_t(column)];
            if (col.field < 0 || typed == text(editRow_, column, false)) continue;
            QVariant value;
            switch (source_->fieldType(col.field)) {
            case db::FieldType::Text:
            case db::FieldType::Memo:
                value = typed;
                break;
            case db::FieldType::Date: {
                if (typed.trimmed().isEmpty()) break;
                const QDate d = text::parseDate(typed);
                if (!d.isValid())
                    throw db::Error(QStringLiteral("Isian \"%1\" bukan tanggal (dd-mm-yyyy): %2")
                                        .arg(col.caption, typed));
                value = d;
                break;
            }
            case db::FieldType::DateTime: {
                if (typed.trimmed().isEmpty()) break;
                const QString t = typed.trimmed();
                const QDate d = text::parseDate(t.left(10));
                const QTime time = t.size() > 10 ? QTime::fromString(t.mid(10).trimmed(),
                                                                     QStringLiteral("HH:mm:ss"))
                                                 : QTime(0, 0);
                if (!d.isValid() || !time.isValid())
                    throw db::Error(QStringLiteral("Isian \"%1\" bukan tanggal (dd-mm-yyyy): %2")
                                        .arg(col.caption, typed));
                value = QDateTime(d, time);
                break;
            }
            default:
                if (!typed.trimmed().isEmpty()) value = typed.trimmed();
                break;
            }
            set.emplace_back(col.field, value);
        }
        if (!set.empty()) {
            source_->writeRow(editRow_, set, guardedRow(editRow_));
            dropRow(editRow_);
        }
        pending_.clear();
    }
    // A row as the grid shows it: the values read for its columns and those fields (every
    // field read when the source reads whole rows); empty when it cannot be read.
    db::ShownRow shownRow(long long r) const {
        db::ShownRow out;
        const auto* row = rowAt(r);
        if (!row) return out;
        out.rowid = rowId(r);
        out.values = *row;
        out.fields = shown_;
        return out;
    }
    // The row as shown, for a write that guards it: a row that cannot be read now throws why, so
    // that the write it refuses is told by that cause, never as a row changed elsewhere.
    db::ShownRow guardedRow(long long r) const {
        lastReadFailure_ = nullptr;
        db::ShownRow out = shownRow(r);
        if (out.empty() && lastReadFailure_) std::rethrow_exception(lastReadFailure_);
        return out;
    }
    // Forgets what is held of a row so that it is read again.
    void dropRow(long long r) {
        const long long page = r / kPage;
        if (pages_.erase(page)) lru_.remove(page);
        wholeIndex_ = -1;
    }

    const std::vector<GridColumn>& columns() const { return columns_; }

    // A page holds its rows from its first one on: up to a screen past the row first asked
    // for (a list just bound reads what it shows), the others of the page when one of them is
    // asked for.
    const std::vector<QVariant>* rowAt(long long r) const {
        if (r < 0 || r >= rows_ || !source_) return nullptr;
        const long long page = r / kPage;
        const long long offset = r - page * kPage;
        const long long pageRows = std::min(kPage, rows_ - page * kPage);
        const auto reach = [&](long long held) {
            return screen_ > 0 ? std::min(pageRows, std::max(offset + 1, held) + screen_) : pageRows;
        };
        auto it = pages_.find(page);
        if (it == pages_.end()) {
            std::vector<std::vector<QVariant>> block;
            if (!readInto(block, page * kPage, reach(0))) return nullptr;
            if (pages_.size() >= kMaxPages) {
                pages_.erase(lru_.back());
                lru_.pop_back();
            }
            it = pages_.emplace(page, std::move(block)).first;
            lru_.push_front(page);
        } else {
            if (lru_.front() != page) {
                lru_.remove(page);
                lru_.push_front(page);
            }
            auto& block = it->second;
            const auto held = (long long)block.size();
            if (offset >= held && held < pageRows) {
                // A row past what the page holds: the page grows by the rows after it.
                std::vector<std::vector<QVariant>> more;
                if (!readInto(more, page * kPage + held, reach(held) - held)) return nullptr;
                for (auto& row : more) block.push_back(std::move(row));
            }
        }
        const auto& block = it->second;
        return offset < (long long)block.size() ? &block[offset] : nullptr;
    }
    // Rows a screen of the grid shows (0: unknown, whole pages are read).
    void setScreenRows(long long rows) { screen_ = std::max(0LL, rows); }

    // Every field of a row (the pages may hold only the shown ones); the last one is kept.
    const std::vector<QVariant>* wholeRowAt(long long r) const {
        if (shown_.empty()) return rowAt(r);
        if (r < 0 || r >= rows_ || !source_) return nullptr;
        if (r == wholeIndex_) return &whole_;
        std::vector<std::vector<QVariant>> one;
        try {
            source_->fetch(r, 1, one);
        } catch (const std::exception&) {
            return nullptr;
        }
        if (one.empty()) return nullptr;
        whole_ = std::move(one.front());
        wholeIndex_ = r;
        return &whole_;
    }

    long long rowId(long long r) const {
        return source_ && r >= 0 && r < rows_ ? source_->rowId(r) : -1;
    }

    QString text(long long r, int c, bool withPending = true) const {
        if (c < 0 || c >= int(columns_.size())) return QString();
        if (withPending && r == editRow_) {
            const auto it = pending_.find(c);
            if (it != pending_.end()) return it->second;
        }
        const auto* row = rowAt(r);
        const GridColumn& col = columns_[c];
        const QVariant v = row && col.field >= 0 && col.field < int(row->size()) ? (*row)[col.field]
                                                                                  : QVariant();
        return col.format ? col.format(v) : defaultText(v);
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(std::min<long long>(rows_, INT_MAX));
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (index.isValid() && role == Qt::TextAlignmentRole && index.column() < int(columns_.size()) &&
            columns_[index.column()].align)
            return int(columns_[index.column()].align);
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        return text(index.row(), index.column());
    }
    // Two ways to edit: one row opened from code (its edits held until the row is committed),
    // or the editable mode (each cell's edit written at once).
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (index.isValid() && index.row() == editRow_) f |= Qt::ItemIsEditable;
        else if (editable && index.isValid() && index.column() < int(columns_.size()) &&
                 columns_[index.column()].field >= 0 && !columns_[index.column()].locked)
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
        if (index.row() == editRow_) {
            pending_[index.column()] = value.toString();
            emit dataChanged(index, index);
            return true;
        }
        if (!write(index.row(), columns_[index.column()].field, value.toString(),
                   columns_[index.column()].parse)) {
            const QString why = lastError;
            lastError.clear();
            if (onFailure) onFailure(why);
            // The row as stored again (changed elsewhere, it shows the change).
            emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
            return false;
        }
        emit dataChanged(index, index);
        return true;
    }
    // The edit of one field of a row, written at once; false (and lastError) when refused.
    bool write(long long r, int field, const QString& value,
               const std::function<QVariant(const QString&)>& parse = {}) {
        lastFailure = nullptr;
        if (!source_ || !source_->writable() || r < 0 || r >= rows_) return false;
        try {
            source_->setValue(r, field, parse ? parse(value) : value.isEmpty() ? QVariant() : QVariant(value),
                              guardedRow(r));
        } catch (const std::exception& e) {
            lastError = QString::fromUtf8(e.what());
            lastFailure = std::current_exception();
            dropCache();
            return false;
        }
        dropCache();
        return true;
    }
    bool remove(long long r) {
        lastFailure = nullptr;
        if (!source_ || !source_->writable() || r < 0 || r >= rows_) return false;
        try {
            source_->removeRow(r, guardedRow(r));
        } catch (const std::exception& e) {
            lastError = QString::fromUtf8(e.what());
            lastFailure = std::current_exception();
            return false;
        }
        return true;
    }
    bool append(const std::vector<QVariant>& values) {
        lastFailure = nullptr;
        if (!source_ || !source_->writable()) return false;
        try {
            source_->appendRow(values);
        } catch (const std::exception& e) {
            lastError = QString::fromUtf8(e.what());
            lastFailure = std::current_exception();
            return false;
        }
        return true;
    }
    // The header the columns make is the one shown: as many, with the same captions and widths.
    bool sameHeader(const std::vector<GridColumn>& columns) const {
        if (columns.size() != columns_.size()) return false;
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].caption != columns_[i].caption || columns[i].width != columns_[i].width) return false;
        return true;
    }
    // A new source on an empty grid under the header it shows: its rows come as inserted rows.
    void rowsUnderHeader(std::unique_ptr<GridSource> source, std::vector<GridColumn> columns) {
        removeAllRows();
        source_ = std::move(source);
        long long n = 0;
        try {
            source_->reload();
            n = source_->count();
            source_->checkFields(columns);
        } catch (...) {
            source_.reset();
            throw;
        }
        columns_ = std::move(columns);
        shown_.clear();
        noteShownFields();
        insertAll(n);
    }
    // The rows go as removed rows (the columns stay), with what is held or typed of them.
    void removeAllRows() {
        if (rows_ > 0) {
            beginRemoveRows(QModelIndex(), 0, int(std::min<long long>(rows_, INT_MAX) - 1));
            rows_ = 0;
            endRemoveRows();
        }
        editRow_ = -1;
        pending_.clear();
        dropCache();
    }
    // n rows of the source come as inserted rows into an empty grid.
    void insertAll(long long n) {
        if (n <= 0) return;
        beginInsertRows(QModelIndex(), 0, int(std::min<long long>(n, INT_MAX) - 1));
        rows_ = n;
        endInsertRows();
    }
    // The fields the columns show, for a source that reads fields apart.
    void noteShownFields() {
        if (!source_->readsFieldsApart()) return;
        for (const GridColumn& c : columns_)
            if (c.field >= 0 && std::find(shown_.begin(), shown_.end(), c.field) == shown_.end())
                shown_.push_back(c.field);
    }
    bool readInto(std::vector<std::vector<QVariant>>& block, long long first, long long n) const {
        try {
            source_->fetch(first, n, block, shown_.empty() ? nullptr : &shown_);
        } catch (const std::exception&) {
            lastReadFailure_ = std::current_exception();
            return false;   // the rows went away under us; refresh() will tell
        }
        rowsRead_ += (long long)block.size();
        return true;
    }
    void dropCache() {
        pages_.clear();
        lru_.clear();
        wholeIndex_ = -1;
    }
    bool editable = false;
    QString lastError;
    std::exception_ptr lastFailure;   // the failure itself, kept until the next one
    mutable std::exception_ptr lastReadFailure_;   // why the last page could not be read
    std::function<void(const QString&)> onFailure;
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (o == Qt::Horizontal)
            return section < int(columns_.size()) ? columns_[section].caption : QString();
        return section + 1;
    }

private:
    static constexpr long long kPage = BoundGrid::BlockRows;
    static constexpr size_t kMaxPages = BoundGrid::BlocksKept;

    void defaultColumns() {
        QStringList names = source_->fieldNames();
        if (names.isEmpty() && rows_ > 0)
            if (const auto* first = rowAt(0))
                for (size_t i = 0; i < first->size(); ++i) names << QString::number(i);
        for (int i = 0; i < names.size(); ++i) columns_.push_back({i, names[i]});
    }

    std::unique_ptr<GridSource> source_;
    std::vector<GridColumn> columns_;
    long long rows_ = 0;
    std::vector<int> shown_;   // fields the columns show, when the source reads fields apart
    mutable std::map<long long, std::vector<std::vector<QVariant>>> pages_;
    mutable std::vector<QVariant> whole_;
    mutable long long wholeIndex_ = -1;
    mutable std::list<long long> lru_;
    mutable long long rowsRead_ = 0;
    long long screen_ = 0;
    long long editRow_ = -1;
    std::map<int, QString> pending_;   // grid column -> text typed
};

BoundGrid::BoundGrid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    setModel(model_);
    model_->onFailure = [this](const QString& why) { emit writeFailed(why); };
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabLeavesView(this);   // Tab goes on to the form's next control
    // Fixed row heights: the view never measures 100,000 rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                const long long row = current.isValid() ? current.row() : -1;
                // Leaving the row open for editing commits it and ends the edit state.
                if (model_->editRow() >= 0 && row != model_->editRow()) endRowEdit();
                if (row < 0 && lastRow_ < 0) return;
                lastRow_ = row;
                emit rowSelected(row);
            });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit rowChosen(index.row()); });
    // A width the user gives a column on the header (dragging its edge, a double click on it) is
    // kept; a width a form sets is the least the column has, as a given one is.
    horizontalHeader()->viewport()->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (sizing_ || !headerHeld_ || column < 0 || size == 0) return;
        if (size_t(column) >= userSized_.size()) userSized_.resize(size_t(column) + 1, false);
        userSized_[size_t(column)] = true;
    });
    // Rows scrolled into sight, and values edited, are measured once the view stands on them.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fitSoon(); });
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { fitSoon(); });
}

BoundGrid::~BoundGrid() = default;

void BoundGrid::measureScreen() {
    // The rows in sight, a part-shown one and the next one included.
    const int row = verticalHeader()->defaultSectionSize();
    model_->setScreenRows(row > 0 ? viewport()->height() / row + 2 : 0);
}

void BoundGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    measureScreen();
    if (event->size().height() > event->oldSize().height()) fitSoon();   // more rows in sight
}

bool BoundGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            headerHeld_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, this, [this] { headerHeld_ = false; });   // after the double click's own sizing
    }
    return QTableView::eventFilter(watched, event);
}

void BoundGrid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    fitSoon();   // the rows in sight once the form is laid out
}

void BoundGrid::fitSoon() {
    if (fitQueued_) return;
    fitQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        fitQueued_ = false;
        fitColumnsToRowsInSight();
    });
}

int BoundGrid::widestColumn() const {
    // No column wider than the screen's room beside the grid's frame and its scroll bar: a long
    // value shows as much as a screen can show.
    const QScreen* s = screen();
    const int room = s ? s->availableGeometry().width() : 1366;
    int around = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    if (!verticalHeader()->isHidden()) around += verticalHeader()->width();
    return std::max(widthForChars(4), room - around);
}

void BoundGrid::setOwnWidth(int column, int width) {
    sizing_ = true;
    setColumnWidth(column, width);
    sizing_ = false;
}

void BoundGrid::fitColumnsToRowsInSight() {
    const int columns = model_->columnCount();
    const long long rows = model_->rows();
    // Nothing is in sight of a grid not shown: it is measured when it shows.
    if (columns == 0 || rows == 0 || !isVisible()) return;
    // The rows in sight: a screenful, never the register.
    const long long first = std::max(0, rowAt(0));
    const int bottom = rowAt(std::max(0, viewport()->height() - 1));
    const long long last = std::min<long long>(bottom < 0 ? rows - 1 : bottom, first + 255);
    // A value is whole when its column is as wide as the view's own delegate asks for it (the
    // style's margins and whatever its painting takes, in the cell's type and alignment) plus the
    // grid line: the style is asked, never a sum of our own.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QAbstractItemDelegate* delegate = itemDelegate();
    const int line = showGrid() ? 1 : 0;
    const auto need = [&](long long r, int c) {
        return delegate->sizeHint(option, model_->index(int(r), c)).width() + line;
    };
    // What a cell takes beside its text, for the quick test below: an empty value's width.
    QStyleOptionViewItem empty = option;
    empty.features |= QStyleOptionViewItem::HasDisplay;
    empty.text.clear();
    const int around = style()->sizeFromContents(QStyle::CT_ItemViewItem, &empty, QSize(), this).width() + line;
    const int most = widestColumn();
    // The advances of the letters, summed and rounded up, tell the many values that surely fit
    // from the few that may not; only those are asked of the delegate (a screenful of a
    // register's 55 columns stays quick).
    const QFontMetricsF fm(font());
    qreal letter[256];
    std::fill(std::begin(letter), std::end(letter), -1.0);
    const auto atMost = [&](const QString& text) {
        qreal sum = 0;
        for (QChar ch : text) {
            const char16_t u = ch.unicode();
            if (u >= 256) return INT_MAX / 2;   // beyond Latin-1: asked
            qreal& a = letter[u];
            if (a < 0) a = fm.horizontalAdvance(ch);
            sum += a;
        }
        return int(std::ceil(sum)) + 2;   // room for kerning the sum does not know
    };
    for (int c = 0; c < columns; ++c) {
        if (isColumnHidden(c) || (size_t(c) < userSized_.size() && userSized_[size_t(c)])) continue;
        int widest = columnWidth(c);
        for (long long r = first; r <= last; ++r)
            if (atMost(model_->text(r, c)) + around > widest) widest = std::max(widest, need(r, c));
        widest = std::min(widest, most);
        if (widest > columnWidth(c)) setOwnWidth(c, widest);
    }
}

void BoundGrid::emptyRows() {
    model_->emptyRows();
    readFailure_.clear();
    viewport()->update();
    if (lastRow_ >= 0) {
        lastRow_ = -1;
        emit rowSelected(-1);
    }
}

void BoundGrid::setSource(std::unique_ptr<GridSource> source, std::vector<GridColumn> columns) {
    measureScreen();
    readFailure_.clear();
    viewport()->update();
    // The header stays when the new rows come under the same columns (see GridModel::setSource).
    const bool kept = source && model_->rows() == 0 && !columns.empty() && model_->sameHeader(columns);
    model_->setSource(std::move(source), std::move(columns));
    const auto& cols = model_->columns();
    if (!kept) userSized_.assign(cols.size(), false);
    // A column is at least its given width, or its whole heading; under a header that stayed a
    // column keeps what it was widened to, by the values shown before or by the user.
    QHeaderView* header = horizontalHeader();
    for (int c = 0; c < int(cols.size()); ++c) {
        if (kept && size_t(c) < userSized_.size() && userSized_[size_t(c)]) continue;
        const int least = cols[c].width > 0 ? cols[c].width : header->sectionSizeHint(c);
        const int width = kept || cols[c].width <= 0 ? std::max(columnWidth(c), least) : least;
        if (width != columnWidth(c) || !kept) setOwnWidth(c, width);
    }
    fitColumnsToRowsInSight();
    if (lastRow_ >= 0 && model_->rows() == 0) {
        lastRow_ = -1;
        emit rowSelected(-1);
    }
    setCurrentRowIndex(0);
}

void BoundGrid::bindTable(db::DatabasePtr db, const QString& table, std::vector<GridColumn> columns,
                          const db::Criteria& filter, const db::Sort& order) {
    setSource(std::make_unique<TableSource>(std::move(db), table, filter, order),
              std::move(columns));
}

void BoundGrid::bindQuery(db::DatabasePtr db, const QString& sql,
                          const std::vector<QVariant>& params, std::vector<GridColumn> columns) {
    setSource(std::make_unique<QuerySource>(std::move(db), sql, params), std::move(columns));
}

void BoundGrid::bindRows(std::vector<std::vector<QVariant>> rows, std::vector<GridColumn> columns) {
    setSource(std::make_unique<MemorySource>(std::move(rows)), std::move(columns));
}

void BoundGrid::replaceRows(std::vector<std::vector<QVariant>> rows) {
    if (!model_->replaceMemoryRows(rows)) {
        bindRows(std::move(rows), model_->columns());
        return;
    }
    fitColumnsToRowsInSight();
    if (lastRow_ >= 0 && model_->rows() == 0) {
        lastRow_ = -1;
        emit rowSelected(-1);
    }
    setCurrentRowIndex(0);
}

long long BoundGrid::rowsRead() const { return model_->rowsRead(); }

void BoundGrid::unbind() {
    setSource(nullptr, {});
}

bool BoundGrid::refresh() {
    const long long old = currentRowIndex();
    // The rows are read anew under the same columns: every column keeps its width.
    std::vector<int> widths;
    for (int c = 0; c < model_->columnCount(); ++c) widths.push_back(columnWidth(c));
    // Most callers are handlers of a click or a key, which nothing may leave by an exception:
    // rows that cannot be read are shown as none, with why, and told.
    bool read = true;
    try {
        model_->reload();
    } catch (const std::exception& e) {
        read = false;
        readFailure_ = QString::fromUtf8(e.what());
        ui::reportUnreadable(e);
    } catch (...) {
        read = false;
        const db::Error unknown(QStringLiteral("kesalahan yang tidak dikenal"));
        readFailure_ = unknown.message();
        ui::reportUnreadable(unknown);
    }
    if (read) readFailure_.clear();
    viewport()->update();
    sizing_ = true;
    for (int c = 0; c < int(widths.size()) && c < model_->columnCount(); ++c)
        if (columnWidth(c) != widths[size_t(c)]) setColumnWidth(c, widths[size_t(c)]);
    sizing_ = false;
    fitColumnsToRowsInSight();
    const long long n = model_->rows();
    if (n == 0) {
        if (lastRow_ >= 0) {
            lastRow_ = -1;
            emit rowSelected(-1);
        }
        return read;
    }
    setCurrentRowIndex(std::clamp<long long>(old, 0, n - 1));
    return read;
}

void BoundGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (readFailure_.isEmpty() || model_->rows() > 0) return;
    // An empty grid would read as a list without rows: it says that its rows cannot be read.
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(viewport()->rect().adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("Data tidak dapat dibaca: ") + readFailure_);
}

long long BoundGrid::rowCount() const {
    return model_->rows();
}

std::vector<QVariant> BoundGrid::row(long long index) const {
    const auto* r = model_->wholeRowAt(index);
    return r ? *r : std::vector<QVariant>{};
}

long long BoundGrid::rowId(long long index) const {
    return model_->rowId(index);
}

long long BoundGrid::currentRowIndex() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void BoundGrid::setCurrentRowIndex(long long index) {
    if (index < 0 || index >= model_->rows() || model_->columnCount() == 0) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex i = model_->index(int(index), 0);
    setCurrentIndex(i);
    scrollTo(i);
}

std::vector<QVariant> BoundGrid::currentRow() const {
    return row(currentRowIndex());
}

QVariant BoundGrid::currentValue(int field) const {
    const auto* r = model_->wholeRowAt(currentRowIndex());
    return r && field >= 0 && field < int(r->size()) ? (*r)[field] : QVariant();
}

long long BoundGrid::currentRowId() const {
    return rowId(currentRowIndex());
}

db::ShownRow BoundGrid::shownRow(long long index) const {
    return model_->shownRow(index);
}

QString BoundGrid::cellText(long long row, int column) const {
    return model_->text(row, column);
}

bool BoundGrid::beginRowEdit() {
    const long long r = currentRowIndex();
    if (r < 0 || !model_->writable()) return false;
    if (model_->editRow() >= 0 && model_->editRow() != r) endRowEdit();
    model_->openRow(r);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    return true;
}

bool BoundGrid::commitRowEdit() {
    if (model_->editRow() < 0) return true;
    // A cell still being typed in belongs to the row.
    if (state() == EditingState)
        if (QWidget* w = QApplication::focusWidget(); w && isAncestorOf(w)) commitData(w);
    try {
        model_->writePending();
        return true;
    } catch (const std::exception& e) {
        const long long r = model_->editRow();
        model_->openRow(r);   // the typed cells are dropped
        model_->dropRow(r);
        if (!model_->columns().empty())
            emit model_->dataChanged(model_->index(int(r), 0),
                                     model_->index(int(r), int(model_->columns().size()) - 1));
        model_->lastFailure = std::current_exception();
        emit editRefused(QString::fromUtf8(e.what()));
        return false;
    }
}

void BoundGrid::endRowEdit() {
    if (model_->editRow() < 0) return;
    commitRowEdit();
    model_->closeRow();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    emit rowEditEnded();
}

bool BoundGrid::rowEditing() const { return model_->editRow() >= 0; }

long long BoundGrid::editRowIndex() const { return model_->editRow(); }


void BoundGrid::setEditable(bool on) {
    editable_ = on;
    model_->editable = on;
    setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(on ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

bool BoundGrid::setCellText(long long row, int column, const QString& text) {
    if (!editable_) return false;
    const QModelIndex i = model_->index(int(row), column);
    if (!i.isValid()) return false;
    return model_->setData(i, text, Qt::EditRole);
}

QString BoundGrid::failureText(const db::FailureWords& words) const {
    return db::failureText(words, model_->lastFailure);
}

bool BoundGrid::deleteCurrentRow() {
    const long long row = currentRowIndex();
    if (!editable_ || row < 0) return false;
    if (!model_->remove(row)) {
        const QString why = model_->lastError;
        model_->lastError.clear();
        emit writeFailed(why);
        refresh();   // the rows as stored: one changed or deleted elsewhere shows so
        return false;
    }
    refresh();
    return true;
}

bool BoundGrid::addRow(const std::vector<QVariant>& values) {
    if (!editable_) return false;
    if (!model_->append(values)) {
        const QString why = model_->lastError;
        model_->lastError.clear();
        emit writeFailed(why);
        return false;
    }
    refresh();
    setCurrentRowIndex(rowCount() - 1);
    return true;
}

void BoundGrid::keyPressEvent(QKeyEvent* event) {
    if (editable_ && event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
        deleteCurrentRow();
        return;
    }
    if (!editable_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        currentRowIndex() >= 0) {
        emit rowChosen(currentRowIndex());
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace ui
