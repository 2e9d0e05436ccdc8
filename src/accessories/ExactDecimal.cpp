/*
 * Parses, combines and prints decimal numbers held as a 128-bit integer plus a count of decimals.
 * What read, add, multiply and divide compute goes through capped, which limits the decimals and
 * strips trailing zeros; subtract gets there by way of add. Overflow checks turn a result that
 * does not fit into nullopt, so a caller has to test the optional before using it. Nothing is
 * shared between calls, and they need no particular order.
 */
#include "accessories/ExactDecimal.h"

#include <string>

namespace kalkulator {

namespace {

using i128 = __int128;

constexpr int kMaxScale = 30;

// Writes out only on success. The largest power that fits is 10^38, so n = 39 returns false.
bool pow10(int n, i128& out) {
    i128 v = 1;
    for (int i = 0; i < n; ++i)
        if (__builtin_mul_overflow(v, i128(10), &v)) return false;
    out = v;
    return true;
}

i128 abs128(i128 v) { return v < 0 ? -v : v; }

// Trailing zeros of the decimals dropped, so equal values look alike and stay small.
Decimal normal(Decimal d) {
    while (d.scale > 0 && d.units % 10 == 0) {
        d.units /= 10;
        --d.scale;
    }
    // Zero has a single form, scale 0, whatever number of decimals it came with.
    if (d.units == 0) d.scale = 0;
    return d;
}

// Rounded to `scale` decimals, halves away from zero.
Decimal rounded(const Decimal& d, int scale) {
    if (d.scale <= scale) return d;
    i128 p;
    pow10(d.scale - scale, p);
    i128 q = d.units / p;
    const i128 r = abs128(d.units % p);
    // Division truncates toward zero and the remainder's size is taken without sign, so both signs
    // round alike: -2,5 to 0 decimals gives q = -2, r = 5, p = 10, and q becomes -3.
    if (r * 2 >= p) q += d.units < 0 ? -1 : 1;
    return normal({q, scale});
}

std::optional<Decimal> capped(std::optional<Decimal> d) {
    // An empty optional passes straight through, so a failure stays a failure.
    if (!d) return d;
    return normal(d->scale > kMaxScale ? rounded(*d, kMaxScale) : *d);
}

// Both at the larger scale; false when that does not fit.
bool aligned(const Decimal& a, const Decimal& b, i128& x, i128& y, int& scale) {
    // The operand already at the larger scale is multiplied by 1: 1,5 and 0,25 become 150 and 25
    // at scale 2.
    scale = std::max(a.scale, b.scale);
    i128 pa, pb;
    if (!pow10(scale - a.scale, pa) || !pow10(scale - b.scale, pb)) return false;
    return !__builtin_mul_overflow(a.units, pa, &x) && !__builtin_mul_overflow(b.units, pb, &y);
}

std::string digitsOf(i128 v) {   // v >= 0
    if (v == 0) return "0";
    std::string s;
    while (v > 0) {
        s.insert(s.begin(), char('0' + int(v % 10)));
        v /= 10;
    }
    return s;
}

}  // namespace

// Compares normalized copies, so 150 at scale 2 equals 15 at scale 1.
bool Decimal::operator==(const Decimal& o) const {
    const Decimal a = normal(*this), b = normal(o);
    return a.units == b.units && a.scale == b.scale;
}

std::optional<Decimal> read(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    int i = 0;
    bool negative = false;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        negative = t[0] == QLatin1Char('-');
        ++i;
    }
    i128 units = 0;
    int scale = 0;
    bool digits = false, decimals = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        // isDigit also accepts digits of other scripts, for which subtracting '0' would give a
        // wrong value; the limit to ASCII rejects them.
        if (c.isDigit() && c.unicode() < 128) {
            if (__builtin_mul_overflow(units, i128(10), &units) ||
                __builtin_add_overflow(units, i128(c.unicode() - '0'), &units))
                return std::nullopt;
            digits = true;
            if (decimals) ++scale;
        } else if (c == QLatin1Char(',') && !decimals) {
            // Once the comma is seen, a second comma or a later dot falls through to the
            // rejection: "1.234,5" is read, "1,234.5" is not.
            decimals = true;
        } else if (c == QLatin1Char('.') && !decimals) {
            // thousands
        } else {
            return std::nullopt;
        }
    }
    // Units are 0 for "0" as well as for "-" or ","; the flag tells a real zero from a text
    // without digits.
    if (!digits) return std::nullopt;
    return capped(Decimal{negative ? -units : units, scale});
}

std::optional<Decimal> add(const Decimal& a, const Decimal& b) {
    i128 x, y, r;
    int scale;
    if (!aligned(a, b, x, y, scale) || __builtin_add_overflow(x, y, &r)) return std::nullopt;
    return capped(Decimal{r, scale});
}

std::optional<Decimal> subtract(const Decimal& a, const Decimal& b) { return add(a, negate(b)); }

