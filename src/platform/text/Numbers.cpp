#include "platform/text/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace text {

using namespace Qt::StringLiterals;

namespace {

// A non-negative number as decimal digits: `digits` with the point after `intDigits` of them
// (intDigits may be <= 0 or beyond the digits: zeros are implied).
struct Decimal {
    QString digits;
    int intDigits = 0;
};

// Fifteen significant digits, as the system's own number-to-text conversion gives: 1.005
// stays 1.005 here, so it rounds to 1.01 and not to the 1.00 its binary value would give.
Decimal toDecimal(double v) {
    const QString e = QString::number(v, 'e', 14);   // d.dddddddddddddde±XX
    const qsizetype ePos = e.indexOf(u'e');
    QString digits = e.left(ePos);
    digits.remove(u'.');
    const int exponent = e.mid(ePos + 1).toInt();
    return {digits, exponent + 1};
}

// Rounds half away from zero to `decimals` places; returns the integer part's digits (no
// leading zeros, empty for zero) and exactly `decimals` fraction digits.
void roundDecimal(double v, int decimals, QString& intPart, QString& fracPart) {
    if (v == 0 || !std::isfinite(v)) {
        intPart.clear();
        fracPart = QString(decimals, u'0');
        return;
    }
    Decimal d = toDecimal(v);
    // Lay the digits out as integer part + fraction of exactly `decimals` places, plus the
    // digit that decides the rounding.
    QString all;
    int intDigits = d.intDigits;
    if (intDigits <= 0) {
        all = QString(-intDigits, u'0') + d.digits;
        intDigits = 0;
    } else {
        all = d.digits;
        if (all.size() < intDigits) all += QString(intDigits - all.size(), u'0');
    }
    const int keep = intDigits + decimals;
    while (all.size() < keep + 1) all += u'0';
    const bool up = all[keep] >= u'5';
    QString kept = all.left(keep);
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (kept[i] == u'9') {
                kept[i] = u'0';
            } else {
                kept[i] = QChar(kept[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            kept.prepend(u'1');
            ++intDigits;
        }
    }
    intPart = kept.left(intDigits);
    fracPart = kept.mid(intDigits);
    while (intPart.startsWith(u'0')) intPart.remove(0, 1);
}

// Splits a pattern at ";" outside quotes and escapes.
QStringList sections(const QString& p) {
    QStringList out{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'"') quoted = !quoted;
        if (!quoted && c == u'\\' && i + 1 < p.size()) {
            out.last() += c;
            out.last() += p[++i];
            continue;
        }
        if (!quoted && c == u';') {
            out << QString();
            continue;
        }
        out.last() += c;
    }
    return out;
}

// A pattern section in its parts: literal text before and after the digit places, and what
// the digit places ask for.
struct Section {
    QString prefix, suffix;
    int minInt = 0;          // "0"s before the point
    bool grouping = false;
    int scale = 0;           // thousands divided away by trailing commas
    bool point = false;
    int minFrac = 0, maxFrac = 0;
    bool percent = false;
    bool hasDigits = false;
};

bool isPlace(QChar c) { return c == u'#' || c == u'0'; }

// Appends literal text of a pattern part, reading escapes and quotes.
QString literalText(const QString& s, bool& percent) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\\') {
            if (i + 1 < s.size()) out += s[++i];
        } else if (c == u'"') {
            const qsizetype end = s.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? s.size() : end;
            out += s.mid(i + 1, stop - i - 1);
            i = stop;
        } else {
            if (c == u'%') percent = true;
            out += c;
        }
    }
    return out;
}

Section parse(const QString& p) {
    Section s;
    // Find the digit places: from the first "#", "0" or "." outside quotes and escapes,
    // through the run of "#", "0", "," and ".".
    qsizetype start = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'"') quoted = !quoted;
        else if (!quoted && c == u'\\') ++i;
        else if (!quoted && (isPlace(c) || c == u'.')) {
            start = i;
            break;
        }
    }
    if (start < 0) {
        s.prefix = literalText(p, s.percent);
        return s;
    }
    qsizetype end = start;
    while (end < p.size() && (isPlace(p[end]) || p[end] == u',' || p[end] == u'.')) ++end;
    s.prefix = literalText(p.left(start), s.percent);
    s.suffix = literalText(p.mid(end), s.percent);

    const QString places = p.mid(start, end - start);
    const qsizetype dot = places.indexOf(u'.');
    const QString intPart = dot < 0 ? places : places.left(dot);
    const QString fracPart = dot < 0 ? QString() : places.mid(dot + 1);
    s.point = dot >= 0;
    s.hasDigits = places.contains(u'#') || places.contains(u'0');

    // Commas after the last place of the integer part scale; commas between places group.
    qsizetype lastPlace = -1;
    for (qsizetype i = 0; i < intPart.size(); ++i)
        if (isPlace(intPart[i])) lastPlace = i;
    for (qsizetype i = 0; i < intPart.size(); ++i) {
        const QChar c = intPart[i];
        if (c == u'0') ++s.minInt;
        if (c == u',') {
            if (i > lastPlace) ++s.scale;
            else if (i > 0) s.grouping = true;
        }
    }
    for (const QChar c : fracPart) {
        if (c == u'0') {
            ++s.maxFrac;
            s.minFrac = s.maxFrac;
        } else if (c == u'#') {
            ++s.maxFrac;
        }
    }
    return s;
}

