#pragma once
// Amounts of the books as stored: the units of text::Money (ten-thousandths of a rupiah) in
// INTEGER columns, and the shorthands the forms show them with.

#include <QString>
#include <QtGlobal>

#include <optional>

#include "platform/text/Money.h"

namespace books {

using Money = qint64;   // text::Money units
inline constexpr Money kRupiah = text::Money::kUnitsPerRupiah;

// a + b, or nullopt when the sum is past what an amount can hold.
inline std::optional<Money> added(Money a, Money b) {
    Money sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
    return sum;
}

// "#,#": whole rupiah, thousands grouped; 0 gives "".
inline QString formatAmount(Money v) { return text::groupedRupiah(text::Money::fromUnits(v)); }
// Grouped with its decimals when it has any ("1.500.000,25").
inline QString formatAmountDecimals(Money v) { return text::groupedAmount(text::Money::fromUnits(v)); }
// "#,#" as the money type holds the amount: thousands grouped, the cents kept ("1,5" stays
// "1,5", never "2"); 0 gives "".
inline QString formatAmountKept(Money v) { return v == 0 ? QString() : formatAmountDecimals(v); }
// Plain digits as the amount reader reads them back ("1500000", "-12,5").
inline QString plainAmount(Money v) { return text::plainAmount(text::Money::fromUnits(v)); }

}  // namespace books
