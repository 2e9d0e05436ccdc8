/*
 * Rewrites rows of the settings database directly, without going through any form.
 */
#include "support/OfficeSettings.h"

#include <vector>

#include "common/Layouts.h"
#include "platform/db/Database.h"

namespace officeSettings {

void set(db::Database& setting, std::initializer_list<std::pair<int, QVariant>> fields) {
    const QString t = QString::fromLatin1(Setingan::Table);
    std::vector<std::pair<int, QVariant>> values(fields.begin(), fields.end());
    // An update changes only rows that exist, so on an empty table the values would be lost
    // without this blank row.
    if (setting.count(t) == 0) setting.insert(t, {});
    setting.update(t, {}, values);
}

void searchColumns(db::Database& setting, std::initializer_list<std::pair<const char*, int>> columns) {
    const QString pencarian = QString::fromLatin1(Pencarian::Table);
    setting.remove(pencarian, {});
    // The field number is stored as text: a field numbered 3 goes in as "3".
    for (const auto& [name, field] : columns)
        setting.insert(pencarian, {QString::fromUtf8(name), QString::number(field)});
}

}  // namespace officeSettings
