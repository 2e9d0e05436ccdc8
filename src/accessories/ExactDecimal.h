#pragma once
// Exact decimal numbers for the calculator: a whole count of a power of ten, never binary
// floating point, so 0,1 + 0,2 is exactly 0,3. Texts as the office writes numbers: "," before
// the decimals, "." between thousands.

#include <QString>

#include <optional>

namespace kalkulator {

struct Decimal {
    __int128 units = 0;   // the value is units / 10^scale
    int scale = 0;

    static Decimal whole(long long v) { return {v, 0}; }
    bool isZero() const { return units == 0; }
    bool operator==(const Decimal& o) const;
};

// Reads a number as the office writes it: an optional sign, digits with "." between thousands
// (ignored), at most one "," before the decimals. Blanks around it are ignored. nullopt for an
// empty text or anything else.
std::optional<Decimal> read(const QString& text);

// nullopt when the result does not fit (or, for division, the divisor is zero).
std::optional<Decimal> add(const Decimal& a, const Decimal& b);
std::optional<Decimal> subtract(const Decimal& a, const Decimal& b);
std::optional<Decimal> multiply(const Decimal& a, const Decimal& b);
// To 15 significant digits, the last rounded half away from zero.
std::optional<Decimal> divide(const Decimal& a, const Decimal& b);
Decimal negate(const Decimal& a);
Decimal percent(const Decimal& a);   // a / 100, exactly

// Without grouping, "," before the decimals, no trailing zeros: "1234,5", "0,5", "-3".
QString plainText(const Decimal& a);
// The pattern "#,###.###": thousands grouped with ".", no digit before "," below one, ","
// always written, at most three decimals (halves away from zero) without trailing zeros:
// 1234.5 -> "1.234,5"; 0.3 -> ",3"; 15 -> "15,"; 0 -> ",".
QString pattern(const Decimal& a);

}  // namespace kalkulator
