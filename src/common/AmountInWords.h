#pragma once
// The amount in words of a payment receipt: upper-case Indonesian words followed by
// " RUPIAH", written exactly as the receipts have always shown them, blanks included
// ("  SATU RIBU LIMA RATUS RUPIAH", "  LIMA  RUPIAH"). The amount is rounded to whole rupiah
// (a half away from zero); a zero amount reads "NULL".

#include "platform/text/Money.h"

#include <QString>

namespace common {

// The words of an amount.
QString etung(text::Money amount);

// The words of a text read by the amount reader (signed amounts allowed); a text that is no
// amount reads "NULL", silently, as the receipts always did for an empty box.
QString etungText(const QString& source);

}  // namespace common
