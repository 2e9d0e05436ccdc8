/*
 * Defines the tables of the village books, from the chart of accounts and the journal to the
 * settings and voucher types. Fields with a monthly pair or a reserved range are generated in
 * loops, and the result must land on the positions named in the header, since code reads by
 * position. Each layout is built on first use and kept in a static.
 */
#include "common/LayoutsBooks.h"

#include "common/LayoutsBuild.h"

namespace layouts {

using namespace build;

namespace {

// Amounts are scaled integers, so 1,500 rupiah is stored as 15,000,000. Takes a QString because
// the monthly names are composed at run time.
db::FieldDef money(const QString& name) { return {name, db::FieldType::Integer, 0}; }

// One definition for the four journal tables, so a line keeps its field positions whichever of
// them holds it.
db::TableLayout journalLine(const char* name) {
    return table(name, {text("KodeJurnal", 80), text("Nomor", 30), text("Uraian", 255),
                        text("Bukti", 30), integer("NoBukti"), date("Tanggal"),
                        money(QStringLiteral("Nilai")), money(QStringLiteral("Debet")),
                        money(QStringLiteral("Kredit")), text("Catatan", 255)});
}

}  // namespace

const db::TableLayout& perkiraan() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> f = {integer("KategoriLaporan"), text("Nomor", 30),
                                       text("Nama", 100), money(QStringLiteral("Saldo Awal"))};
        // Four fields precede the loop, so month 1 takes positions 4 and 5 and month 12 takes 26
        // and 27, as debitOf and creditOf compute. The number is padded to two digits, giving
        // "Debet01".
        for (int m = 1; m <= 12; ++m) {
            f.push_back(money(QStringLiteral("Debet%1").arg(m, 2, 10, QLatin1Char('0'))));
            f.push_back(money(QStringLiteral("Kredit%1").arg(m, 2, 10, QLatin1Char('0'))));
        }
        f.push_back(money(QStringLiteral("Cadangan28")));
        // These spares must fill positions 29 and 30 exactly, or Rencana would miss position 31.
        spare(f, 29, 30);
        f.push_back(money(QStringLiteral("Rencana")));
        f.push_back(money(QStringLiteral("Cadangan32")));
        return table(Perkiraan::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& transaksi() {
    static const db::TableLayout l = journalLine(Transaksi::Table);
    return l;
}

const db::TableLayout& jurnal() {
    static const db::TableLayout l = journalLine(Jurnal::Table);
    return l;
}

const db::TableLayout& tranharian() {
    static const db::TableLayout l = journalLine(Tranharian::Table);
    return l;
}

const db::TableLayout& tranbesar() {
    static const db::TableLayout l = journalLine(Tranbesar::Table);
    return l;
}

const db::TableLayout& tranperk() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> f = {integer("ID"), text("Nomor", 30), text("Nama", 100),
                                       money(QStringLiteral("Saldo Awal"))};
        // Same positions as the months of the chart of accounts, but the names are not padded:
        // "MD1", not "MD01".
        for (int m = 1; m <= 12; ++m) {
            f.push_back(money(QStringLiteral("MD%1").arg(m)));
            f.push_back(money(QStringLiteral("MK%1").arg(m)));
        }
        // With 28 fields already in place, these five take positions 28 to 32 in this order.
        for (const char* n : {"SALDO", "saldodebet", "saldokredit", "sawal", "jumlah"})
            f.push_back(money(QString::fromLatin1(n)));
        return table(Tranperk::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& setAlokasi() {
    static const db::TableLayout l =
        table(SetAlokasi::Table, {integer("ID_lap"), text("set Lap", 100), integer("kode"),
                                  boolean("Aktive")});
    return l;
}

const db::TableLayout& bukuSetting() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> f = {integer("ID"), text("DigitGlobal", 50),
                                       text("DigitBagian", 50)};
        // Positions 3 to 30 are 28 spares, which puts User at 31 and Tahun Buku at 32.
        spare(f, 3, 30);
        f.push_back(money(QStringLiteral("User")));
        f.push_back(text("Tahun Buku", 20));
        return table(BukuSetting::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& buktiPembukuan() {
    static const db::TableLayout l =
        table(BuktiPembukuan::Table, {integer("ID"), text("Jenis", 10), text("Sisi", 5),
                                      text("Keterangan", 50)});
    return l;
}

}  // namespace layouts
