#pragma once
// A resident row for a test, in the PENDUDUK positions (also "Data yang dihapus" and the
// scratch tables that share them):
//
//   ResidentRow("000012").set(Penduduk::Nama, "BUDI").set("Dukuh", "KRAJAN").insertInto(*pdd);
//
// It starts as the layout's empty resident: every field null (what the layout holds for a value
// not given) except the register number, which is also copied into "Kode Rekam" as the forms do.
// Fields are set by position or by their name in the layout (letter case ignored); a name the
// layout does not have fails the test at once. Values are checked against the layout's types and
// widths when the row is written, as every write is.

#include <QString>
#include <QVariant>

#include <vector>

namespace db { class Database; }

class ResidentRow {
public:
    explicit ResidentRow(const QString& noInduk = QStringLiteral("000001"));

    ResidentRow& set(int field, const QVariant& value);
    ResidentRow& set(const QString& field, const QVariant& value);
    // The register number in both of its places.
    ResidentRow& induk(const QString& noInduk);

    const std::vector<QVariant>& values() const { return values_; }
    operator const std::vector<QVariant>&() const { return values_; }
    // The row sized to the table's fields (a wider table gets nulls after the resident's).
    std::vector<QVariant> valuesFor(db::Database& d, const QString& table) const;
    // Appends it to a table of the file (PENDUDUK unless named); the new rowid.
    long long insertInto(db::Database& d, const QString& table = {}) const;

private:
    std::vector<QVariant> values_;
};
