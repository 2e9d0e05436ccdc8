#include "archive/DocStore.h"

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"

namespace archive {

QString docFile() { return sys::mapPath(QString::fromUtf8(dbfile::Doc)); }

std::vector<QVariant> setingRow() {
    const auto doc = db::Database::open(docFile());
    const auto rows = doc->select(QString::fromUtf8(DocSeting::Table), {}, {}, 1);
    if (rows.empty()) return {};
    return rows.front().values();
}

void writeSeting(int field, const QVariant& value) {
    const auto doc = db::Database::open(docFile());
    const QString table = QString::fromUtf8(DocSeting::Table);
    doc->field(table, field);   // a field the file lacks is a damaged file, never a silent no-op
    // The row looked for and written in one transaction: a file without it gets one row, also
    // when another program writes a setting at the same moment.
    db::Transaction tx(*doc);
    db::Recordset rs(doc, table);
    if (rs.hasCurrent()) rs.edit();
    else rs.addNew();
    rs.setField(field, value);
    rs.update();
    tx.commit();
}

}  // namespace archive
