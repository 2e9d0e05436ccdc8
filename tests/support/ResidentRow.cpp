/*
 * Collects a resident's values in memory through chained setters, then sizes a copy to the target
 * table for the insert, so inserting leaves the row itself unchanged.
 */
#include "support/ResidentRow.h"

#include "common/Layouts.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <stdexcept>

ResidentRow::ResidentRow(const QString& noInduk) : values_(Penduduk::FieldCount) {
    induk(noInduk);
}

ResidentRow& ResidentRow::set(int field, const QVariant& value) {
    // Checked before the cast below, which would turn a negative position into a huge index.
    if (field < 0 || field >= int(values_.size()))
        throw std::out_of_range("ResidentRow: no field " + std::to_string(field));
    values_[size_t(field)] = value;
    return *this;
}

ResidentRow& ResidentRow::set(const QString& field, const QVariant& value) {
    const int pos = layouts::penduduk().indexOf(field);
    if (pos < 0) {
        // ADD_FAILURE only records the failure; the throw is what stops the chain.
        ADD_FAILURE() << "ResidentRow: the resident layout has no field \"" << field.toStdString() << '"';
        throw std::invalid_argument("ResidentRow: unknown field " + field.toStdString());
    }
    return set(pos, value);
}

ResidentRow& ResidentRow::induk(const QString& noInduk) {
    values_[Penduduk::KodeRekam] = noInduk;
    values_[Penduduk::NoInduk] = noInduk;
    return *this;
}

std::vector<QVariant> ResidentRow::valuesFor(db::Database& d, const QString& table) const {
    std::vector<QVariant> row = values_;
    // A table with fewer fields than the row drops the trailing values.
    row.resize(size_t(d.fieldCount(table)));
    return row;
}

long long ResidentRow::insertInto(db::Database& d, const QString& table) const {
    // Resolved first, because valuesFor looks up the field count by this name.
    const QString t = table.isEmpty() ? QString::fromLatin1(Penduduk::Table) : table;
    return d.insert(t, valuesFor(d, t));
}
