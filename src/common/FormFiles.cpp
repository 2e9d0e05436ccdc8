#include "common/FormFiles.h"

#include "common/Layouts.h"
#include "platform/sys/Paths.h"

namespace formfiles {

db::Database* openOnce(db::DatabasePtr& held, const char* file) {
    if (!held) {
        try {
            held = db::Database::open(sys::mapPath(QString::fromUtf8(file)));
        } catch (const db::Error&) {
            return nullptr;
        }
    }
    return held.get();
}

std::vector<QVariant> setinganRow(db::Database* setting) {
    if (!setting) return {};
    try {
        const auto rows = setting->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        return rows.empty() ? std::vector<QVariant>{} : rows.front().values();
    } catch (const db::Error&) {
        return {};
    }
}

QString setinganText(db::Database* setting, int field) {
    const auto row = setinganRow(setting);
    return field >= 0 && field < int(row.size()) ? db::asText(row[size_t(field)]) : QString();
}

}  // namespace formfiles
