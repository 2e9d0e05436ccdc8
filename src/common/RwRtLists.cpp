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
//
// Through the register index the engine's upper case decides alone: a row it finds holds the
// hamlet ucase writes (ucase and upper agree on plain ASCII, and a letter beyond it that upper
// leaves alone already stands as ucase writes it), and the index delivers the RWs of a hamlet
// in order, so they are grouped as they are read instead of being sorted.
QStringList collect(db::Database& penduduk, const QString& table, int wanted, const QString& dukuh,
                    const QString* rw) {
    const db::TableLayout layout = penduduk.layout(table);
    const auto column = [&](int f) { return db::quotedName(layout.at(f).name); };
    const QString value = column(wanted);
    const QString hamlet = column(Penduduk::Dukuh);
    QString ofRw;
    std::vector<QVariant> params{dukuh};
    if (rw) {
        ofRw = QStringLiteral(" AND %1 = ?2").arg(column(Penduduk::RW));
        params.push_back(*rw);
    }
    // A row without a value, null or the empty text, offers nothing to choose.
    const QString given = QStringLiteral("%1 IS NOT NULL AND %1 <> ''").arg(value);
    const QString sql =
        QStringLiteral("SELECT v, min(r) AS awal FROM ("
                       "SELECT %1 AS v, min(rowid) AS r FROM %2 WHERE %3 = ucase(?1)%4 AND %5 GROUP BY %1 "
                       "UNION ALL SELECT %1, rowid FROM %2 WHERE %6 AND ucase(%7) = ucase(?1)%4 AND %5) "
                       "GROUP BY v ORDER BY awal")
            .arg(value, db::quotedName(table), registerindexes::dukuhKey(hamlet), ofRw, given,
                 registerindexes::dukuhBeyondAscii(hamlet), hamlet);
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
