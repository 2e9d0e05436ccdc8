#include "common/IdNumbers.h"

namespace common {

bool isIdNumber(const QString& text) {
    if (text.isEmpty() || text.size() > kIdNumberDigits) return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString idNumberRefusal(const QString& what) {
    return what + QStringLiteral(" hanya boleh berisi angka, paling banyak %1 angka").arg(kIdNumberDigits);
}

QString typedNumber(const QString& box, const QString& prefix) {
    return !prefix.isEmpty() && box.trimmed() == prefix.trimmed() ? QString() : box;
}

}  // namespace common
