#include "common/Officials.h"

#include "common/LayoutsSmall.h"
#include "platform/db/Database.h"

namespace officials {

const std::vector<std::pair<int, const char*>>& deliveredPositions() {
    static const std::vector<std::pair<int, const char*>> p = {
        {1, "Kepala Desa"},       {2, "Kepala Dusun"},     {3, "Sekretaris Desa"},
        {4, "Kaur Pemerintahan"}, {5, "Kaur Keuangan"},    {6, "Kaur Kesra"},
        {7, "Kaur Pembangunan"},  {8, "Kaur Umum"},        {9, "Staf"},
        {10, "BPD"},              {11, "LPMD"},            {Jabatan::KetuaRW, "RW"},
        {Jabatan::KetuaRT, "RT"},
    };
    return p;
}

void upgrade(db::Database& d) {
    const QString officials = QString::fromUtf8(Perangkat::Table);
    const QString positions = QString::fromUtf8(Jabatan::Table);
    const bool fieldsMissing = d.fieldCount(officials) < Perangkat::FieldCount;
    const bool tableMissing = !d.hasTable(positions);
    if (!fieldsMissing && !tableMissing) return;
    db::Transaction tx(d);
    if (fieldsMissing) d.addMissingFields(layouts::perangkat());
    if (tableMissing) {
        d.createTable(layouts::jabatan());
        for (const auto& [code, name] : deliveredPositions())
            d.insert(positions, {QString::number(code), QString::fromUtf8(name)});
    }
    tx.commit();
}

}  // namespace officials
