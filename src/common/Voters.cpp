#include "common/Voters.h"

#include <algorithm>

#include "common/LayoutsBuild.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsPenduduk.h"
#include "common/Numbering.h"
#include "platform/db/Database.h"
#include "platform/text/Dates.h"

namespace layouts {

const db::TableLayout& dpt() { return penduduk(); }

const db::TableLayout& pengecualian() {
    static const db::TableLayout l =
        build::table(Pengecualian::Table, {build::text("Pekerjaan", 100)});
    return l;
}

}  // namespace layouts

namespace voters {

const std::vector<int>& dptIndexes() {
    static const std::vector<int> f = {Dpt::Kunci, Penduduk::KTP, Penduduk::Nama,
                                       Penduduk::TanggalLahir, Dpt::TPS};
    return f;
}

Age ageAt(const QDate& born, const QDate& reference, int referenceAge) {
    Age a;
    if (!born.isValid()) return a;
    if (!reference.isValid()) {
        a.underAge = referenceAge > 0;
        return a;
    }
    int years = reference.year() - born.year();
    if (years == referenceAge) {
        const int mb = born.month(), db = born.day(), mr = reference.month(), dr = reference.day();
        if (mb > mr) {
            --years;
            int months = 0, days = 0;
            if (db >= dr) {
                months = mb - mr;
                days = db - dr;
            } else {
                months = mb - mr - 1;
                // From day Dr of the month before the birth month (its last day when it has
                // none) up to the day of birth.
                const QDate birthday(born.year(), mb, db);
                const QDate before = birthday.addMonths(-1);
                const QDate from(before.year(), before.month(),
                                 std::min(dr, before.daysInMonth()));
                days = int(from.daysTo(birthday));
            }
            a.shortfall = QString::number(months) + QStringLiteral(" bulan ") +
                          QString::number(days) + QStringLiteral(" hari");
        } else if (mb == mr && db > dr) {
            --years;
        }
    }
    a.years = years;
    a.underAge = years < referenceAge;
    return a;
}

std::optional<QString> excludedBy(db::Database& settingDll, const QString& occupation) {
    const QString wanted = occupation.toUpper();
    for (const auto& row : settingDll.select(QString::fromUtf8(Pengecualian::Table))) {
        const QVariant& v = row[Pengecualian::Pekerjaan];
        if (v.isNull()) continue;
        const QString entry = db::asText(v);
        if (entry.toUpper() == wanted) return entry;
    }
    return std::nullopt;
}

bool pastEntryLimit(const QVariant& registered, const QString& limitText) {
    QDate reg;
    if (registered.typeId() == QMetaType::QDate) reg = registered.toDate();
    else if (registered.typeId() == QMetaType::QDateTime) reg = registered.toDateTime().date();
    else reg = text::readDate(db::asText(registered));
    const QDate limit = text::readDate(limitText.trimmed());
    if (!reg.isValid() || !limit.isValid()) return true;
    return limit <= reg;
}

QString orderKey(const QString& tps, const QString& number) { return tps + number; }

QString autoOrderKey(const QString& dukuh, const QString& rw, const QString& rt,
                     const QString& number) {
    QString lead = dukuh;
    int i = 0;
    while (i < lead.size() && lead.at(i) == QLatin1Char(' ')) ++i;
    const QString joined = lead.mid(i) + rw + rt;
    const int room = std::max(0, 49 - int(number.size()));
    return joined.left(room) + number;
}

QString sexCode(db::Database& setting, int position) {
    using namespace lookup;
    QString code;
    if (position < 0) return code;
    for (const auto& row : setting.select(QString::fromUtf8(JenisKelamin::Table))) {
        const QVariant& n = row[JenisKelamin::Nomor];
        if (!n.isNull() && db::asInteger(n) == position) code = db::asText(row[JenisKelamin::Kode]);
    }
    return code;
}

int sexPosition(db::Database& setting, const QString& code) {
    using namespace lookup;
    int position = -1;
    for (const auto& row : setting.select(QString::fromUtf8(JenisKelamin::Table))) {
        const QVariant& c = row[JenisKelamin::Kode];
        if (!c.isNull() && db::asText(c) == code && !row[JenisKelamin::Nomor].isNull())
            position = int(db::asInteger(row[JenisKelamin::Nomor]));
    }
    return position;
}

long long highestNumber(db::Database& dpt, const QString& tps) {
    long long best = 0;
    const auto rows = dpt.query(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ?")
                                    .arg(layouts::dpt().fields.at(Dpt::NoDaftar).name,
                                         QString::fromUtf8(Dpt::Table),
                                         layouts::dpt().fields.at(Dpt::TPS).name),
                                {tps});
    for (const auto& r : rows)
        if (!r.empty() && !r[0].isNull()) best = std::max(best, numbering::leadingValue(db::asText(r[0])));
    return best;
}

std::vector<std::vector<QVariant>> duplicates(db::Database& dpt, const Entry& e) {
    using P = std::vector<QVariant>;
    const QString table = QString::fromUtf8(Dpt::Table);
    // Two indexed look-ups (NIK; birth date, then name and place), merged back into table
    // order by rowid.
    const QString nikField = layouts::dpt().fields.at(Penduduk::KTP).name;
    const QString dateField = layouts::dpt().fields.at(Penduduk::TanggalLahir).name;
    QString sql = QStringLiteral("SELECT rowid FROM \"%1\" WHERE \"%2\" = ?").arg(table, nikField);
    std::vector<long long> ids;
    for (const auto& r : dpt.query(sql, {e.nik})) ids.push_back(db::asInteger(r[0]));
    if (e.tanggalLahir.isValid()) {
        sql = QStringLiteral("SELECT rowid, \"%2\", \"%3\" FROM \"%1\" WHERE \"%4\" = ?")
                  .arg(table, layouts::dpt().fields.at(Penduduk::Nama).name,
                       layouts::dpt().fields.at(Penduduk::TempatLahir).name, dateField);
        for (const auto& r : dpt.query(sql, {e.tanggalLahir.toString(Qt::ISODate)})) {
            if (r[1].isNull() || r[2].isNull()) continue;
            if (db::asText(r[1]).toUpper() != e.nama.toUpper()) continue;
            if (db::asText(r[2]).toUpper() != e.tempatLahir.toUpper()) continue;
            ids.push_back(db::asInteger(r[0]));
        }
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<P> out;
    const QString one = QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = ?").arg(table);
    for (long long id : ids) {
        const auto rows = dpt.query(one, {id});
        if (rows.empty()) continue;
        P v = rows.front();
        const auto& fields = layouts::dpt().fields;
        for (size_t i = 0; i < v.size() && i < fields.size(); ++i)
            v[i] = db::fromStored(v[i], fields[i].type);
        out.push_back(std::move(v));
    }
    return out;
}

FileName splitFile(const QString& stored) {
    const int dot = stored.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return {stored, QString()};
    return {stored.left(dot), stored.mid(dot + 1)};
}

}  // namespace voters
