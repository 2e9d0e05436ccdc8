#include "common/RegisterIds.h"

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/RegisterIndexes.h"
#include "platform/db/Database.h"

#include <optional>

namespace registerids {

namespace {

struct Holder { const char* table; const char* where; };

// Where a number may be held, the living register first; where: how the reason names the table.
constexpr Holder kHolders[] = {
    {Penduduk::Table, ""},
    {Meninggal::Table, " (meninggal)"},
    {Pindah::Table, " (pindah)"},
    {DataYangDihapus::Table, " (data yang dihapus)"},
};

QString named(const QString& schema, const char* table) {
    const QString t = QString::fromUtf8(table);
    return schema.isEmpty() ? t : schema + QLatin1Char('.') + t;
}

QString sqlName(const QString& schema, const char* table) {
    const QString t = db::quotedName(QString::fromUtf8(table));
    return schema.isEmpty() ? t : db::quotedName(schema) + QLatin1Char('.') + t;
}

// The name of a row of table whose register number has the value number; nullopt when none.
// The indexed value narrows the rows; leadingValue decides, as the register compares.
std::optional<QString> holderOfNumber(db::Database& d, const QString& schema, const char* table,
                                      long long number) {
    const QString t = named(schema, table);
    const QString col = db::quotedName(d.field(t, Penduduk::NoInduk).name);
    const QString name = db::quotedName(d.field(t, Penduduk::Nama).name);
    const auto rows = d.query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                                  .arg(col, name, sqlName(schema, table),
                                       registerindexes::noIndukValue(col)),
                              {number});
    for (const auto& r : rows)
        if (numbering::leadingValue(db::asText(r[0])) == number) return db::textAt(r, 1);
    return std::nullopt;
}

std::optional<QString> holderOfNik(db::Database& d, const QString& schema, const char* table,
                                   const QString& nik) {
    const auto rows = d.select(named(schema, table), db::Criteria::eq(Penduduk::KTP, nik), {}, 1);
    if (rows.empty()) return std::nullopt;
    return db::textAt(rows.front().values(), Penduduk::Nama);
}

bool present(db::Database& d, const QString& schema, const Holder& h) {
    // The living register is always looked in: its absence is a damaged file, said as such.
    return &h == &kHolders[0] || d.hasTable(named(schema, h.table));
}

}  // namespace

QString whyTaken(db::Database& d, const QString& noInduk, const QString& nik, const QString& schema) {
    const long long number = noInduk.isEmpty() ? 0 : numbering::leadingValue(noInduk);
    if (number != 0) {
        for (const Holder& h : kHolders) {
            if (!present(d, schema, h)) continue;
            if (const auto who = holderOfNumber(d, schema, h.table, number))
                return QStringLiteral("No. Induk ") + noInduk + QStringLiteral(" sudah dipakai oleh ") +
                       *who + QString::fromUtf8(h.where);
        }
    }
    if (!nik.isEmpty()) {
        for (const Holder& h : kHolders) {
            if (!present(d, schema, h)) continue;
            if (const auto who = holderOfNik(d, schema, h.table, nik))
                return QStringLiteral("NIK ") + nik + QStringLiteral(" sudah dipakai oleh ") + *who +
                       QString::fromUtf8(h.where);
        }
    }
    return {};
}

void ensureFree(db::Database& d, const QString& noInduk, const QString& nik, const QString& schema) {
    const QString why = whyTaken(d, noInduk, nik, schema);
    if (!why.isEmpty()) throw db::Error(why);
}

}  // namespace registerids
