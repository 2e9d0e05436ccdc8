#pragma once
// Bare look-ups of the register shared by the benches of the forms that enter residents
// (arrivals, births): each the statement a careful programmer writes, through the index the
// installer makes for it.

#include "BareSqlite.h"
#include "Peers.h"

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/RegisterIndexes.h"
#include "platform/db/Database.h"

#include <QStringList>

#include <sqlite3.h>

#include <string>

namespace bench {

namespace registerpeers {
inline std::string column(int field) { return quoted(layouts::penduduk().fields[size_t(field)].name); }
// The registers that keep register numbers and NIKs, the living one first; each names its fields
// its own way (columnOf).
inline std::vector<const db::TableLayout*> numberRegisters() {
    return {&layouts::penduduk(), &layouts::meninggal(), &layouts::pindah(), &layouts::dataYangDihapus()};
}
inline std::string columnOf(const db::TableLayout& l, int field) { return quoted(l.fields[size_t(field)].name); }
// A field's number as the register counts it (the digits in front, after blanks; 0 when it does
// not begin with one), in SQL.
inline std::string counted(const std::string& column) {
    return "CASE WHEN ltrim(" + column + ", ' ') GLOB '[0-9]*' THEN CAST(ltrim(" + column + ", ' ') AS INTEGER) ELSE 0 END";
}
// The highest order in a family card (the card in ?1, compared exactly through its index).
inline std::string highestOrder() {
    return "SELECT max(" + counted(column(Penduduk::UrutKK)) + ") FROM PENDUDUK WHERE " + column(Penduduk::NoKK) +
           " = ?1 COLLATE NOCASE AND " + column(Penduduk::NoKK) + " = ?1";
}
}  // namespace registerpeers

// Each RW of the hamlet once, in the order of its first resident: the hamlet's index (its name
// in capitals, then the RW) read in order and grouped as it is read, and the small index of the
// hamlets written beyond plain ASCII, compared by the program's upper case (a function of the
// connection, as the program has one). A row without an RW offers none.
struct BareRw {
    explicit BareRw(const QString& path)
        : c(path), b((registerUpper(c.h), c.h),
                     sql(registerpeers::column(Penduduk::RW), registerpeers::column(Penduduk::Dukuh)).c_str()) {}
    static std::string sql(const std::string& rw, const std::string& dukuh) {
        const std::string given = rw + " IS NOT NULL AND " + rw + " <> ''";
        return "SELECT v, min(r) AS awal FROM (SELECT " + rw + " AS v, min(rowid) AS r FROM PENDUDUK WHERE upper(" +
               dukuh + ") = ?1 AND " + given + " GROUP BY " + rw + " UNION ALL SELECT " + rw +
               ", rowid FROM PENDUDUK WHERE " + dukuh + " GLOB '*[^ -~]*' AND ucase(" + dukuh + ") = ?1 AND " + given +
               ") GROUP BY v ORDER BY awal";
    }
    static void upper(sqlite3_context* ctx, int, sqlite3_value** argv) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        if (!t) return sqlite3_result_null(ctx);
        const QByteArray u = QString::fromUtf8(t, sqlite3_value_bytes(argv[0])).toUpper().toUtf8();
        sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    static void registerUpper(sqlite3* h) {
        sqlite3_create_function_v2(h, "ucase", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &upper, nullptr, nullptr,
                                   nullptr);
    }
    QStringList run(const QString& dukuh) {
        b.bindText(1, dukuh.toUpper());
        QStringList out;
        while (b.next()) out << bench::columnText(b.st(), 0);
        b.reset();
        return out;
    }
    Connection c;
    Statement b;
};


// The bare parent look-up: by number, the rows whose number has the value (through the index of
// the value), the value compared as the register compares it; by NIK, the rows of the NIK.
// Every field of the rows read; their register numbers (their family cards and names kept in
// cards and names, for the look-ups that show them).
struct BareParent {
    explicit BareParent(const QString& path)
        : byValue(path, ("SELECT * FROM PENDUDUK WHERE " + registerpeers::column(Penduduk::NoInduk) + " IS NOT NULL AND " + registerpeers::column(Penduduk::NoInduk) +
                         " <> '' AND " + registerindexes::noIndukValue(QString::fromStdString(registerpeers::column(Penduduk::NoInduk))).toStdString() +
                         " = ?1 ORDER BY rowid").c_str()),
          byNik(path, ("SELECT * FROM PENDUDUK WHERE " + registerpeers::column(Penduduk::KTP) + " = ?1 COLLATE NOCASE AND " + registerpeers::column(Penduduk::KTP) +
                       " = ?1 ORDER BY rowid").c_str()) {}
    QStringList run(bool byInduk, const QString& text) {
        QStringList found;
        cards.clear();
        names.clear();
        const auto keep = [&](Statement& s) {
            bytes += s.textBytes(0, Penduduk::FieldCount - 1);
            found << bench::columnText(s.st(), Penduduk::NoInduk);
            cards << bench::columnText(s.st(), Penduduk::NoKK);
            names << bench::columnText(s.st(), Penduduk::Nama);
        };
        if (byInduk) {
            const long long wanted = numbering::leadingValue(text);
            sqlite3_bind_int64(byValue.st(), 1, wanted);
            while (byValue.next())
                if (numbering::leadingValue(bench::columnText(byValue.st(), Penduduk::NoInduk)) == wanted) keep(byValue);
            byValue.reset();
        } else {
            byNik.bindText(1, text);
            while (byNik.next()) keep(byNik);
            byNik.reset();
        }
        return found;
    }
    Statement byValue, byNik;
    QStringList cards, names;
    long long bytes = 0;
};


}  // namespace bench
