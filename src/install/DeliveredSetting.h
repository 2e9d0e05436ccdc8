#pragma once
// Rows of the settings subsystem that an office is delivered with: the search columns of
// `Pencarian` and the one row of each entry-defaults table (the region data: Regions.h).

#include <QString>

namespace db { class Database; }

namespace install {

// Adds them to the database `file` when it is one that holds them; nothing otherwise.
void deliverSettingRows(const QString& file, db::Database& database);

}  // namespace install
