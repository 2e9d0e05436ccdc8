#pragma once
// Numbers as the office reads and writes them: the number patterns of the system ("#,#",
// "Rp #,#", "#,###.##%", "000"), with the Indonesian separators ("." between thousands,
// "," before decimals), and the Val and Str rules for numbers in text.

#include <QString>

namespace text {

inline constexpr char16_t kGroupSeparator = u'.';
inline constexpr char16_t kDecimalSeparator = u',';

// Formats a number by a pattern as the system's number formatting reads it:
//   "#"  a digit, none for a leading zero (so 0 under "#,#" gives the empty text)
//   "0"  a digit, a zero shown when there is none
//   ","  between digit places: group the thousands with "."; right before the decimal point
//        or the end of the digits: divide by 1000
//   "."  the decimal point, written as "," (written even when no decimal digit follows)
//   "%"  multiply by 100 and write "%"
// Digits after the point limit the decimals (rounded half away from zero); "0"s there are
// always written, "#"s only when not trailing zeros. Any other character is written as it
// stands ("Rp #,#" -> "Rp 2.500"); "\x" writes x and double quotes enclose literal text.
// A negative number is led by "-" ("-Rp 2.500"), unless the pattern has a second section
// after ";" for negative numbers; a third section is used for zero. An empty pattern gives
// the general number: its shortest text with "," before decimals (2500 -> "2500",
// 0.5 -> "0,5").
QString formatNumber(double value, const QString& pattern);
// formatNumber(n, "#,#") of a whole number, without reading the pattern: a running number
// written on every row of a long list (1006 -> "1.006", 0 -> "").
QString groupedWhole(long long n);

// Val: the number at the start of a text. Blanks, tabs and line feeds are skipped wherever
// they stand; then an optional sign, digits with at most one "." as decimal point (never
// ","), and an optional exponent ("1E3", "1D3"); "&H" and "&O" read hexadecimal and octal.
// Reading stops at the first other character: "12abc" -> 12, "abc" -> 0, "1.234,5" -> 1.234.
double val(const QString& text);

// The whole number formed by the leading digits of a text (leading blanks skipped, an
// optional sign); 0 when it begins with no digit: "3 Dikiri" -> 3, "x3" -> 0, "2.7" -> 2.
qint64 wholeNumber(const QString& text);

// Str: the number's shortest text with "." as decimal point, led by a blank when it is not
// negative and by "-" when it is: 2500 -> " 2500", -2500 -> "-2500", 0.5 -> " .5".
QString str(double value);

}  // namespace text
