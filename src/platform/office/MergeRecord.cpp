/*
 * Turns one database row into named, typed values and renders them as letter text. fromDatabase
 * opens the file, settles the table name and hands over to fromTable, which pairs the layout's
 * fields with the row's values by position. Later text() looks a name up through find() and lets
 * display() format the value by its declared type. A std::exception while reading ends in an empty
 * record from fromDatabase but passes through fromTable.
 */
#include "platform/office/MergeRecord.h"

#include "platform/db/Database.h"
#include "platform/text/Dates.h"

#include <cmath>

namespace office {

namespace {

// Blanks are collapsed after the replacement, so " Nama__Kota" and "nama kota" both fold to "nama
// kota".
QString foldName(const QString& name) {
    QString n = name.trimmed().toCaseFolded();
    n.replace('_', ' ');
    return n.simplified();
}

// ISO is tried on the first ten characters, so "2024-03-05 10:00" yields its day; other text goes
// whole to readDate.
QDate asDate(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    QString s = v.toString().trimmed();
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    return d.isValid() ? d : text::readDate(s);
}

QString numberText(double n) {
    if (!std::isfinite(n)) return {};
    if (n == std::floor(n) && std::fabs(n) < 1e15) return QString::number((long long)n);
    return QString::number(n, 'g', 15);
}

}  // namespace

void MergeRecord::add(const QString& name, const QVariant& value, db::FieldType type) {
    fields_.push_back({name, value, type});
}

void MergeRecord::add(const QString& name, const QString& text) {
    fields_.push_back({name, text, db::FieldType::Text});
}

MergeRecord MergeRecord::fromDatabase(const QString& databasePath, const QString& table, QString* error) {
    try {
        db::DatabasePtr db = db::Database::open(databasePath);
        QString t = table;
        if (t.isEmpty()) {
            t = QStringLiteral("Office_Address_List");
            if (!db->hasTable(t) && db->hasTable(QStringLiteral("Office Address List")))
                t = QStringLiteral("Office Address List");
        }
        return fromTable(*db, t);
    } catch (const std::exception& e) {
        // Set only on failure; a successful read leaves the caller's string as it was.
        if (error) *error = QString::fromUtf8(e.what());
    }
    return {};
}

MergeRecord MergeRecord::fromTable(db::Database& db, const QString& table) {
    MergeRecord rec;
    const db::TableLayout layout = db.layout(table);
    const auto rows = db.select(table, {}, {}, 1);
    for (size_t i = 0; i < layout.fields.size(); ++i) {
        // Without a row the field is still added with an invalid value, so find() knows the name
        // and display() gives empty text.
        QVariant v = rows.empty() || i >= rows.front().size() ? QVariant() : rows.front()[i];
        rec.add(layout.fields[i].name, v, layout.fields[i].type);
    }
    return rec;
}

const MergeRecord::Field* MergeRecord::find(const QString& name) const {
    // An exact match goes first, so "A_B" and "A B" in one record both stay reachable. The pointer
    // returned lasts only until the next add().
    for (const Field& f : fields_)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) return &f;
    QString folded = foldName(name);
    for (const Field& f : fields_)
        if (foldName(f.name) == folded) return &f;
    return nullptr;
}

QString MergeRecord::text(const QString& name) const {
    const Field* f = find(name);
    return f ? display(f->value, f->type) : QString();
}

QString MergeRecord::display(const QVariant& v, db::FieldType type) {
    if (!v.isValid() || v.isNull()) return {};
    switch (type) {
    case db::FieldType::Date:
    case db::FieldType::DateTime: {
        QDate d = asDate(v);
        if (!d.isValid()) return v.toString();
        QString s = text::format(d, QStringLiteral("dd mmmm yyyy"));
        // Midnight counts as no time given.
        if (v.typeId() == QMetaType::QDateTime && v.toDateTime().time() != QTime(0, 0))
            s += ' ' + text::format(v.toDateTime().time(), QStringLiteral("hh:nn"));
        return s;
    }
    case db::FieldType::Bool:
        return v.toBool() ? QStringLiteral("Ya") : QStringLiteral("Tidak");
    case db::FieldType::Integer:
    case db::FieldType::Double:
    case db::FieldType::Currency: {
        bool ok = false;
        double n = v.toDouble(&ok);
        return ok ? numberText(n) : v.toString();
    }
    case db::FieldType::Text:
    case db::FieldType::Memo:
        break;
    }
    // Text fields may hold what a writer put there: numbers, dates.
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float:
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        return numberText(v.toDouble());
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        // Unlike the Date case above, a time of day is dropped here.
        return text::format(asDate(v), QStringLiteral("dd mmmm yyyy"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("Ya") : QStringLiteral("Tidak");
    default:
        return v.toString();
    }
}

}  // namespace office
