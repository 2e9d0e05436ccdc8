#pragma once
// Amounts of the books: a whole number of ten-thousandths of a rupiah, formatted exactly
// (never through binary floating point).

#include <QString>
#include <QtGlobal>

namespace books {

using Money = qint64;
inline constexpr Money kRupiah = 10000;

// "#,#": whole rupiah (half away from zero), thousands grouped by "."; 0 gives "".
QString formatAmount(Money value);
// "#,#.####": thousands grouped, the decimals that are not trailing zeros after ",";
// the decimal mark always shows ("2,5", "1.500.000,"); 0 gives ",".
QString formatAmountDecimals(Money value);
// Plain digits, no grouping, "," before decimals when there are any ("1500000", "-12,5").
QString plainAmount(Money value);

}  // namespace books
