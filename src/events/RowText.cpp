/*
 * Joins alias and table name with a dot, without quoting.
 */
#include "events/RowText.h"

namespace events {

QString attachedTable(const char* alias, const char* table) {
    return QString::fromUtf8(alias) + QLatin1Char('.') + QString::fromUtf8(table);
}

}  // namespace events
