#include "common/RwRtLists.h"

#include "common/LayoutsPenduduk.h"
#include "common/RegisterIndexes.h"
#include "platform/db/Database.h"

#include <QSet>

namespace rwrt {

namespace {

// One statement over the hamlet's part of the register: each value of the wanted field once,
// with the first row holding it, in the order of those rows. The hamlets compare in upper case
// by the program's rule (ucase), letters beyond ASCII included. A hamlet in plain ASCII is
// found through the register index (hamlet in upper case, then RW), one with other letters
// through the small index of such rows; a row found both ways counts once.
QStringList collect(db::Database& penduduk, const QString& table, int wanted, const QString& dukuh,
                    const QString* rw) {
    const db::TableLayout layout = penduduk.layout(table);
    const auto column = [&](int f) { return db::quotedName(layout.at(f).name); };
    const QString value = column(wanted);
    const QString hamlet = column(Penduduk::Dukuh);
    const QString same = QStringLiteral("ucase(%1) = ucase(?1)").arg(hamlet);
    QString ofRw;
    std::vector<QVariant> params{dukuh};
    if (rw) {
        ofRw = QStringLiteral(" AND %1 = ?2").arg(column(Penduduk::RW));
        params.push_back(*rw);
    }
    const QString from = QStringLiteral("SELECT %1 AS v, rowid AS r FROM %2 WHERE ").arg(value, db::quotedName(table));
    // A row without a value, null or the empty text, offers nothing to choose.
    const QString sql =
        QStringLiteral("SELECT v, min(r) AS awal FROM (%1%2 = ucase(?1) AND %3%4 UNION ALL %1%5 AND %3%4) "
                       "WHERE v IS NOT NULL AND v <> '' GROUP BY v ORDER BY awal")
            .arg(from, registerindexes::dukuhKey(hamlet), same, ofRw,
                 registerindexes::dukuhBeyondAscii(hamlet));
    QStringList out;
    // Values the engine keeps apart but that read as one text (a number beside its digits in
    // an older file) are offered once.
    QSet<QString> seen;
    for (const auto& row : penduduk.query(sql, params)) {
        const QString v = db::asText(row[0]);
        if (v.isEmpty() || seen.contains(v)) continue;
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
