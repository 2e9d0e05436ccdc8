#include "common/RegisterIds.h"

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "platform/db/Database.h"

namespace registerids {

namespace {

// The name of the first row whose field holds value exactly; nullopt when none.
std::optional<QString> holder(db::Database& d, const QString& table, int field, const QString& value) {
    const auto rows = d.select(table, db::Criteria::eq(field, value), {}, 1);
    if (rows.empty()) return std::nullopt;
    const auto& row = rows.front();
    return int(row.size()) > Penduduk::Nama ? db::asText(row[Penduduk::Nama]) : QString();
}

}  // namespace

QString whyTaken(db::Database& d, const QString& noInduk, const QString& nik, const QString& table) {
    if (!noInduk.isEmpty() && numbering::leadingValue(noInduk) != 0) {
        if (const auto who = holder(d, table, Penduduk::NoInduk, noInduk))
            return QStringLiteral("No. Induk ") + noInduk + QStringLiteral(" sudah dipakai oleh ") + *who;
    }
    if (!nik.isEmpty()) {
        if (const auto who = holder(d, table, Penduduk::KTP, nik))
            return QStringLiteral("NIK ") + nik + QStringLiteral(" sudah dipakai oleh ") + *who;
    }
    return {};
}

void ensureFree(db::Database& d, const QString& noInduk, const QString& nik, const QString& table) {
    const QString why = whyTaken(d, noInduk, nik, table);
    if (!why.isEmpty()) throw db::Error(why);
}

}  // namespace registerids