QString group(const QString& digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += kGroupSeparator;
        out += digits[i];
    }
    return out;
}

// Formats the absolute value by one section; `isZero` tells whether it rounds to zero.
QString formatAbs(double v, const Section& s, bool& isZero) {
    if (s.percent) v *= 100;
    for (int i = 0; i < s.scale; ++i) v /= 1000;
    QString intDigits, frac;
    roundDecimal(v, s.maxFrac, intDigits, frac);
    isZero = intDigits.isEmpty() &&
             std::all_of(frac.begin(), frac.end(), [](QChar c) { return c == u'0'; });
    if (!s.hasDigits) return s.prefix + s.suffix;
    // Optional decimals drop their trailing zeros.
    while (frac.size() > s.minFrac && frac.endsWith(u'0')) frac.chop(1);
    if (intDigits.size() < s.minInt) intDigits = QString(s.minInt - intDigits.size(), u'0') + intDigits;
    QString number = s.grouping ? group(intDigits) : intDigits;
    if (s.point) number += kDecimalSeparator + frac;
    return s.prefix + number + s.suffix;
}

}  // namespace

QString formatNumber(double value, const QString& pattern) {
    if (!std::isfinite(value)) return {};
    if (pattern.isEmpty()) {
        // The general number: shortest form, "," before decimals.
        QString s = QString::number(value, 'g', 15);
        s.replace(u'.', kDecimalSeparator);
        s.replace(u'e', u'E');
        return s;
    }
    const QStringList parts = sections(pattern);
    const Section first = parse(parts[0]);
    bool zero = false;

    if (value < 0 && parts.size() >= 2 && !parts[1].isEmpty()) {
        const QString out = formatAbs(-value, parse(parts[1]), zero);
        if (!zero || parts.size() < 3 || parts[2].isEmpty()) return out;
    }
    if (value == 0 && parts.size() >= 3 && !parts[2].isEmpty())
        return formatAbs(0, parse(parts[2]), zero);

    const QString out = formatAbs(std::fabs(value), first, zero);
    if (zero && parts.size() >= 3 && !parts[2].isEmpty()) return formatAbs(0, parse(parts[2]), zero);
    // A number that rounds to zero takes no sign.
    return value < 0 && !zero ? u'-' + out : out;
}

QString groupedWhole(long long n) {
    if (n == 0) return {};
    unsigned long long rest = n < 0 ? 0ULL - (unsigned long long)n : (unsigned long long)n;
    char16_t buf[32];
    char16_t* end = buf + 32;
    char16_t* p = end;
    for (int digits = 0; rest > 0; ++digits) {
        if (digits > 0 && digits % 3 == 0) *--p = kGroupSeparator;
        *--p = char16_t(u'0' + rest % 10);
        rest /= 10;
    }
    if (n < 0) *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), qsizetype(end - p));
}

double val(const QString& text) {
    // Blanks, tabs and line feeds do not count anywhere.
    QString s;
    s.reserve(text.size());
    for (const QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n') s += c;

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base) {
            quint64 n = 0;
            for (qsizetype i = 2; i < s.size(); ++i) {
                const char16_t c = s[i].toLower().unicode();
                const int d = (c >= u'0' && c <= u'9') ? c - u'0'
                              : (c >= u'a' && c <= u'f') ? c - u'a' + 10 : 99;
                if (d >= base) break;
                n = n * quint64(base) + quint64(d);
                if (n > quint64(std::numeric_limits<qint64>::max())) break;
            }
            return double(n);
        }
    }

    QString number;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) number += s[i++];
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            number += c;
            digits = true;
        } else if (c == u'.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    // An exponent counts only with a digit of its own.
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        qsizetype j = i + 1;
        QString exponent = u"e"_s;
        if (j < s.size() && (s[j] == u'-' || s[j] == u'+')) exponent += s[j++];
        qsizetype k = j;
        while (k < s.size() && s[k] >= u'0' && s[k] <= u'9') exponent += s[k++];
        if (k > j) number += exponent;
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok ? v : 0;
}

qint64 wholeNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    qint64 n = 0;
    const qint64 limit = std::numeric_limits<qint64>::max();
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const int d = text[i].unicode() - u'0';
        n = n > (limit - d) / 10 ? limit : n * 10 + d;   // a run too long stays at the largest
    }
    return negative ? -n : n;
}

QString str(double value) {
    if (!std::isfinite(value)) return {};
    QString s = QString::number(std::fabs(value), 'g', 15);
    if (s.contains(u'e')) {
        // 1e+16 -> 1E+16, 1e-07 -> 1E-07
        s.replace(u'e', u'E');
    }
    if (s.startsWith(u"0."_s)) s.remove(0, 1);
    return (value < 0 ? u"-"_s : u" "_s) + s;
}

}  // namespace text
