/*
 * Opens an Access file through libmdb and hands its user tables to callers as Qt values. The
 * constructor opens the file, fixes the date format and keeps the list of table names; the later
 * calls find their table in that list through Private::open, which gives a definition freed at the
 * end of its use. forEachRow binds one text buffer per column, and valueOf turns each text into a
 * number, date or string by the column's type. The date format set at opening and the shape
 * dateValue accepts must stay the same.
 */
#include "platform/db/AccessFile.h"

// glib first: mdbtools' header relies on its types.
#include <glib.h>
#include <mdbtools.h>

#include <QDateTime>
#include <QFileInfo>

#include <cmath>

#include "platform/db/Database.h"

namespace db {

namespace {

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

// Tries a whole number first, then a floating point one, and gives back the text itself when it is
// neither. "12" and "3.5e+15" both become whole numbers (12 and 3500000000000000), "2.5" stays a
// double, and so does "1e+20", which is past the limit below. That limit lies under the largest
// qlonglong, about 9.22e18, so llround cannot overflow.
QVariant numberValue(const QString& text) {
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok) return whole;
    const double d = text.toDouble(&ok);
    if (!ok) return text;
    // A whole number kept as a floating point number (a NIK, a family card number) keeps every
    // digit as a whole number.
    if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e18) return qlonglong(std::llround(d));
    return d;
}

// The digits of text[from, from + count) as a number; -1 when one is no digit.
int digits(const QString& text, int from, int count) {
    // The caller must have checked that the range lies inside the text. At most four digits are
    // asked for here, so v cannot overflow.
    int v = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// "yyyy-MM-dd HH:mm:ss" as the date format set on the file gives it, read by hand: parsing it
// through QDateTime's format reader reads the time zone file for every value.
QVariant dateValue(const QString& text) {
    // The length and the separators are checked before digits() indexes into the text; another
    // shape goes back unchanged as text.
    if (text.size() != 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':' ||
        text[16] != u':')
        return text;
    const QDate date(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    const int h = digits(text, 11, 2), m = digits(text, 14, 2), sec = digits(text, 17, 2);
    if (!date.isValid() || !QTime::isValid(h, m, sec)) return text;   // out of range ("1900-01-00"): the caller names it
    // A time of 00:00:00 gives a plain QDate, 07:30:00 a QDateTime. A value stored with midnight
    // cannot be told from one without a time.
    if (h == 0 && m == 0 && sec == 0) return date;
    const QDateTime t(date, QTime(h, m, sec));
    return t.isValid() ? QVariant(t) : QVariant(text);
}

QVariant valueOf(int type, const char* bound, int length) {
    // length only says whether there is a value: below zero gives an empty text, otherwise the
    // text runs to its closing zero.
    const QString text = QString::fromUtf8(bound, length >= 0 ? qsizetype(std::strlen(bound)) : 0);
    switch (type) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_MONEY:
    case MDB_NUMERIC:
        return numberValue(text.trimmed());
    case MDB_DATETIME:
        return dateValue(text.trimmed());
    case MDB_OLE:
        return QVariant();   // pictures and other binary values are not read
    default:
        return text;
    }
}

struct Table {
    MdbTableDef* def = nullptr;
    explicit Table(MdbTableDef* t) : def(t) {}
    ~Table() {
        if (def) mdb_free_tabledef(def);
    }
};

}  // namespace

struct AccessFile::Private {
    QString path;
    MdbHandle* mdb = nullptr;
    QStringList tables;

    // Gives the name as the catalog spells it, or an empty string, which hasTable and open both
    // take as a missing table.
    QString catalogName(const QString& table) const {
        for (const QString& t : tables)
            if (t.compare(table, Qt::CaseInsensitive) == 0) return t;
        return {};
    }

    Table open(const QString& table) const {
        const QString name = catalogName(table);
        if (name.isEmpty())
            throw Error(QStringLiteral("Berkas %1 tidak punya tabel %2").arg(fileName(path), table));
        QByteArray n = name.toUtf8();
        // Held by t before the columns are read, so the definition is freed when the throw below
        // leaves.
        Table t(mdb_read_table_by_name(mdb, n.data(), MDB_TABLE));
        if (!t.def || !mdb_read_columns(t.def))
            throw Error(QStringLiteral("Tabel %2 berkas %1 tidak dapat dibaca").arg(fileName(path), name));
        return t;
    }
};

