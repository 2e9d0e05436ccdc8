#include "common/FormFiles.h"

#include "common/Layouts.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DamagedFiles.h"

namespace formfiles {

db::Database* openOnce(db::DatabasePtr& held, const char* file) {
    if (!held) {
        try {
            held = db::Database::open(sys::mapPath(QString::fromUtf8(file)));
        } catch (const db::Error& e) {
            ui::reportIfDamaged(e);
            return nullptr;
        }
    }
    return held.get();
}

std::vector<QVariant> setinganRow(db::Database* setting) {
    if (!setting) return {};
    try {
        // Whole or not at all: the forms index the row by the settings' field numbers.
        setting->require(layouts::setingan());
        const auto rows = setting->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        return rows.empty() ? std::vector<QVariant>{} : rows.front().values();
    } catch (const db::Error& e) {
        ui::reportIfDamaged(e);
        return {};
    }
}

QString setinganText(db::Database* setting, int field) {
    if (!setting) return {};
    try {
        const auto rows = setting->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        return rows.empty() ? QString() : db::textAt(rows.front(), field);
    } catch (const db::Error& e) {
        ui::reportIfDamaged(e);   // a field the settings lack is told, never shown as empty
        return {};
    }
}

}  // namespace formfiles
