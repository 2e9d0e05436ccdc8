/*
 * Reads typed rupiah amounts into an exact count of units and writes such counts back as text,
 * using integers throughout. Both directions work on an unsigned magnitude and treat the sign
 * apart, because the lowest 64-bit value has no positive counterpart. A sum, difference or typed
 * amount outside the range gives no value instead of wrapping round.
 */
#include "platform/text/Money.h"

#include "platform/text/Numbers.h"

#include <limits>

namespace text {

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// ASCII digits alone, because the readers get a digit's value by subtracting "0".
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// value * 10 + digit, no value on overflow (value and the result are never negative here).
std::optional<quint64> pushDigit(quint64 value, QChar c) {
    const quint64 d = static_cast<quint64>(c.unicode() - u'0');
    // Tested before multiplying, since an unsigned overflow would wrap without a sign of it.
    if (value > (std::numeric_limits<quint64>::max() - d) / 10) return std::nullopt;
    return value * 10 + d;
}

// The magnitude of an amount in units, written with the whole rupiah grouped or not.
QString digitsOf(quint64 v) { return QString::number(v); }

QString grouped(const QString& digits) {
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        // A separator goes where the digits still to come are a multiple of three: "1500000" gets
        // one before index 1 and one before index 4.
        if (i > 0 && (n - i) % 3 == 0) out += kGroupSeparator;
        out += digits[i];
    }
    return out;
}

quint64 magnitude(qint64 units) {
    // Negating the lowest value directly would overflow, so it is moved up by one first and the
    // one is added back unsigned.
    return units < 0 ? static_cast<quint64>(-(units + 1)) + 1 : static_cast<quint64>(units);
}

// The leading zeros carry the place value: 500 units become "0500" and then "05", written as ",05"
// and not ",5".
QString fractionDigits(quint64 frac) {
    // Four decimals, trailing zeros dropped; empty when there is no fraction.
    QString s = QString::number(frac).rightJustified(4, u'0');
    while (!s.isEmpty() && s.endsWith(u'0')) s.chop(1);
    return s;
}

}  // namespace

std::optional<Money> Money::fromRupiah(qint64 rupiah) {
    if (rupiah > kMax / kUnitsPerRupiah || rupiah < kMin / kUnitsPerRupiah) return std::nullopt;
    return fromUnits(rupiah * kUnitsPerRupiah);
}

qint64 Money::roundedRupiah() const {
    const quint64 mag = magnitude(units_);
    // Doubling the remainder finds the half without fractions: 15005000 units leave 5000, twice
    // that reaches 10000, and 1500 becomes 1501. Working on the magnitude rounds negative amounts
    // away from zero too.
    const quint64 whole = mag / kUnitsPerRupiah + ((mag % kUnitsPerRupiah) * 2 >= kUnitsPerRupiah ? 1 : 0);
    return units_ < 0 ? -static_cast<qint64>(whole) : static_cast<qint64>(whole);
}

std::optional<Money> checkedAdd(Money a, Money b) {
    qint64 r;
    // The builtin returns true on overflow, and the wrapped result in r is then dropped.
    if (__builtin_add_overflow(a.units(), b.units(), &r)) return std::nullopt;
    return Money::fromUnits(r);
}

std::optional<Money> checkedSub(Money a, Money b) {
    qint64 r;
    if (__builtin_sub_overflow(a.units(), b.units(), &r)) return std::nullopt;
    return Money::fromUnits(r);
}

