// Conversions between the values the forms use and the values stored in the files.
#include "platform/db/Database.h"

#include <cmath>

namespace db {

namespace {

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool isIntegral(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Char:
    case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isFloating(const QVariant& v) {
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

const QString kDate = QStringLiteral("yyyy-MM-dd");
const QString kDateTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QDateTime parseDateTime(const QString& text) {
    const QString s = text.trimmed();
    QDateTime dt = QDateTime::fromString(s, kDateTime);
    if (!dt.isValid()) dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!dt.isValid()) dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(s, kDate);
        if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

QDate parseDate(const QString& text) {
    const QString s = text.trimmed();
    QDate d = QDate::fromString(s.left(10), kDate);
    if (d.isValid() && (s.size() == 10 || s.at(10) == u' ' || s.at(10) == u'T')) return d;
    return {};
}

[[noreturn]] void notFit(const QVariant& v, const char* what) {
    throw Error(QStringLiteral("nilai \"%1\" bukan %2").arg(asText(v), QString::fromLatin1(what)));
}

}  // namespace

int TableLayout::indexOf(const QString& field) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(field, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

QVariant toStored(const QVariant& v, FieldType type) {
    if (isNullValue(v)) return {};
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
        if (v.typeId() == QMetaType::QString) return v;
        return asText(v);
    case FieldType::Integer: {
        if (v.typeId() == QMetaType::Bool) return qlonglong(v.toBool() ? 1 : 0);
        if (isIntegral(v)) return v.toLongLong();
        if (isFloating(v)) return qlonglong(std::llround(v.toDouble()));
        const QString s = asText(v).trimmed();
        if (s.isEmpty()) return {};
        bool ok = false;
        const qlonglong n = s.toLongLong(&ok);
        if (ok) return n;
        const double d = s.toDouble(&ok);
        if (ok && std::isfinite(d)) return qlonglong(std::llround(d));
        notFit(v, "bilangan bulat");
    }
    case FieldType::Double:
    case FieldType::Currency: {
        if (v.typeId() == QMetaType::Bool) return v.toBool() ? 1.0 : 0.0;
        if (isIntegral(v) || isFloating(v)) return v.toDouble();
        const QString s = asText(v).trimmed();
        if (s.isEmpty()) return {};
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (ok && std::isfinite(d)) return d;
        notFit(v, "angka");
    }
    case FieldType::Bool: {
        if (v.typeId() == QMetaType::Bool) return qlonglong(v.toBool() ? 1 : 0);
        if (isIntegral(v) || isFloating(v)) return qlonglong(v.toDouble() != 0 ? 1 : 0);
        const QString s = asText(v).trimmed().toLower();
        if (s.isEmpty()) return {};
        if (s == u"true" || s == u"1" || s == u"-1" || s == u"ya") return qlonglong(1);
        if (s == u"false" || s == u"0" || s == u"tidak") return qlonglong(0);
        notFit(v, "ya/tidak");
    }
    case FieldType::Date: {
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().isValid() ? QVariant(v.toDate().toString(kDate)) : QVariant();
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? QVariant(v.toDateTime().date().toString(kDate)) : QVariant();
        const QString s = asText(v).trimmed();
        if (s.isEmpty()) return {};
        const QDate d = parseDate(s);
        if (d.isValid()) return d.toString(kDate);
        notFit(v, "tanggal (YYYY-MM-DD)");
    }
    case FieldType::DateTime: {
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? QVariant(v.toDateTime().toString(kDateTime)) : QVariant();
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().isValid() ? QVariant(QDateTime(v.toDate(), QTime(0, 0)).toString(kDateTime)) : QVariant();
        if (v.typeId() == QMetaType::QTime) {
            // A time alone is kept on the zero day of the office's old files.
            if (!v.toTime().isValid()) return {};
            return QDateTime(QDate(1899, 12, 30), v.toTime()).toString(kDateTime);
        }
        const QString s = asText(v).trimmed();
        if (s.isEmpty()) return {};
        const QDateTime dt = parseDateTime(s);
        if (dt.isValid()) return dt.toString(kDateTime);
        notFit(v, "tanggal dan jam (YYYY-MM-DD HH:MM:SS)");
    }
    }
    return v;
}

QVariant fromStored(const QVariant& v, FieldType type) {
    if (isNullValue(v)) return {};
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
        return asText(v);
    case FieldType::Integer:
        if (isIntegral(v)) return v.toLongLong();
        return asInteger(v);
    case FieldType::Double:
    case FieldType::Currency:
        return asNumber(v);
    case FieldType::Bool:
        return asNumber(v) != 0;
    case FieldType::Date: {
        if (v.typeId() == QMetaType::QDate) return v;
        const QDate d = parseDate(asText(v));
        return d.isValid() ? QVariant(d) : v;  // a foreign value stays readable as text
    }
    case FieldType::DateTime: {
        if (v.typeId() == QMetaType::QDateTime) return v;
        const QDateTime dt = parseDateTime(asText(v));
        return dt.isValid() ? QVariant(dt) : v;
    }
    }
    return v;
}

QString asText(const QVariant& v) {
    if (isNullValue(v)) return {};
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(qlonglong(d));
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDate:
        return v.toDate().toString(kDate);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(kDateTime);
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

double asNumber(const QVariant& v) {
    if (isNullValue(v)) return 0;
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? 1 : 0;
    if (isIntegral(v) || isFloating(v)) return v.toDouble();
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        bool ok = false;
        const double d = asText(v).trimmed().toDouble(&ok);
        return ok && std::isfinite(d) ? d : 0;
    }
    return 0;
}

long long asInteger(const QVariant& v) {
    if (isNullValue(v)) return 0;
    if (isIntegral(v)) return v.toLongLong();
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const long long n = v.toString().trimmed().toLongLong(&ok);
        if (ok) return n;
    }
    const double d = asNumber(v);
    if (std::fabs(d) > 9.2e18) return 0;
    return std::llround(d);
}

}  // namespace db
