#pragma once
// Small helpers of the resident-form tests: rows of the resident tables and the settings row.

#include <QString>
#include <QVariant>

#include <vector>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "support/ResidentRow.h"

namespace resb {

// A resident row in the PENDUDUK positions (58 fields); only the numbers and the name set.
inline std::vector<QVariant> resident(const QString& induk, const QString& ktp = {},
                                      const QString& nama = {}, const QString& kk = {},
                                      const QString& urut = {}) {
    ResidentRow r(induk);
    if (!ktp.isNull()) r.set(Penduduk::KTP, ktp);
    if (!nama.isNull()) r.set(Penduduk::Nama, nama);
    if (!kk.isNull()) r.set(Penduduk::NoKK, kk);
    if (!urut.isNull()) r.set(Penduduk::UrutKK, urut);
    return r.values();
}

inline void addResident(db::Database& d, const QString& induk, const QString& ktp = {},
                        const QString& nama = {}, const QString& kk = {},
                        const QString& urut = {}) {
    d.insert(QString::fromLatin1(Penduduk::Table), resident(induk, ktp, nama, kk, urut));
}

// Writes one field of the settings row.
inline void setSeting(db::Database& setting, int field, const QVariant& value) {
    setting.update(QString::fromLatin1(Setingan::Table), {}, {{field, value}});
}

inline QString seting(db::Database& setting, int field) {
    const auto rows = setting.select(QString::fromLatin1(Setingan::Table), {}, {}, 1);
    return rows.empty() ? QString() : db::asText(rows[0][field]);
}

inline void emptyTable(db::Database& d, const char* table) {
    d.remove(QString::fromLatin1(table), {});
}

}  // namespace resb
