/*
 * Lays out the tables of the monthly population reports: one with a person's columns plus event
 * flags, the others a leading text column followed by numbered counters. Because that text column
 * takes position 0, counter Nn stands at position n.
 */
#include "common/LayoutsMonthly.h"

#include "common/LayoutsBuild.h"
#include "common/LayoutsPenduduk.h"

#include <cstring>

namespace layouts {

using namespace build;

namespace {
// Both ends are included: counters(1, 30) gives N1 to N30.
std::vector<db::FieldDef> counters(int from, int to) {
    std::vector<db::FieldDef> f;
    for (int i = from; i <= to; ++i)
        f.push_back({QStringLiteral("N%1").arg(i), db::FieldType::Integer, 0});
    return f;
}
}  // namespace

const db::TableLayout& mutasiEvent() {
    static const db::TableLayout l = [] {
        // The person as PENDUDUK keeps it; texts wide enough for what any register holds at
        // that place (a birth row keeps its kind of birth at 6 and its place of delivery at 32).
        std::vector<db::FieldDef> f = penduduk().fields;
        f.resize(Penduduk::Keterangan);   // 0-54
        // Runs before the columns below are added, so "Kejadian" and "Cadangan" keep their own
        // widths; columns that are not Text are left alone.
        for (db::FieldDef& d : f)
            if (d.type == db::FieldType::Text) d.width = 255;
        f[MutasiEvent::Kunci] = text("Kunci", 255);
        f.push_back(text("Kejadian", 1));
        f.push_back(text("Cadangan", 50));
        const char* flags[] = {"Lahir L", "Mati L", "Datang L", "Pindah L",
                               "Lahir P", "Mati P", "Datang P", "Pindah P"};
        // These follow "Kejadian" at 55 and "Cadangan" at 56, so they take 57-64, and each P
        // column stands four after its L column.
        for (const char* n : flags) f.push_back(integer(n));
        return table(MutasiEvent::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& mutasiTally(const char* name) {
    static const db::TableLayout pekerjaan = [] {
        std::vector<db::FieldDef> f{text("Nama", 255)};
        for (auto& c : counters(1, 57)) f.push_back(c);
        return table(MutasiTally::Pekerjaan, std::move(f));
    }();
    static const db::TableLayout agama = [] {
        // Same columns under another table name; pekerjaan must be initialised first, as the order
        // of the two statics ensures.
        db::TableLayout l = pekerjaan;
        l.name = QString::fromUtf8(MutasiTally::Agama);
        return l;
    }();
    // The match is exact and case-sensitive, and any name other than MutasiTally::Agama gets the
    // pekerjaan layout instead of an error.
    return std::strcmp(name, MutasiTally::Agama) == 0 ? agama : pekerjaan;
}

const db::TableLayout& mutasiLain() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> f{text("Kode", 10)};
        for (auto& c : counters(1, 30)) f.push_back(c);
        return table(MutasiLain::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& lapmutasi() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> f{text("Bulan", 10)};
        for (auto& c : counters(1, 56)) f.push_back(c);
        return table(Lapmutasi::Table, std::move(f));
    }();
    return l;
}

}  // namespace layouts
