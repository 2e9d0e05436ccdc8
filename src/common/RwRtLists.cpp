#include "common/RwRtLists.h"

#include "common/LayoutsPenduduk.h"
#include "common/RegisterIndexes.h"
#include "platform/db/Database.h"

#include <QSet>

namespace rwrt {

namespace {

// One pass over the register: the wanted field of the rows whose hamlet (upper case) is the
// given one and, when rw is given, whose RW is that text.
QStringList collect(db::Database& penduduk, int wanted, const QString& dukuh, const QString* rw) {
    const QString table = QString::fromLatin1(Penduduk::Table);
    const db::TableLayout layout = penduduk.layout(table);
    const auto column = [&](int f) { return db::quotedName(layout.fields[f].name); };
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(column(wanted), db::quotedName(table),
                           registerindexes::dukuhKey(column(Penduduk::Dukuh)));
    std::vector<QVariant> params{dukuh.toUpper()};
    if (rw) {
        sql += QStringLiteral(" AND %1 = ?").arg(column(Penduduk::RW));
        params.push_back(*rw);
    }
    sql += QStringLiteral(" ORDER BY rowid");
    QStringList out;
    QSet<QString> seen;
    for (const auto& row : penduduk.query(sql, params)) {
        if (row[0].isNull()) continue;
        const QString v = db::asText(row[0]);
        if (seen.contains(v)) continue;
        seen.insert(v);
        out << v;
    }
    return out;
}

}  // namespace

QStringList rwOf(db::Database& penduduk, const QString& dukuh) {
    return collect(penduduk, Penduduk::RW, dukuh, nullptr);
}

QStringList rtOf(db::Database& penduduk, const QString& dukuh, const QString& rw) {
    return collect(penduduk, Penduduk::RT, dukuh, &rw);
}

}  // namespace rwrt
