// The write-back guard: a row a form showed is written back only while it still holds what the
// form showed. Two programs (or two computers on one shared folder) may show the same row; the
// one that saves second must not wipe out the first one's change, nor write into a row that
// was deleted meanwhile and whose rowid the engine gave to a new row.

#include "platform/db/Database.h"
#include "platform/db/Sql.h"

#include <cmath>

namespace db {

RowChanged::RowChanged()
    : Error(QStringLiteral("Data ini sudah diubah atau dihapus dari komputer lain sejak ditampilkan, "
                           "jadi tidak ada yang disimpan.\r\nTampilkan lagi datanya, lalu ulangi.")) {}

namespace {

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// A value in the form its field stores it: what was shown and what is stored compare alike
// whichever way each was read (a date as QDate or as text, a whole number as 1 or 1.0). A
// value the field would refuse compares as its text.
QVariant canonical(const QVariant& v, FieldType type) {
    if (!v.isValid() || v.isNull()) return {};
    try {
        return toStored(v, type);
    } catch (const Error&) {
        return asText(v);
    }
}

bool sameValue(const QVariant& shown, const QVariant& stored, FieldType type) {
    const QVariant a = canonical(shown, type);
    const QVariant b = canonical(stored, type);
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (isNumber(a) && isNumber(b)) {
        if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double)
            return a.toDouble() == b.toDouble();
        return a.toLongLong() == b.toLongLong();
    }
    if (a.typeId() == QMetaType::QByteArray || b.typeId() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    return asText(a) == asText(b);
}

// Whether a box holds still what it was filled with: a box shows no null, so an empty box and an
// empty or null field are alike.
bool sameInBox(const QVariant& box, const QVariant& shown, FieldType type) {
    if (asText(box).isEmpty() && asText(shown).isEmpty()) return true;
    return sameValue(box, shown, type);
}

}  // namespace

ShownRow Database::shownRow(const QString& table, long long rowid) const {
    const auto shared = sharedLayout(table);
    const TableLayout& l = *shared;
    sql::Use use(statement(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                               .arg(columnList(table), target(table).from)));
    sql::bindAll(db_, use.get(), {qlonglong(rowid)});
    ShownRow out;
    if (!sql::step(db_, use.get())) return out;
    out.rowid = rowid;
    out.values.resize(l.fields.size());
    for (int i = 0; i < int(l.fields.size()); ++i) out.values[size_t(i)] = sql::typedColumn(use.get(), i, l, i);
    return out;
}

void Database::requireShown(const QString& table, const ShownRow& shown) const {
    if (shown.empty()) throw RowChanged();
    const ShownRow now = shownRow(table, shown.rowid);
    if (now.empty()) throw RowChanged();
    const TableLayout& l = cachedLayout(table);
    const auto differs = [&](int pos) {
        l.at(pos);   // a field the file lacks is a damaged file, never a change
        const QVariant none;
        const QVariant& was = pos < int(shown.values.size()) ? shown.values[size_t(pos)] : none;
        return !sameValue(was, now.values[size_t(pos)], l.fields[size_t(pos)].type);
    };
    if (shown.fields.empty()) {
        for (int pos = 0; pos < int(shown.values.size()); ++pos)
            if (differs(pos)) throw RowChanged();
        return;
    }
    for (int pos : shown.fields)
        if (differs(pos)) throw RowChanged();
}

ShownRow Database::shownFirst(const QString& table) const {
    const auto rows = query(QStringLiteral("SELECT min(rowid) FROM %1").arg(target(table).from));
    if (rows.empty() || rows.front().empty() || rows.front().front().isNull()) return {};
    return shownRow(table, rows.front().front().toLongLong());
}

void Database::removeShown(const QString& table, const ShownRow& shown) {
    Transaction tx(*this);
    requireShown(table, shown);
    sql::wrote();
    {
        sql::Use use(statement(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(target(table).from)));
        sql::bindAll(db_, use.get(), {qlonglong(shown.rowid)});
        sql::step(db_, use.get());
    }
    if (sqlite3_changes64(db_) == 0) throw RowChanged();
    tx.commit();
}

ShownRow Database::saveShown(const QString& table, const ShownRow& shown,
                             const std::vector<std::pair<int, QVariant>>& boxes) {
    const TableLayout& l = cachedLayout(table);
    if (shown.empty()) {
        // No row was shown: the boxes make the table's one row, unless another program made it.
        Transaction tx(*this);
        if (count(table) > 0) throw RowChanged();
        std::vector<QVariant> row(l.fields.size());
        for (const auto& [pos, value] : boxes) {
            l.at(pos);
            row[size_t(pos)] = value;
        }
        const long long id = insert(table, row);
        tx.commit();
        return shownRow(table, id);
    }
    ShownRow guard{shown.rowid, shown.values, {}};
    std::vector<std::pair<int, QVariant>> set;
    for (const auto& [pos, value] : boxes) {
        const FieldDef& f = l.at(pos);   // a field the file lacks is a damaged file
        const QVariant was = pos < int(shown.values.size()) ? shown.values[size_t(pos)] : QVariant();
        if (sameInBox(value, was, f.type)) continue;
        guard.fields.push_back(pos);
        set.emplace_back(pos, value);
    }
    if (set.empty()) return shown;
    Transaction tx(*this);
    requireShown(table, guard);
    auto one = std::make_shared<RowIds>();
    one->add(shown.rowid);
    if (update(table, Criteria::ofRows(one), set) == 0) throw RowChanged();
    tx.commit();
    ShownRow now = shown;
    if (now.values.size() < l.fields.size()) now.values.resize(l.fields.size());
    for (const auto& [pos, value] : set) now.values[size_t(pos)] = value;
    return now;
}

}  // namespace db
