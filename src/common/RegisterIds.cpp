#include "common/RegisterIds.h"

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/RegisterIndexes.h"
#include "platform/db/Database.h"

#include <functional>
#include <optional>
#include <vector>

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

// The holders the file has, in their order: the living register always (its absence is a
// damaged file, said as such when it is read), the others when present. One look at the
// file's tables for all of them.
std::vector<const Holder*> presentHolders(db::Database& d, const QString& schema) {
    QStringList others;
    for (const Holder& h : kHolders)
        if (&h != &kHolders[0]) others << QString::fromUtf8(h.table);
    const auto rows = d.query(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND "
                                             "name COLLATE NOCASE IN (?, ?, ?)")
                                  .arg(db::quotedName(schema.isEmpty() ? QStringLiteral("main") : schema)),
                              {others[0], others[1], others[2]});
    std::vector<const Holder*> out{&kHolders[0]};
    for (const Holder& h : kHolders) {
        if (&h == &kHolders[0]) continue;
        for (const auto& r : rows)
            if (db::asText(r[0]).compare(QString::fromUtf8(h.table), Qt::CaseInsensitive) == 0) {
                out.push_back(&h);
                break;
            }
    }
    return out;
}

// A holder's table as the statements name it: the table and its number, NIK and name fields,
// quoted, with the holder's place in the list.
struct Named {
    const Holder* holder;
    QString place, from, induk, ktp, nama;
};

std::vector<Named> namesOf(db::Database& d, const QString& schema, const std::vector<const Holder*>& holders) {
    std::vector<Named> out;
    for (size_t k = 0; k < holders.size(); ++k) {
        const QString t = named(schema, holders[k]->table);
        out.push_back({holders[k], QString::number(k), sqlName(schema, holders[k]->table),
                       db::quotedName(d.field(t, Penduduk::NoInduk).name), db::quotedName(d.field(t, Penduduk::KTP).name),
                       db::quotedName(d.field(t, Penduduk::Nama).name)});
    }
    return out;
}

// The holders' rows of one statement: each holder's part "SELECT place, <columns> FROM table
// WHERE <condition>", a part reading as it would alone, joined by UNION ALL.
QString unionOf(const std::vector<Named>& names, const std::function<QString(const Named&)>& part) {
    QString sql;
    for (const Named& n : names) {
        if (!sql.isEmpty()) sql += QStringLiteral(" UNION ALL ");
        sql += QStringLiteral("SELECT ") + n.place + QStringLiteral(", ") + part(n);
    }
    return sql;
}

// The look-ups over a file's holders: the statements, written once for the holders given.
struct Statements {
    std::vector<Named> names;
    QString byNumber, byNik;

    Statements(db::Database& d, const QString& schema, const std::vector<const Holder*>& holders)
        : names(namesOf(d, schema, holders)) {
        // The indexed value narrows the rows; leadingValue decides, as the register compares.
        byNumber = unionOf(names, [](const Named& n) {
            return n.induk + QStringLiteral(", ") + n.nama + QStringLiteral(" FROM ") + n.from + QStringLiteral(" WHERE ") +
                   registerindexes::noIndukValue(n.induk) + QStringLiteral(" = ?1");
        });
        // The NIK as typed, its case-blind index finding the candidates.
        byNik = unionOf(names, [](const Named& n) {
            return QStringLiteral("rowid, ") + n.nama + QStringLiteral(" FROM ") + n.from + QStringLiteral(" WHERE ") +
                   n.ktp + QStringLiteral(" = ?1 COLLATE NOCASE AND ") + n.ktp + QStringLiteral(" = ?1");
        });
    }

    // The first holder (in the holders' order) of a row whose register number has the value
    // number, and the name of its first such row.
    std::optional<std::pair<const Holder*, QString>> holderOfNumber(db::Database& d, long long number) const {
        std::optional<std::pair<long long, QString>> best;
        for (const auto& r : d.query(byNumber, {number})) {
            const long long k = db::asInteger(r[0]);
            if ((best && best->first <= k) || numbering::leadingValue(db::asText(r[1])) != number) continue;
            best = std::make_pair(k, db::textAt(r, 2));
        }
        if (!best) return std::nullopt;
        return std::make_pair(names[size_t(best->first)].holder, best->second);
    }

    // The first holder of a row with the NIK, exact, and the name of its first row (stored order).
    std::optional<std::pair<const Holder*, QString>> holderOfNik(db::Database& d, const QString& nik) const {
        std::optional<std::pair<std::pair<long long, long long>, QString>> best;
        for (const auto& r : d.query(byNik, {nik})) {
            const std::pair<long long, long long> at{db::asInteger(r[0]), db::asInteger(r[1])};
            if (best && best->first <= at) continue;
            best = std::make_pair(at, db::textAt(r, 2));
        }
        if (!best) return std::nullopt;
        return std::make_pair(names[size_t(best->first.first)].holder, best->second);
    }

    QString why(db::Database& d, const QString& noInduk, long long number, const QString& nik) const {
        if (number != 0)
            if (const auto who = holderOfNumber(d, number))
                return QStringLiteral("No. Induk ") + noInduk + QStringLiteral(" sudah dipakai oleh ") + who->second +
                       QString::fromUtf8(who->first->where);
        if (!nik.isEmpty())
            if (const auto who = holderOfNik(d, nik))
                return QStringLiteral("NIK ") + nik + QStringLiteral(" sudah dipakai oleh ") + who->second +
                       QString::fromUtf8(who->first->where);
        return {};
    }
};

long long numberOf(const QString& noInduk) { return noInduk.isEmpty() ? 0 : numbering::leadingValue(noInduk); }

}  // namespace

QString whyTaken(db::Database& d, const QString& noInduk, const QString& nik, const QString& schema) {
    const long long number = numberOf(noInduk);
    if (number == 0 && nik.isEmpty()) return {};
    // Every holder is read at once; a file that lacks one of them (an older file) is read again
    // over those it has.
    std::vector<const Holder*> all;
    for (const Holder& h : kHolders) all.push_back(&h);
    try {
        return Statements(d, schema, all).why(d, noInduk, number, nik);
    } catch (const db::Error&) {
        return Statements(d, schema, presentHolders(d, schema)).why(d, noInduk, number, nik);
    }
}

// The holders the file has are found once, with their statements, when first needed.
struct Checker::Found : Statements {
    using Statements::Statements;
};

Checker::Checker(db::Database& d, const QString& schema) : d_(d), schema_(schema) {}

Checker::~Checker() = default;

QString Checker::whyTaken(const QString& noInduk, const QString& nik) const {
    const long long number = numberOf(noInduk);
    if (number == 0 && nik.isEmpty()) return {};
    if (!found_) found_ = std::make_unique<Found>(d_, schema_, presentHolders(d_, schema_));
    return found_->why(d_, noInduk, number, nik);
}

void ensureFree(db::Database& d, const QString& noInduk, const QString& nik, const QString& schema) {
    const QString why = whyTaken(d, noInduk, nik, schema);
    if (!why.isEmpty()) throw db::Error(why);
}

}  // namespace registerids
