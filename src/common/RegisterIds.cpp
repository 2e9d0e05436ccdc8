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

bool present(db::Database& d, const QString& schema, const Holder& h) {
    // The living register is always looked in: its absence is a damaged file, said as such.
    return &h == &kHolders[0] || d.hasTable(named(schema, h.table));
}

}  // namespace

// A holder's look-ups, found and written when first needed (in the order whyTaken needs them,
// so that a table is asked for and its fields read exactly as a single check asks and reads).
struct Checker::Table {
    const Holder* holder;
    int presence = -1;       // -1 not asked yet, 0 absent, 1 present
    QString byNumber;        // the register number and the name of the rows of a number's value
    QString byNik;           // the name of the first row of a NIK
};

Checker::Checker(db::Database& d, const QString& schema) : d_(d), schema_(schema) {
    for (const Holder& h : kHolders) tables_.push_back({&h});
}

Checker::~Checker() = default;

bool Checker::present(Table& t) const {
    if (t.presence < 0) t.presence = registerids::present(d_, schema_, *t.holder) ? 1 : 0;
    return t.presence == 1;
}

QString Checker::whyTaken(const QString& noInduk, const QString& nik) const {
    const long long number = noInduk.isEmpty() ? 0 : numbering::leadingValue(noInduk);
    if (number != 0) {
        for (Table& t : tables_) {
            if (!present(t)) continue;
            if (t.byNumber.isEmpty()) {
                // The indexed value narrows the rows; leadingValue decides, as the register compares.
                const QString table = named(schema_, t.holder->table);
                const QString col = db::quotedName(d_.field(table, Penduduk::NoInduk).name);
                const QString name = db::quotedName(d_.field(table, Penduduk::Nama).name);
                t.byNumber = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                                 .arg(col, name, sqlName(schema_, t.holder->table), registerindexes::noIndukValue(col));
            }
            for (const auto& r : d_.query(t.byNumber, {number}))
                if (numbering::leadingValue(db::asText(r[0])) == number)
                    return QStringLiteral("No. Induk ") + noInduk + QStringLiteral(" sudah dipakai oleh ") +
                           db::textAt(r, 1) + QString::fromUtf8(t.holder->where);
        }
    }
    if (!nik.isEmpty()) {
        for (Table& t : tables_) {
            if (!present(t)) continue;
            if (t.byNik.isEmpty()) {
                // The NIK as typed, its case-blind index finding the candidates.
                const QString table = named(schema_, t.holder->table);
                const QString ktp = db::quotedName(d_.field(table, Penduduk::KTP).name);
                const QString name = db::quotedName(d_.field(table, Penduduk::Nama).name);
                t.byNik = QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = ? COLLATE NOCASE AND %3 = ?) ORDER BY rowid LIMIT 1")
                              .arg(name, sqlName(schema_, t.holder->table), ktp);
            }
            const auto rows = d_.query(t.byNik, {nik, nik});
            if (!rows.empty())
                return QStringLiteral("NIK ") + nik + QStringLiteral(" sudah dipakai oleh ") + db::textAt(rows.front(), 0) +
                       QString::fromUtf8(t.holder->where);
        }
    }
    return {};
}

QString whyTaken(db::Database& d, const QString& noInduk, const QString& nik, const QString& schema) {
    return Checker(d, schema).whyTaken(noInduk, nik);
}

void ensureFree(db::Database& d, const QString& noInduk, const QString& nik, const QString& schema) {
    const QString why = whyTaken(d, noInduk, nik, schema);
    if (!why.isEmpty()) throw db::Error(why);
}

}  // namespace registerids
