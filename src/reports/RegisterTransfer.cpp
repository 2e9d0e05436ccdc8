#include "reports/RegisterTransfer.h"

#include "common/Layouts.h"
#include "platform/db/Database.h"

namespace registerexport {

long long transfer(db::Database& d, const QString& exportName) {
    const db::TableLayout& pl = layouts::penduduk();
    const QString table = db::quotedName(QString::fromUtf8(Penduduk::Table));
    // Fields 0-55 where every reader of an export file looks for them; the validation mark and
    // "Anak yang ke" in their own places after them, so that an import gives back every field.
    QStringList targets, sources;
    for (int f = 0; f < Penduduk::FieldCount; ++f) targets << db::quotedName(pl.at(f).name);
    sources << QStringLiteral("NULLIF(coalesce(%1, '') || coalesce(%2, ''), '')")
                   .arg(db::quotedName(pl.at(Penduduk::NoKK).name), db::quotedName(pl.at(Penduduk::Nama).name));
    for (int f = 1; f < Penduduk::FieldCount; ++f) sources << db::quotedName(pl.at(f).name);
    const QString targetList = targets.join(QStringLiteral(", ")), sourceList = sources.join(QStringLiteral(", "));

    const auto last = d.query(QStringLiteral("SELECT COUNT(*), MAX(rowid) FROM main.%1").arg(table));
    const long long count = last[0][0].toLongLong();
    const long long maxId = last[0][1].isNull() ? 0 : last[0][1].toLongLong();
    const auto before = d.query(QStringLiteral("SELECT COUNT(*), MAX(rowid) FROM des.%1").arg(table));
    const long long rowsBefore = before[0][0].toLongLong();
    const long long lastBefore = before[0][1].isNull() ? 0 : before[0][1].toLongLong();
    d.exec(QStringLiteral("INSERT INTO des.%1 (%2) SELECT %3 FROM main.%1 WHERE rowid <= ? ORDER BY rowid")
               .arg(table, targetList, sourceList),
           {maxId});
    // The copies follow the export's earlier rows in the order they were made: each is read
    // back beside its original.
    const long long rowsAfter = d.count(QStringLiteral("des.") + QString::fromUtf8(Penduduk::Table));
    const long long same = d.sameRows(
        QStringLiteral("SELECT %2 FROM main.%1 WHERE rowid <= ? ORDER BY rowid").arg(table, sourceList), {maxId},
        QStringLiteral("SELECT %2 FROM des.%1 WHERE rowid > ? ORDER BY rowid").arg(table, targetList), {lastBefore});
    if (rowsAfter - rowsBefore != count || same != count)
        throw db::Error(QStringLiteral("isi file %1 tidak sama dengan data penduduk").arg(exportName));
    // The rows copied are every row of the register: the transaction holds the files' write
    // lock from its start, so none came in beside them. The register is emptied whole, which
    // the engine does without visiting each row.
    d.exec(QStringLiteral("DELETE FROM main.%1").arg(table));
    return count;
}

}  // namespace registerexport
