#include "common/RwRtLists.h"

#include "common/LayoutsPenduduk.h"
#include "common/RegisterIndexes.h"
#include "platform/db/Database.h"

#include <QSet>

namespace rwrt {

namespace {

// One statement over the hamlet's part of the register: each value of the wanted field once,
// with the first row holding it, in the order of those rows. The hamlet and RW terms are the
// register index's (hamlet in upper case, then RW), so the RW list is read from the index alone.
QStringList collect(db::Database& penduduk, const QString& table, int wanted, const QString& dukuh,
                    const QString* rw) {
    const db::TableLayout layout = penduduk.layout(table);
    const auto column = [&](int f) { return db::quotedName(layout.at(f).name); };
    const QString value = column(wanted);
    QString sql = QStringLiteral("SELECT %1, min(rowid) AS awal FROM %2 WHERE %3 = ?")
                      .arg(value, db::quotedName(table),
                           registerindexes::dukuhKey(column(Penduduk::Dukuh)));
    std::vector<QVariant> params{dukuh.toUpper()};
    if (rw) {
        sql += QStringLiteral(" AND %1 = ?").arg(column(Penduduk::RW));
        params.push_back(*rw);
    }
    sql += QStringLiteral(" AND %1 IS NOT NULL GROUP BY %1 ORDER BY awal").arg(value);
    QStringList out;
    // Values the engine keeps apart but that read as one text (a number beside its digits in
    // an older file) are offered once.
    QSet<QString> seen;
    for (const auto& row : penduduk.query(sql, params)) {
        const QString v = db::asText(row[0]);
        if (seen.contains(v)) continue;
        seen.insert(v);
        out << v;
    }
    return out;
}

}  // namespace

QStringList rwOf(db::Database& penduduk, const QString& dukuh, const QString& table) {
    return collect(penduduk, table, Penduduk::RW, dukuh, nullptr);
}

QStringList rtOf(db::Database& penduduk, const QString& dukuh, const QString& rw,
                 const QString& table) {
    return collect(penduduk, table, Penduduk::RT, dukuh, &rw);
}

}  // namespace rwrt