std::optional<Money> readAmount(const QString& typed, bool allowSign) {
    const QString t = typed.trimmed();
    int i = 0;
    const int n = t.size();
    bool negative = false;
    if (i < n && t[i] == u'-') {
        if (!allowSign) return std::nullopt;
        negative = true;
        ++i;
    }
    // Whole rupiah: bare digits, or a group of one to three digits followed by groups of three
    // each led by ".".
    quint64 whole = 0;
    // Counts the digits before the first separator, so that "1500.000" can be refused while
    // "1500000" passes.
    int lead = 0;
    while (i < n && isDigit(t[i])) {
        auto v = pushDigit(whole, t[i]);
        if (!v) return std::nullopt;
        whole = *v;
        ++i;
        ++lead;
    }
    // Refuses empty text, a lone "-" and an amount that starts with a separator, such as ",25".
    if (lead == 0) return std::nullopt;
    if (i < n && t[i] == kGroupSeparator) {
        if (lead > 3) return std::nullopt;
        while (i < n && t[i] == kGroupSeparator) {
            ++i;
            for (int k = 0; k < 3; ++k, ++i) {
                if (i >= n || !isDigit(t[i])) return std::nullopt;
                auto v = pushDigit(whole, t[i]);
                if (!v) return std::nullopt;
                whole = *v;
            }
            if (i < n && isDigit(t[i])) return std::nullopt;  // a group of four or more
        }
    }
    quint64 frac = 0;
    if (i < n && t[i] == kDecimalSeparator) {
        ++i;
        int places = 0;
        while (i < n && isDigit(t[i])) {
            if (++places > 4) return std::nullopt;
            frac = frac * 10 + static_cast<quint64>(t[i].unicode() - u'0');
            ++i;
        }
        if (places == 0) return std::nullopt;
        // Scales to four places: "25" becomes 2500 units.
        for (int k = places; k < 4; ++k) frac *= 10;
    }
    if (i != n) return std::nullopt;

    // A negative amount may be one unit larger, as the signed range reaches one further below
    // zero.
    const quint64 limit = negative ? static_cast<quint64>(kMax) + 1 : static_cast<quint64>(kMax);
    // Bounding the whole part first keeps the multiplication from overflowing; the fraction can
    // still pass the limit, hence the second test.
    if (whole > limit / Money::kUnitsPerRupiah) return std::nullopt;
    const quint64 mag = whole * Money::kUnitsPerRupiah + frac;
    if (mag > limit) return std::nullopt;
    if (negative) {
        // This one magnitude does not fit a positive qint64, so it cannot be cast and then
        // negated.
        return Money::fromUnits(mag == static_cast<quint64>(kMax) + 1 ? kMin
                                                                        : -static_cast<qint64>(mag));
    }
    return Money::fromUnits(static_cast<qint64>(mag));
}

QString amountRefusedMessage(const QString& typed) {
    return QStringLiteral("Besar uang \"%1\" tidak dapat dibaca.\r\n"
                          "Tuliskan angka saja, misalnya 1.500.000 atau 1500000 "
                          "(sen dengan koma: 1.500.000,25).")
        .arg(typed);
}

QString plainAmount(Money m) {
    const quint64 mag = magnitude(m.units());
    QString s = digitsOf(mag / Money::kUnitsPerRupiah);
    const QString f = fractionDigits(mag % Money::kUnitsPerRupiah);
    if (!f.isEmpty()) s += kDecimalSeparator + f;
    // The sign comes from the units and not from the whole part, so minus half a rupiah keeps it:
    // "-0,5".
    return m.isNegative() ? QStringLiteral("-") + s : s;
}

QString groupedRupiah(Money m) {
    const qint64 r = m.roundedRupiah();
    // Tested after rounding, so an amount below half a rupiah also gives empty text.
    if (r == 0) return {};
    const QString s = grouped(digitsOf(magnitude(r)));
    return r < 0 ? QStringLiteral("-") + s : s;
}

QString groupedAmount(Money m) {
    const quint64 mag = magnitude(m.units());
    QString s = grouped(digitsOf(mag / Money::kUnitsPerRupiah));
    const QString f = fractionDigits(mag % Money::kUnitsPerRupiah);
    if (!f.isEmpty()) s += kDecimalSeparator + f;
    return m.isNegative() ? QStringLiteral("-") + s : s;
}

}  // namespace text
