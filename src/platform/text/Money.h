#pragma once
// Money: one exact type for every amount of the system, a 64-bit count of ten-thousandths of
// a rupiah (four decimals, as the old currency type kept them). Never binary floating point.
// One amount reader turns typed text into Money with the office's separators:
//   "1.500.000"     -> 1,500,000        (thousands grouped by ".", groups of three)
//   "1500000"       -> 1,500,000        (bare digits)
//   "1.500.000,25"  -> 1,500,000.25     ("," before at most four decimals)
//   "-25.000"       -> -25,000          (only where the caller allows a sign)
// Anything else ("1.5", "1,500,000", "12abc", "Rp 5", more than four decimals, a value the
// type cannot hold) is refused: the reader gives no value, and the caller says so with
// amountRefusedMessage().

#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace text {

class Money {
public:
    static constexpr qint64 kUnitsPerRupiah = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 units) { Money m; m.units_ = units; return m; }
    // A whole number of rupiah; no value when the type cannot hold it.
    static std::optional<Money> fromRupiah(qint64 rupiah);

    constexpr qint64 units() const { return units_; }
    constexpr bool isZero() const { return units_ == 0; }
    constexpr bool isNegative() const { return units_ < 0; }
    constexpr bool isWholeRupiah() const { return units_ % kUnitsPerRupiah == 0; }
    // The whole rupiah, the fraction cut off (toward zero).
    constexpr qint64 wholeRupiah() const { return units_ / kUnitsPerRupiah; }
    // The nearest whole rupiah; a half goes away from zero (1500.5 -> 1501, -0.5 -> -1).
    qint64 roundedRupiah() const;

    friend constexpr auto operator<=>(Money, Money) = default;

private:
    qint64 units_ = 0;
};

// Checked arithmetic: no value when the result leaves the type's range.
std::optional<Money> checkedAdd(Money a, Money b);
std::optional<Money> checkedSub(Money a, Money b);

// The one amount reader (rules above). Blanks around the text are ignored; an empty text is
// no amount. allowSign lets a leading "-" through (a refund, a correction).
std::optional<Money> readAmount(const QString& typed, bool allowSign = false);

// The message that refuses a typed amount, naming what was typed.
QString amountRefusedMessage(const QString& typed);

// Writing amounts back:
//   plainAmount:   what the reader reads back: "1500000", "1500000,25", "-250", "0"
//   groupedRupiah: the format "#,#": whole rupiah (rounded), "." between thousands, "-" for a
//                  negative amount, the empty text for zero: "1.500.000"
//   groupedAmount: grouped with its decimals when it has any: "1.500.000,25", "0" for zero
QString plainAmount(Money m);
QString groupedRupiah(Money m);
QString groupedAmount(Money m);

}  // namespace text
