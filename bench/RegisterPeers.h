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
}  // namespace registerpeers

// Each RW of the hamlet once, in the order of its first resident: the hamlet's index (its name
// in capitals, then the RW) read alone.
struct BareRw {
    explicit BareRw(const QString& path)
        : b(path, ("SELECT " + registerpeers::column(Penduduk::RW) + ", min(rowid) AS awal FROM PENDUDUK WHERE upper(" + registerpeers::column(Penduduk::Dukuh) +
                   ") = ?1 AND " + registerpeers::column(Penduduk::RW) + " IS NOT NULL GROUP BY " + registerpeers::column(Penduduk::RW) + " ORDER BY awal")
                      .c_str()) {}
    QStringList run(const QString& dukuh) {
        b.bindText(1, dukuh.toUpper());
        QStringList out;
        while (b.next()) out << bench::columnText(b.st(), 0);
        b.reset();
        return out;
    }
    Statement b;
};


// The bare parent look-up: by number, the rows whose number has the value (through the index of
// the value), the value compared as the register compares it; by NIK, the rows of the NIK.
// Every field of the rows read; their register numbers.
struct BareParent {
    explicit BareParent(const QString& path)
        : byValue(path, ("SELECT * FROM PENDUDUK WHERE " + registerpeers::column(Penduduk::NoInduk) + " IS NOT NULL AND " + registerpeers::column(Penduduk::NoInduk) +
                         " <> '' AND " + registerindexes::noIndukValue(QString::fromStdString(registerpeers::column(Penduduk::NoInduk))).toStdString() +
                         " = ?1 ORDER BY rowid").c_str()),
          byNik(path, ("SELECT * FROM PENDUDUK WHERE " + registerpeers::column(Penduduk::KTP) + " = ?1 COLLATE NOCASE AND " + registerpeers::column(Penduduk::KTP) +
                       " = ?1 ORDER BY rowid").c_str()) {}
    QStringList run(bool byInduk, const QString& text) {
        QStringList found;
        if (byInduk) {
            const long long wanted = numbering::leadingValue(text);
            sqlite3_bind_int64(byValue.st(), 1, wanted);
            while (byValue.next()) {
                const QString induk = bench::columnText(byValue.st(), Penduduk::NoInduk);
                if (numbering::leadingValue(induk) != wanted) continue;
                bytes += byValue.textBytes(0, Penduduk::FieldCount - 1);
                found << induk;
            }
            byValue.reset();
        } else {
            byNik.bindText(1, text);
            while (byNik.next()) {
                bytes += byNik.textBytes(0, Penduduk::FieldCount - 1);
                found << bench::columnText(byNik.st(), Penduduk::NoInduk);
            }
            byNik.reset();
        }
        return found;
    }
    Statement byValue, byNik;
    long long bytes = 0;
};


}  // namespace bench
