#include "events/RowText.h"

#include "platform/db/Database.h"

namespace events {

QString fieldText(const std::vector<QVariant>& row, int f) {
    return f < int(row.size()) ? db::asText(row[f]) : QString();
}

QString attachedTable(const char* alias, const char* table) {
    return QString::fromUtf8(alias) + QLatin1Char('.') + QString::fromUtf8(table);
}

}  // namespace events
