// Conversions between the values the forms use and the values stored in the files.
#include "platform/db/Database.h"
#include "platform/db/FieldKinds.h"
#include "platform/db/Sql.h"

#include <QFileInfo>

#include <cmath>

namespace db {

namespace {

// A variant that holds a null QString is not null to isNull(), so it goes on as an empty text.
bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Bool is not among these types, so the conversions that give it a meaning of its own test for it
// separately.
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

// ISO dates are read and written by hand: the format-string parser of Qt is far too slow for
// a register of 100,000 rows read field by field.
int digits(const QString& s, qsizetype at, int count) {
    // The caller has checked that at + count lies inside s. With at most four digits asked for, n
    // cannot overflow.
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = s.at(at + i);
        // Only the ASCII digits pass; a sign, a blank or a digit of another script gives -1.
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// "YYYY-MM-DD" at the start of s; invalid otherwise.
QDate leadingDate(const QString& s) {
    // The length is tested first because the looks at positions 4 and 7 need it.
    if (s.size() < 10 || s.at(4) != u'-' || s.at(7) != u'-') return {};
    const int y = digits(s, 0, 4), m = digits(s, 5, 2), d = digits(s, 8, 2);
    // QDate accepts negative years, so a -1 from digits() has to be stopped here or it would pass
    // as a year. A day that does not exist, such as 2023-02-30, comes back from QDate as invalid.
    if (y < 0 || m < 0 || d < 0) return {};
    return QDate(y, m, d);
}

QDate parseDate(const QString& text) {
    const QString s = text.trimmed();
    const QDate d = leadingDate(s);
    // Only the character after the date is looked at, not what follows it: "2024-03-05 08:00"
    // gives the date, "2024-03-051" does not.
    if (d.isValid() && (s.size() == 10 || s.at(10) == u' ' || s.at(10) == u'T')) return d;
    return {};
}

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM", "YYYY-MM-DD HH:MM:SS" (or with "T").
QDateTime parseDateTime(const QString& text) {
    const QString s = text.trimmed();
    const QDate d = leadingDate(s);
    if (!d.isValid()) return {};
    if (s.size() == 10) return QDateTime(d, QTime(0, 0));
    // 16 characters are a time without seconds and 19 one with them. Any other length is refused,
    // fractions of a second included, and the positions read below are sure to exist.
    if ((s.size() != 16 && s.size() != 19) || (s.at(10) != u' ' && s.at(10) != u'T') || s.at(13) != u':')
        return {};
    const int h = digits(s, 11, 2), mi = digits(s, 14, 2);
    int sec = 0;
    if (s.size() == 19) {
        if (s.at(16) != u':') return {};
        sec = digits(s, 17, 2);
    }
    // QTime refuses hours above 23 and minutes or seconds above 59, so "24:00" gives no date and
    // time.
    const QTime t(h, mi, sec);
    if (h < 0 || mi < 0 || sec < 0 || !t.isValid()) return {};
    return QDateTime(d, t);
}

void put(QChar*& p, int n, int width) {
    // Fills from the last digit backwards and pads with zeros: 7 in width 2 becomes "07". Digits
    // beyond the width are dropped, so the caller keeps n in range. p is a reference and ends just
    // behind the digits, ready for the separator.
    for (int i = width - 1; i >= 0; --i) {
        p[i] = QChar(u'0' + n % 10);
        n /= 10;
    }
    p += width;
}

QString isoDate(const QDate& d) {
    // put() writes four digits and no sign, so other years are left to Qt.
    if (d.year() < 0 || d.year() > 9999) return d.toString(Qt::ISODate);
    // The text starts uninitialized; the writes below fill exactly its 4 + 1 + 2 + 1 + 2 = 10
    // characters.
    QString s(10, Qt::Uninitialized);
    QChar* p = s.data();
    put(p, d.year(), 4); *p++ = u'-'; put(p, d.month(), 2); *p++ = u'-'; put(p, d.day(), 2);
    return s;
}

// Milliseconds are dropped: 09:05:07.250 becomes "09:05:07".
QString isoTime(const QTime& t) {
    QString s(8, Qt::Uninitialized);
    QChar* p = s.data();
    put(p, t.hour(), 2); *p++ = u':'; put(p, t.minute(), 2); *p++ = u':'; put(p, t.second(), 2);
    return s;
}

QString isoDateTime(const QDateTime& dt) { return isoDate(dt.date()) + u' ' + isoTime(dt.time()); }

// Being noreturn, it may end a case of toStored without a break or a return.
[[noreturn]] void notFit(const QVariant& v, const char* what) {
    throw Error(QStringLiteral("nilai \"%1\" bukan %2").arg(asText(v), QString::fromLatin1(what)));
}

}  // namespace

DamagedFile::DamagedFile(const QString& file, const QString& missing)
    : Error(QStringLiteral("Berkas %1 rusak atau versi lama: %2").arg(file, missing)),
      file_(file), missing_(missing) {}

// Takes a message of its own instead of the usual one about a damaged or old file; FileInUse is
// built on it.
DamagedFile::DamagedFile(const QString& file, const QString& missing, const QString& message)
    : Error(message), file_(file), missing_(missing) {}

// This is a DamagedFile too, so a handler that treats the two differently must catch FileInUse
// first.
FileInUse::FileInUse(const QString& file)
    : DamagedFile(file, QStringLiteral("sedang dipakai program lain"),
                  QStringLiteral("Berkas %1 sedang dipakai program lain: tunggu sampai program itu selesai, "
                                 "lalu ulangi").arg(file)) {}

// Derived from Error directly: a handler for DamagedFile does not catch it, as a failed read says
// nothing about the file's contents.
Unreadable::Unreadable(const QString& file)
    : Error(QStringLiteral("Berkas %1 tidak dapat dibaca saat ini: disk tidak dapat membacanya. Periksa disknya, lalu ulangi")
                .arg(file)),
      file_(file) {}

namespace {

// Tells a wrong call from a short table. A negative position, or a layout that names no file, is a
// plain Error with the position counted from 0. Otherwise the file lacks a field that was expected
// and counts as damaged, with the position counted from 1: position 5 in a table of 5 fields is
// reported as field 6.
[[noreturn]] void noField(const TableLayout& layout, int pos, size_t count) {
    if (pos < 0 || layout.file.isEmpty())
        throw Error(QStringLiteral("field nomor %1 tidak ada di tabel \"%2\" (%3 field)")
                        .arg(pos).arg(layout.name).arg(count));
    throw DamagedFile(QFileInfo(layout.file).fileName(),
                      QStringLiteral("tabel \"%1\" tidak punya field ke-%2 (hanya %3 field)")
                          .arg(layout.name).arg(pos + 1).arg(count));
}

}  // namespace

const FieldDef& TableLayout::at(int pos) const {
    if (pos < 0 || size_t(pos) >= fields.size()) noField(*this, pos, fields.size());
    return fields[size_t(pos)];
}

const QVariant& Row::operator[](int pos) const {
    if (pos < 0 || size_t(pos) >= values_.size()) {
        // A row without a layout has no table or file to name and falls to the plain Error below.
        if (layout_) noField(*layout_, pos, values_.size());
        throw Error(QStringLiteral("field nomor %1 tidak ada (%2 field)").arg(pos).arg(values_.size()));
    }
    return values_[size_t(pos)];
}

QVariant& Row::operator[](int pos) {
    // Shares the range check of the const version. Casting the const away is allowed because this
    // row itself is not const.
    return const_cast<QVariant&>(static_cast<const Row&>(*this)[pos]);
}

// The first match wins when names differ only in case. The -1 for an unknown field may be handed
// to at(), which throws on it.
int TableLayout::indexOf(const QString& field) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(field, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

// Turns a value from a form into the one to store. For types other than Text and Memo a blank text
// becomes a null, and a value that does not read as the type throws instead of being stored as 0
// or as no date.
QVariant toStored(const QVariant& v, FieldType type) {
    if (isNullValue(v)) return {};
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
        // A text is kept as it is, blanks at its ends included.
        if (v.typeId() == QMetaType::QString) return v;
        return asText(v);
    case FieldType::Integer: {
        if (v.typeId() == QMetaType::Bool) return qlonglong(v.toBool() ? 1 : 0);
        if (isIntegral(v)) return v.toLongLong();
        // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        if (isFloating(v)) return qlonglong(std::llround(v.toDouble()));
        const QString s = asText(v).trimmed();
        if (s.isEmpty()) return {};
        bool ok = false;
        // Tried before the double, which cannot hold every whole number above 2^53:
        // 9007199254740993 would lose its last digit. Texts such as "2.5" or "1e3" fail here and
        // go on below, to become 3 and 1000.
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
        // Any number but 0 counts as true and is stored as 1, while a text must be one of the
        // words or digits listed below.
        if (isIntegral(v) || isFloating(v)) return qlonglong(v.toDouble() != 0 ? 1 : 0);
        const QString s = asText(v).trimmed().toLower();
        if (s.isEmpty()) return {};
        if (s == u"true" || s == u"1" || s == u"-1" || s == u"ya") return qlonglong(1);
        if (s == u"false" || s == u"0" || s == u"tidak") return qlonglong(0);
        notFit(v, "ya/tidak");
    }
    case FieldType::Date: {
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().isValid() ? QVariant(isoDate(v.toDate())) : QVariant();
        // The time of day is dropped, where a DateTime field given a bare date gets midnight.
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? QVariant(isoDate(v.toDateTime().date())) : QVariant();
        const QString s = asText(v).trimmed();
        if (s.isEmpty()) return {};
        const QDate d = parseDate(s);
        if (d.isValid()) return isoDate(d);
        notFit(v, "tanggal (YYYY-MM-DD)");
    }
    case FieldType::DateTime: {
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? QVariant(isoDateTime(v.toDateTime())) : QVariant();
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().isValid() ? QVariant(isoDateTime(QDateTime(v.toDate(), QTime(0, 0)))) : QVariant();
        if (v.typeId() == QMetaType::QTime) {
            // A time alone is kept on the zero day of the office's old files.
            if (!v.toTime().isValid()) return {};
            return isoDateTime(QDateTime(QDate(1899, 12, 30), v.toTime()));
        }
        const QString s = asText(v).trimmed();
        if (s.isEmpty()) return {};
        const QDateTime dt = parseDateTime(s);
        if (dt.isValid()) return isoDateTime(dt);
        notFit(v, "tanggal dan jam (YYYY-MM-DD HH:MM:SS)");
    }
    }
    // Reached only by a type that has no case above.
    return v;
}

// The lenient way back from the file: it does not throw, and a text that is no number reads as 0.
// fromStoredIn is the strict one and ends here once the value has been checked.
QVariant fromStored(const QVariant& v, FieldType type) {
    if (isNullValue(v)) return {};
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
        return asText(v);
    case FieldType::Integer:
        if (isIntegral(v)) return v.toLongLong();
        // A fraction in a whole-number field is rounded, so 2.5 reads as 3.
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

namespace {

// A text the file holds where a number or a date belongs, that does not read as one: the file
// is damaged (another program wrote it, or it was edited by hand). It is never read as 0, as
// the first entry of a list or as no date.
[[noreturn]] void notOfKind(const TableLayout& layout, int pos, const char* kind) {
    // The position is used unchecked; fromStoredIn has already read the same field.
    const QString what = QStringLiteral("tabel \"%1\": isi field \"%2\" bukan %3")
                             .arg(layout.name, layout.fields[size_t(pos)].name, QString::fromLatin1(kind));
    if (layout.file.isEmpty()) throw Error(what);
    throw DamagedFile(QFileInfo(layout.file).fileName(), what);
}

}  // namespace

namespace sql {

// Reads a stored value as its field's type and throws when a text does not fit that type. pos must
// lie within the layout, as nothing here checks it.
QVariant fromStoredIn(const QVariant& v, const TableLayout& layout, int pos) {
    const FieldType type = layout.fields[size_t(pos)].type;
    if (type == FieldType::Text || type == FieldType::Memo) return fromStored(v, type);
    // Numbers the engine holds as numbers need no look; only a text is checked for its kind.
    if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::QByteArray) return fromStored(v, type);
    const QString s = asText(v).trimmed();
    if (s.isEmpty()) return fromStored(v, type);   // as a null: 0, no date
    switch (type) {
    case FieldType::Integer:
    case FieldType::Double:
    case FieldType::Currency: {
        bool ok = false;
        const double d = s.toDouble(&ok);
        // "12a" throws here. A text that passes is converted by fromStored below, which also
        // rounds it for an Integer field.
        if (!ok || !std::isfinite(d)) notOfKind(layout, pos, "angka");
        break;
    }
    case FieldType::Bool: {
        bool ok = false;
        const double d = s.toDouble(&ok);
        // The Bool case gives its own results, since fromStored would read the word "ya" as 0 and
        // so as false.
        if (ok && std::isfinite(d)) return d != 0;
        const QString w = s.toLower();
        if (w == u"true" || w == u"ya") return true;
        if (w == u"false" || w == u"tidak") return false;
        notOfKind(layout, pos, "ya/tidak");
    }
    case FieldType::Date: {
        const QDate d = parseDate(s);
        if (!d.isValid()) notOfKind(layout, pos, "tanggal");
        // Returned at once, which saves fromStored from parsing the same text again.
        return d;
    }
    case FieldType::DateTime: {
        const QDateTime dt = parseDateTime(s);
        if (!dt.isValid()) notOfKind(layout, pos, "tanggal dan jam");
        return dt;
    }
    default:
        break;
    }
    return fromStored(v, type);
}

}  // namespace sql

void requireKind(const QVariant& stored, const TableLayout& fileLayout, int pos) {
    fileLayout.at(pos);   // checked: a position past a short table is damage too
    // The value is thrown away; the call is made for the exception it raises.
    sql::fromStoredIn(stored, fileLayout, pos);
}

QString textAt(const std::vector<QVariant>& row, int pos) {
    return pos >= 0 && pos < int(row.size()) ? asText(row[size_t(pos)]) : QString();
}

// More strict than the version for a vector: an empty row or a negative position gives an empty
// text, but a position past the end of a filled row throws.
QString textAt(const Row& row, int pos) {
    return row.empty() || pos < 0 ? QString() : asText(row[pos]);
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
        // Below 1e15 the cast to a whole number is exact and within range, and it turns -0.0 into
        // "0".
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(qlonglong(d));
        // Fifteen digits hide the rounding of binary fractions: 0.1 + 0.2 is written as "0.3".
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDate:
        return isoDate(v.toDate());
    case QMetaType::QDateTime:
        return isoDateTime(v.toDateTime());
    case QMetaType::QTime:
        return isoTime(v.toTime());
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
        // A text that is no finite number counts as 0, so a caller that must tell it from a real 0
        // checks with requireKind first.
        return ok && std::isfinite(d) ? d : 0;
    }
    return 0;
}

long long asInteger(const QVariant& v) {
    if (isNullValue(v)) return 0;
    if (isIntegral(v)) return v.toLongLong();
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        // Read straight as a whole number, so that long ones keep all their digits; "2.5" fails
        // and goes through asNumber to become 3.
        const long long n = v.toString().trimmed().toLongLong(&ok);
        if (ok) return n;
    }
    const double d = asNumber(v);
    // A long long ends near 9.22e18, and llround has no defined result past it.
    if (std::fabs(d) > 9.2e18) return 0;
    return std::llround(d);
}

}  // namespace db
