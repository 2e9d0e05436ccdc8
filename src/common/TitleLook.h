#pragma once
// The main menu's title look (desaST201201.dll `Desa`) as the main menu draws it and the title
// settings tool edits it: colour numbers and the stored true/false values.

#include <QColor>
#include <QVariant>

namespace titlelook {

inline constexpr int TwipsPerPixel = 15;
inline constexpr int ShadowOffsetTwips = 40;   // the shadow lies this far right of and below

// A Windows colour number (red + 256 green + 65536 blue) as a colour, and back.
QColor fromWindowsColor(long long value);
long long toWindowsColor(const QColor& colour);

// A stored value as true or false, as the system converts it ("True", "false", -1, 0, ...);
// throws std::runtime_error when it cannot be converted (null, other text).
bool toBool(const QVariant& value);

}  // namespace titlelook
