/*
 * Adds to the register file the expression indexes its look-ups need and builds the SQL
 * expressions those look-ups share with them. ensure goes through the four tables, whole checks
 * each against its layout, and an index is made only when present finds none of that name. Index
 * terms use the field names read back from the file. ensure opens no transaction of its own.
 */
#include "common/RegisterIndexes.h"

#include "common/Layouts.h"
#include "platform/db/Database.h"

#include <optional>

namespace registerindexes {

QString noIndukValue(const QString& column) {
    // A null stays null, and letters after the digits are dropped, so "12A" falls under 12 too.
    return QStringLiteral("CAST(trim(%1) AS INTEGER)").arg(column);
}

QString dukuhKey(const QString& column) { return QStringLiteral("upper(%1)").arg(column); }

QString dukuhBeyondAscii(const QString& column) {
    // Blank to tilde is the printable ASCII range and ^ negates it: "KIDUL" does not match, "DÉSA"
    // does. A null hamlet gives null, which keeps its row out of the partial index.
    return QStringLiteral("%1 GLOB '*[^ -~]*'").arg(column);
}

namespace {

// The table as the file holds it, when it holds every field of the program's layout; a table
// missing or short (an older or damaged file) is left alone.
std::optional<db::TableLayout> whole(db::Database& d, const QString& schema, const db::TableLayout& expected) {
    db::TableLayout l = expected;
    l.name = schema.isEmpty() ? expected.name : schema + QLatin1Char('.') + expected.name;
    if (!d.hasTable(l.name)) return std::nullopt;
    try {
        // Only DamagedFile means a table to pass over; other errors go on to the caller of ensure.
        d.require(l);
    } catch (const db::DamagedFile&) {
        return std::nullopt;
    }
    return d.layout(l.name);
}

QString prefixOf(const QString& schema) {
    return schema.isEmpty() ? QString() : db::quotedName(schema) + QLatin1Char('.');
}

// Whether the index is there already: then nothing is written, so a file another program is
// writing is not waited for.
bool present(db::Database& d, const QString& schema, const QString& index) {
    return !d.query(QStringLiteral("SELECT 1 FROM %1sqlite_master WHERE type = 'index' AND name = ?")
                        .arg(prefixOf(schema)),
                    {index})
                .empty();
}

// Table Meninggal with "nilai induk" gives "ix Meninggal nilai induk". The result is unquoted and
// holds blanks, so it must be quoted before it goes into SQL.
QString indexName(const QString& table, const QString& name) { return QStringLiteral("ix %1 %2").arg(table, name); }

const QString kValueIndex = QStringLiteral("nilai induk");

void create(db::Database& d, const QString& schema, const char* table, const QString& name,
            const QString& terms, const QString& where = {}) {
    const QString prefix = prefixOf(schema);
    const QString index = indexName(QString::fromUtf8(table), name);
    // The match is by name alone: if the terms of an index change, files that have it keep the old
    // one unless its name changes too.
    if (present(d, schema, index)) return;
    // SQLite takes the schema before the index name and none before the table after ON.
    d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1%2 ON %3 (%4)%5")
               .arg(prefix, db::quotedName(index), db::quotedName(QString::fromUtf8(table)), terms,
                    where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
}

}  // namespace

QString noIndukValueIndex(const QString& table) { return indexName(table, kValueIndex); }

void ensure(db::Database& d, const QString& schema) {
    const std::pair<const char*, const db::TableLayout*> tables[] = {
        {Penduduk::Table, &layouts::penduduk()},
        {Meninggal::Table, &layouts::meninggal()},
        {Pindah::Table, &layouts::pindah()},
        {DataYangDihapus::Table, &layouts::dataYangDihapus()},
    };
    for (const auto& [table, layout] : tables) {
        const auto l = whole(d, schema, *layout);
        if (!l) continue;
        // PENDUDUK's field positions serve all four tables, so the register number and NIK must
        // stand at the same places in each.
        create(d, schema, table, kValueIndex,
               noIndukValue(db::quotedName(l->fields[Penduduk::NoInduk].name)));
        // The NIK, as the still-free check looks for it (the installer's index on PENDUDUK).
        const QString nik = l->fields[Penduduk::KTP].name;
        if (!present(d, schema, QStringLiteral("ix %1 %2").arg(QString::fromUtf8(table), nik)))
            d.createIndex(l->name, Penduduk::KTP);
        if (layout == &layouts::penduduk()) {
            const QString dukuh = db::quotedName(l->fields[Penduduk::Dukuh].name);
            const QString rw = db::quotedName(l->fields[Penduduk::RW].name);
            const QString rt = db::quotedName(l->fields[Penduduk::RT].name);
            create(d, schema, table, QStringLiteral("dukuh rw"), dukuhKey(dukuh) + QStringLiteral(", ") + rw);
            // SQLite uses a partial index only when the query's own condition implies this one, so
            // a look-up has to repeat dukuhBeyondAscii.
            create(d, schema, table, QStringLiteral("dukuh lain"),
                   dukuh + QStringLiteral(", ") + rw + QStringLiteral(", ") + rt, dukuhBeyondAscii(dukuh));
        }
    }
}

}  // namespace registerindexes