AccessFile::AccessFile(const QString& path) : d_(std::make_unique<Private>()) {
    d_->path = path;
    if (!QFileInfo(path).isFile())
        throw Error(QStringLiteral("Berkas %1 tidak ada").arg(fileName(path)));
    const QByteArray p = QFile::encodeName(path);
    d_->mdb = mdb_open(p.constData(), MDB_NOFLAGS);
    if (!d_->mdb)
        throw Error(QStringLiteral("Berkas %1 bukan database Access yang dapat dibaca").arg(fileName(path)));
    // Gives the 19 characters dateValue expects; with another format dates would reach the callers
    // as plain text.
    mdb_set_date_fmt(d_->mdb, "%Y-%m-%d %H:%M:%S");
    if (!mdb_read_catalog(d_->mdb, MDB_TABLE)) {
        // Closed by hand, because the destructor does not run for an object whose constructor
        // throws.
        mdb_close(d_->mdb);
        d_->mdb = nullptr;
        throw Error(QStringLiteral("Daftar tabel berkas %1 tidak dapat dibaca").arg(fileName(path)));
    }
    for (unsigned int i = 0; i < d_->mdb->num_catalog; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(d_->mdb->catalog, i));
        // System tables are left out of the list, so asking for one by name fails as if it were
        // missing.
        if (e->object_type == MDB_TABLE && !mdb_is_system_table(e))
            d_->tables << QString::fromUtf8(e->object_name);
    }
}

AccessFile::~AccessFile() {
    if (d_->mdb) mdb_close(d_->mdb);
}

QStringList AccessFile::tables() const { return d_->tables; }

bool AccessFile::hasTable(const QString& table) const { return !d_->catalogName(table).isEmpty(); }

QStringList AccessFile::columns(const QString& table) const {
    Table t = d_->open(table);
    QStringList out;
    for (unsigned int i = 0; i < t.def->num_cols; ++i)
        out << QString::fromUtf8(static_cast<MdbColumn*>(g_ptr_array_index(t.def->columns, i))->name);
    return out;
}

// The temporary definition lives until the end of the statement, long enough to copy the count out
// of it. No rows are read for it.
long long AccessFile::rowCount(const QString& table) const { return d_->open(table).def->num_rows; }

long long AccessFile::forEachRow(const QString& table,
                                 const std::function<bool(const std::vector<QVariant>&)>& each) const {
    Table t = d_->open(table);
    MdbTableDef* def = t.def;
    const unsigned int n = def->num_cols;
    const size_t size = d_->mdb->bind_size ? d_->mdb->bind_size : MDB_BIND_SIZE;
    // libmdb keeps the addresses of these buffers and of lengths once bound, so neither may be
    // resized until the loop ends. The extra byte leaves room for a closing zero.
    std::vector<std::vector<char>> buffers(n, std::vector<char>(size + 1, 0));
    std::vector<int> lengths(n, 0);
    std::vector<int> types(n);
    for (unsigned int i = 0; i < n; ++i) {
        types[i] = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i))->col_type;
        mdb_bind_column(def, int(i + 1), buffers[i].data(), &lengths[i]);
    }
    std::vector<MdbField> fields(n > 0 ? n : 1);
    // One vector reused for each row: a callback that wants to keep the values must copy them.
    std::vector<QVariant> row(n);
    long long read = 0;
    mdb_rewind_table(def);
    while (mdb_fetch_row(def)) {
        // The values are bound; which of them are null the row itself says.
        int start = 0;
        size_t length = 0;
        std::vector<bool> isNull(n, false);
        // Fetching has already moved cur_row past the row just bound, hence the step back by one.
        if (mdb_find_row(d_->mdb, int(def->cur_row) - 1, &start, &length) == 0 &&
            mdb_crack_row(def, start & 0x1fff, length, fields.data()) > 0) {
            // Placed by colnum, as the fields need not come in column order. Yes/no columns are
            // exempt because Access keeps their value in the null mask itself: a plain "no" would
            // otherwise come out as null.
            for (unsigned int i = 0; i < n; ++i) isNull[fields[i].colnum] = fields[i].is_null && types[fields[i].colnum] != MDB_BOOL;
        }
        for (unsigned int i = 0; i < n; ++i)
            row[i] = isNull[i] ? QVariant() : valueOf(types[i], buffers[i].data(), lengths[i]);
        // Counted before the callback runs, so a callback that stops at the third row makes the
        // result 3.
        ++read;
        if (!each(row)) break;
    }
    return read;
}

}  // namespace db
