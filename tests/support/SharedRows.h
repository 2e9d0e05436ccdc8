#pragma once
// A row a step of this program appends to a table that the same forms of other programs keep
// rows in too, as that step appends it for its form (a word search's hit for the result
// browser, a report's detail row for its grid): the form's own, marked and owned.

#include <QString>
#include <QVariant>

#include <vector>

#include "common/WorkRows.h"
#include "platform/db/Database.h"

namespace support {

inline long long appendOwned(common::WorkRows& rows, db::Database& d, const QString& table,
                             const std::vector<QVariant>& values) {
    rows.take(d);
    long long id = -1;
    rows.own(common::WorkRows::appended(d, table, [&] {
        id = d.insert(table, values);
        return 1LL;
    }));
    return id;
}

}  // namespace support
