#pragma once
// The identity numbers typed at the keyboard: a NIK and a family-card number are digits only,
// at most sixteen of them. Anything else is a slip (a name in the box, a number typed twice)
// and is told, never looked up, proposed or saved.

#include <QString>

namespace common {

inline constexpr int kIdNumberDigits = 16;

// Digits 0-9 only, one to sixteen of them.
bool isIdNumber(const QString& text);

// What the clerk is told about a box that holds no such number, by the box's name ("NIK",
// "No. KK"): "NIK hanya boleh berisi angka, paling banyak 16 angka".
QString idNumberRefusal(const QString& what);

// A NIK or family-card box holds the region prefix the form proposes before anything is typed:
// a box holding that prefix and nothing more holds no number, and is stored empty.
QString typedNumber(const QString& box, const QString& prefix);

}  // namespace common