std::optional<Decimal> multiply(const Decimal& a, const Decimal& b) {
    Decimal x = normal(a), y = normal(b);
    i128 r;
    // Scales add up under multiplication: 1,5 * 0,25 is 15 * 25 = 375 at scale 3. Starting from
    // normalized operands keeps the product small, and precision is given up only if the exact
    // product overflows.
    if (__builtin_mul_overflow(x.units, y.units, &r)) {
        // Fewer decimals first, when that is what does not fit.
        x = rounded(x, std::min(x.scale, 15));
        y = rounded(y, std::min(y.scale, 15));
        if (__builtin_mul_overflow(x.units, y.units, &r)) return std::nullopt;
    }
    return capped(Decimal{r, x.scale + y.scale});
}

std::optional<Decimal> divide(const Decimal& a, const Decimal& b) {
    if (b.units == 0) return std::nullopt;
    if (a.units == 0) return Decimal{};
    const bool negative = (a.units < 0) != (b.units < 0);
    const i128 A = abs128(a.units), B = abs128(b.units);
    // The digits of A / B: the whole part, then decimals until 16 significant digits (one more
    // than kept, for rounding) or until the division comes out even.
    std::string whole = A / B == 0 ? std::string() : digitsOf(A / B);
    i128 r = A % B;
    std::string decimals;
    int significant = int(whole.size());
    // Zeros ahead of the first non-zero digit are stored but not counted: 1 / 800 yields the
    // decimals 00125 with three significant digits.
    while (significant < 16 && r != 0) {
        if (__builtin_mul_overflow(r, i128(10), &r)) return std::nullopt;
        const int d = int(r / B);
        r %= B;
        decimals.push_back(char('0' + d));
        if (significant > 0 || d != 0) ++significant;
    }
    std::string all = whole + decimals;
    int fraction = int(decimals.size());
    int shift = 0;   // powers of ten dropped from the whole part
    if (significant > 15) {
        // Keep 15 significant digits; the next one rounds.
        const size_t first = all.find_first_not_of('0');
        // At least 16 digits follow from first, so all[keep] exists. For 2 / 3 the sixteen sixes
        // are cut to fifteen, the next 6 rounds up, and fraction drops from 16 to 15.
        const size_t keep = first + 15;
        const bool up = all[keep] >= '5';
        const int dropped = int(all.size() - keep);
        all.resize(keep);
        if (dropped <= fraction) {
            fraction -= dropped;
        } else {
            shift = dropped - fraction;
            fraction = 0;
        }
        i128 m = 0;
        for (char c : all) m = m * 10 + (c - '0');
        // A carry may lengthen the number, fifteen nines becoming 10^15; fraction counts from the
        // right, so the value still holds.
        if (up) ++m;
        all = digitsOf(m);
    }
    i128 m = 0;
    for (char c : all)
        if (__builtin_mul_overflow(m, i128(10), &m) || __builtin_add_overflow(m, i128(c - '0'), &m))
            return std::nullopt;
    if (shift > 0) {
        i128 p;
        if (!pow10(shift, p) || __builtin_mul_overflow(m, p, &m)) return std::nullopt;
    }
    // value = m / 10^fraction * 10^(b.scale - a.scale)
    int scale = fraction + a.scale - b.scale;
    // Happens when the divisor has more decimals than the quotient makes up for: 10 / 0,5 divides
    // 10 by 5, giving m = 2 at scale -1, which becomes 20 at scale 0.
    if (scale < 0) {
        i128 p;
        if (!pow10(-scale, p) || __builtin_mul_overflow(m, p, &m)) return std::nullopt;
        scale = 0;
    }
    return capped(Decimal{negative ? -m : m, scale});
}

Decimal negate(const Decimal& a) { return {-a.units, a.scale}; }

// Only the scale moves, so no digit is lost and units cannot overflow.
Decimal percent(const Decimal& a) { return normal({a.units, a.scale + 2}); }

QString plainText(const Decimal& value) {
    const Decimal a = normal(value);
    std::string d = digitsOf(abs128(a.units));
    // Pads so that one digit remains ahead of the comma: 5 at scale 3 becomes "0005", printed as
    // "0,005".
    if (int(d.size()) <= a.scale) d.insert(0, size_t(a.scale + 1 - int(d.size())), '0');
    std::string out = d.substr(0, d.size() - size_t(a.scale));
    if (a.scale > 0) out += "," + d.substr(d.size() - size_t(a.scale));
    if (a.units < 0) out.insert(0, "-");
    return QString::fromStdString(out);
}

QString pattern(const Decimal& value) {
    // Rounding comes before the digits are split, so a carry reaches the grouping (999,9996 gives
    // "1.000,") and -0,0004 turns into plain zero without a sign.
    const Decimal a = rounded(normal(value), 3);
    std::string d = digitsOf(abs128(a.units));
    if (int(d.size()) <= a.scale) d.insert(0, size_t(a.scale + 1 - int(d.size())), '0');
    std::string whole = d.substr(0, d.size() - size_t(a.scale));
    const std::string decimals = d.substr(d.size() - size_t(a.scale));
    if (whole == "0") whole.clear();
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        // Counts the digits still to come, so groups line up from the right: 1234567 gets its dots
        // at i = 1 and i = 4.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += '.';
        grouped += whole[i];
    }
    std::string out = grouped + "," + decimals;
    if (a.units < 0) out.insert(0, "-");
    return QString::fromStdString(out);
}

}  // namespace kalkulator
