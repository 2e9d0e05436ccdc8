/*
 * Brings a table to the given layout: one that already fits is kept, any other is dropped and
 * created anew.
 */
#include "common/ScratchTable.h"

#include "platform/db/Database.h"

namespace common {

void ensureScratchTable(db::Database& database, const db::TableLayout& layout) {
    if (database.hasTable(layout.name)) {
        bool same = database.fieldCount(layout.name) == int(layout.fields.size());
        if (same) {
            try {
                database.require(layout);
            } catch (const db::Error&) {
                same = false;
            }
        }
        // A table that fits keeps its rows here.
        if (same) return;
        database.dropTable(layout.name);
    }
    database.createTable(layout);
}

}  // namespace common
