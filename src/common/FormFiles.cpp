#include "common/FormFiles.h"

#include "common/Layouts.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"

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

db::Database& opened(db::DatabasePtr& held, const char* file) {
    if (!held) held = db::Database::open(sys::mapPath(QString::fromUtf8(file)));
    return *held;
}

bool storeSetting(db::DatabasePtr& held, const std::vector<std::pair<int, QVariant>>& changes, const QString& what) {
    try {
        opened(held, dbfile::Setting).update(QString::fromUtf8(Setingan::Table), {}, changes);
        return true;
    } catch (const db::Error& e) {
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(what + QStringLiteral(" tidak tersimpan:\n"), e), ui::Critical | ui::OKOnly,
                       QStringLiteral("PERINGATAN"));
        return false;
    }
}

namespace {
// A damaged settings file is told; one the disk cannot read too, once in the action. Any other
// failure (a write of the action already told) is the action's to tell.
void tellSettingsNotRead(const db::Error& e) {
    if (dynamic_cast<const db::Unreadable*>(&e))
        ui::reportNotRead(QStringLiteral("Setingan tidak dapat dibaca:\n"), e, QStringLiteral("PERINGATAN"));
    else
        ui::reportIfDamaged(e);
}
}  // namespace

std::vector<QVariant> setinganRow(db::Database* setting, bool* notRead) {
    if (notRead) *notRead = false;
    if (!setting) return {};
    try {
        // Whole or not at all: the forms index the row by the settings' field numbers.
        setting->require(layouts::setingan());
        const auto rows = setting->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        return rows.empty() ? std::vector<QVariant>{} : rows.front().values();
    } catch (const db::Error& e) {
        tellSettingsNotRead(e);
        if (notRead) *notRead = true;
        return {};
    }
}

QString setinganText(db::Database* setting, int field) {
    if (!setting) return {};
    try {
        const auto rows = setting->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        return rows.empty() ? QString() : db::textAt(rows.front(), field);
    } catch (const db::Error& e) {
        tellSettingsNotRead(e);   // a field the settings lack is told, never shown as empty
        return {};
    }
}

db::RowCache* SettingRows::cacheOf(const db::DatabasePtr& setting) {
    if (!setting) return nullptr;
    if (!cache_ || file_ != setting.get()) {
        cache_ = std::make_unique<db::RowCache>(setting);
        file_ = setting.get();
    }
    return cache_.get();
}

std::vector<std::vector<QVariant>> SettingRows::rows(const db::DatabasePtr& setting, const db::TableLayout& table,
                                                     long long limit) {
    std::vector<std::vector<QVariant>> out;
    db::RowCache* cache = cacheOf(setting);
    if (!cache) return out;
    try {
        for (const db::Row& r : cache->rows(table, limit)) out.push_back(r.values());
        return out;
    } catch (const db::DamagedFile&) {
        // An older file, short of fields: read as it is.
    } catch (const db::Error&) {
        return out;
    }
    try {
        for (const db::Row& r : setting->select(table.name, {}, {}, limit)) out.push_back(r.values());
    } catch (const db::Error&) {
        out.clear();
    }
    return out;
}

std::vector<QVariant> SettingRows::setingan(const db::DatabasePtr& setting) {
    auto r = rows(setting, layouts::setingan(), 1);
    return r.empty() ? std::vector<QVariant>{} : std::move(r.front());
}

void SettingRows::hold(const db::DatabasePtr& setting, std::optional<db::RowCache::Hold>& hold) {
    if (db::RowCache* cache = cacheOf(setting)) hold.emplace(*cache);
}

}  // namespace formfiles
