/*
 * Converts stored menu title settings: packed colour numbers to and from QColor, and loosely typed
 * values to bool.
 */
#include "common/TitleLook.h"

#include <stdexcept>

#include "platform/db/Database.h"

namespace titlelook {

QColor fromWindowsColor(long long value) {
    // Red sits in the lowest byte: 255 is pure red, 65280 pure green.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

long long toWindowsColor(const QColor& colour) {
    return (long long)colour.red() + 256LL * colour.green() + 65536LL * colour.blue();
}

bool toBool(const QVariant& v) {
    if (v.isNull()) throw std::runtime_error("null");
    const QString t = db::asText(v).trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) throw std::runtime_error("not a truth value");
    // Any non-zero number counts as true, so "-1" and "0.5" both do.
    return d != 0;
}

}  // namespace titlelook
