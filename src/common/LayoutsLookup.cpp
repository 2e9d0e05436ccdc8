/*
 * Builds the layouts of the setting.mdb lookup lists once and serves them as a whole or by name.
 * make() assembles them, using numbered() for lists of number, value and flag, and all() keeps the
 * result in a static vector that is not changed afterwards. lookupLists() and lookupList() give
 * out pointers and references into that vector, so adding to it later would invalidate them.
 */
#include "common/LayoutsLookup.h"

#include "common/LayoutsBuild.h"

#include <stdexcept>

namespace layouts {

using namespace build;

namespace {

// Appends at the current end, so the caller must first fill the positions before the counters:
// Agama has two columns and gets them at 2-4, Sekolah has five with its spares and gets them at
// 5-7.
void counters(std::vector<db::FieldDef>& f) {
    f.push_back(integer("Laki-laki"));
    f.push_back(integer("Perempuan"));
    f.push_back(integer("Jumlah"));
}

// number, value, flag [, spare 3-4, counters 5-7]
db::TableLayout numbered(const char* table, db::FieldDef nomor, const char* value, int width,
                         const char* flag, bool withCounters) {
    std::vector<db::FieldDef> f = {nomor, text(value, width), boolean(flag)};
    // Three columns and two spares put the counters at 5-7, where lookup::Baris has them, eight
    // fields in all. Without counters the list ends after the flag, with three fields.
    if (withCounters) {
        spare(f, 3, 4);
        counters(f);
    }
    // The parameter named table hides the helper of the same name, so the call must be qualified.
    return build::table(table, std::move(f));
}

// The order of the push_back calls is the order lookupLists() returns, and so the order in which
// the tables are created.
std::vector<db::TableLayout> make() {
    std::vector<db::TableLayout> l;
    l.push_back(table(lookup::Agama::Table, [] {
        std::vector<db::FieldDef> f = {text("AGAMA", 50), text("Keterangan", 50)};
        counters(f);
        return f;
    }()));
    l.push_back(table(lookup::Dukuh::Table,
                      {text("Kunci", 255), text("Dukuh", 100), text("Desa", 100)}));
    l.push_back(table(lookup::Pekerjaan::Table, [] {
        std::vector<db::FieldDef> f = {text("Jenis Pekerjaan", 100), boolean("keaktifan")};
        // With no number column the rest sits one lower than in the shared shape: flag at 1,
        // spares at 2-3, counters at 4-6.
        spare(f, 2, 3);
        counters(f);
        return f;
    }()));
    l.push_back(table(lookup::Sekolah::Table, [] {
        // "Selected" is an integer, not a flag, which is why numbered() cannot build this list
        // although the positions are the same.
        std::vector<db::FieldDef> f = {integer("Nomor"), text("TingkatSekolah", 100),
                                       integer("Selected")};
        spare(f, 3, 4);
        counters(f);
        return f;
    }()));
    l.push_back(numbered(lookup::Status::Table, text("Nomor", 10), "Status", 50, "keaktifan", true));
    l.push_back(numbered(lookup::Suku::Table, text("Nomor", 10), "Suku", 50, "keaktifan", false));
    l.push_back(numbered(lookup::Warganegara::Table, integer("Nomor"), "Status", 50, "keaktifan",
                         false));
    l.push_back(numbered(lookup::GolonganDarah::Table, integer("Nomor"), "Status", 20, "keaktifan",
                         true));
    l.push_back(table(lookup::JenisKelamin::Table, [] {
        std::vector<db::FieldDef> f = {integer("Nomor"), text("Kelamin", 20), text("Kode", 1),
                                       boolean("aktive")};
        // "Kode" takes a position of its own and moves the flag to 3, so one spare is enough to
        // bring the counters to 5-7.
        spare(f, 4, 4);
        counters(f);
        return f;
    }()));
    l.push_back(numbered(lookup::GelarDepan::Table, text("Nomor", 10), "Gelar", 30, "keaktifan", true));
    l.push_back(numbered(lookup::GelarBelakang::Table, text("Nomor", 10), "Gelar", 30, "keaktifan",
                         true));
    l.push_back(numbered(lookup::PosisiDalamKeluarga::Table, integer("Nomor"),
                         "Posisi dalam keluarga", 50, "Aktiv", true));
    l.push_back(numbered(lookup::Keberadaan::Table, text("Nomor", 10), "Keberadaan", 50, "Aktiv",
                         false));
    l.push_back(numbered(lookup::LahirPenolong::Table, text("Nomor", 10), "Penolong", 50, "Aktive",
                         false));
    l.push_back(numbered(lookup::LahirTempat::Table, text("Nomor", 10), "Tempat lahir", 50,
                         "aktive", false));
    l.push_back(table(lookup::Lahiran::Table, {text("Nomor", 10), text("Tempat lahir", 50),
                                               boolean("aktive"), text("Kode", 10)}));
    l.push_back(numbered(lookup::MeninggalAlasan::Table, text("Nomor", 10), "Seting", 100,
                         "keaktifan", false));
    l.push_back(numbered(lookup::MeninggalPenentu::Table, text("Nomor", 10), "Seting", 100,
                         "keaktifan", false));
    l.push_back(numbered(lookup::MeninggalTempat::Table, text("Nomor", 10), "Tempat meninggal", 100,
                         "keaktifan", false));
    l.push_back(numbered(lookup::Penguburan::Table, text("Nomor", 10), "Seting", 100, "keaktifan",
                         false));
    l.push_back(numbered(lookup::PindahAlasan::Table, text("Nomor", 10), "Status", 100, "keaktifan",
                         false));
    l.push_back(table(lookup::ExistensiFile::Table, {text("Existesi File", 10)}));
    l.push_back(table(lookup::Kelainan::Table, [] {
        std::vector<db::FieldDef> f = {text("Nomor", 10), text("Nama", 100)};
        counters(f);
        return f;
    }()));
    // Regions: the keys of corrected rows are not cut, so they get room beyond 50 characters.
    l.push_back(table(lookup::Desa::Table,
                      {text("Kunci", 255), text("Desa", 100), text("Kecamatan", 200)}));
    // The key joins a regency and a district name of up to 100 characters each, hence 200.
    l.push_back(table(lookup::Kecamatan::Table,
                      {text("Kunci", 200), text("Kecamatan", 100), text("Kabupaten", 100)}));
    l.push_back(table(lookup::Kabupaten::Table,
                      {text("Kab_ID", 10), text("Kab_Pro_ID", 10), text("Kab_Nama", 100),
                       text("Kab_KabKota", 50), integer("Kab_System"), integer("Kab_Terpencil")}));
    return l;
}

const std::vector<db::TableLayout>& all() {
    static const std::vector<db::TableLayout> l = make();
    return l;
}

}  // namespace

const std::vector<const db::TableLayout*>& lookupLists() {
    static const std::vector<const db::TableLayout*> p = [] {
        std::vector<const db::TableLayout*> out;
        // Must bind by reference: the address of a copied layout would dangle after each pass.
        for (const db::TableLayout& t : all()) out.push_back(&t);
        return out;
    }();
    return p;
}

const db::TableLayout& lookupList(const char* table) {
    const QString name = QString::fromUtf8(table);
    // Case is ignored, so "agama" finds "Agama".
    for (const db::TableLayout& t : all())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return t;
    // A returned reference cannot express "not found", so an unknown name throws, with the name in
    // the message.
    throw std::out_of_range(std::string("no such lookup list: ") + table);
}

}  // namespace layouts
