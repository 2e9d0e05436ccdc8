#pragma once
// The rows the lookup lists of setting.mdb are delivered with: the vocabularies a village office
// uses (religions, occupations, schooling levels, ...), in the spelling of the register data.
// The regions (regencies, districts, villages) come from the region data (Regions.h).

#include <QString>

namespace db { class Database; }

namespace install {

// Adds them to the database `file` when it is setting.mdb; nothing otherwise.
void deliverLookupRows(const QString& file, db::Database& database);

}  // namespace install
