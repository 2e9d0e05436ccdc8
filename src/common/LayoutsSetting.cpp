/*
 * Builds the column layouts of four settings tables, each made once on first use and handed out as
 * a reference that stays valid until the program ends. Position is the contract: the enums in the
 * header number the columns, so the order of the entries here has to agree with them, and a column
 * put in the middle would shift the readers of the later ones. The two tables of entry defaults
 * share one builder, since they differ only in name and list of boxes.
 */
#include "common/LayoutsSetting.h"

#include "common/LayoutsBuild.h"

namespace layouts {

using namespace build;

// Fields that no reader addresses by number hold the four fields edited by name (IKET2,
// IKET3, kode2, tambahan 3) or are spare; the row reaches field 73, which the arrival
// certificate prints.
const db::TableLayout& setingan() {
    static const db::TableLayout l = [] {
        // The entries fill positions 0 to 47 without a gap, so the push_back after the list lands
        // on 48 (SandiLembar). An entry added or dropped here moves that field and the ones behind
        // it.
        std::vector<db::FieldDef> f = {
            text("Kode", 20),                 // 0
            text("Desa", 60),
            text("Kecamatan", 60),
            text("Kabupaten", 60),
            text("Propinsi", 60),
            text("Kepala Desa", 100),         // 5
            text("Sekdes", 100),
            text("Kabag Keuangan", 100),
            text("Kabag Kependudukan", 100),
            text("Kabag Kesejahteraan", 100),
            text("Kabag Pembangunan", 100),   // 10
            text("Scurity", 50),
            text("Kode1", 50),
            text("Cadangan13", 50),
            integer("Folder Photo Pilihan"),
            integer("Panjang NIK"),           // 15
            integer("Digit Induk"),
            text("Tanda Cek", 2),
            text("KodePos", 10),
            text("Folder Photo", 255),
            integer("Existensi Photo"),       // 20
            integer("File Otomatis"),
            integer("Warga Awal"),
            integer("Existensi TTD"),
            text("Awalan KK", 30),
            text("Awalan NIK", 30),           // 25
            integer("Posisi Kepala Keluarga"),
            integer("Kolom Cari"),
            text("Desa Kop 4", 255),
            text("Alamat Desa", 255),
            text("Cadangan30", 50),           // 30
            text("Tambahan Kosong1", 100),
            text("Tamabhan kosong2", 10),
            text("kode2", 10),
            date("tambahan 3"),
            text("NIPKEPALA DESA", 30),       // 35
            text("NIPCARIK", 30),
            text("NIPKEUANGAN", 30),
            text("NIPPEMERINTAHAN", 30),
            text("NIPKERA", 30),
            text("NIPPEMBANGUNAN", 30),       // 40
            text("NIP UMUM", 30),
            integer("Tampil Catatan"),
            date("IKET2"),
            text("IKET5", 50),
            integer("RT RW di Blanko"),       // 45
            text("IKET3", 100),
            text("IKET6", 10),
        };
        f.push_back(text("Sandi Lembar", 10));  // 48
        // Both bounds are included: 49 to 72 adds 24 fields, and IKET7 then lands on 73, the last
        // position under FieldCount 74. Position 49 is in use although it comes from this run
        // (Setingan::TPS).
        spare(f, 49, 72);
        f.push_back(text("IKET7", 255));      // 73
        return table(Setingan::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& pencarian() {
    static const db::TableLayout l = table(Pencarian::Table, {text("Nama", 50), integer("Kolom")});
    return l;
}

namespace {
// A one-row defaults table: field 0 unused, then one position per box (text: empty or a number).
db::TableLayout defaultsTable(const char* name, const std::vector<const char*>& boxes) {
    // With Kode at position 0, the n-th box of the list sits at position n: Agama, the first, is
    // field 1. Text columns let a box be empty, which differs from "0", the first entry of its
    // list.
    std::vector<db::FieldDef> f = {text("Kode", 10)};
    for (const char* box : boxes) f.push_back(text(box, 10));
    return table(name, std::move(f));
}
}  // namespace

const db::TableLayout& setPenduduk() {
    static const db::TableLayout l = defaultsTable(
        SetPenduduk::Table,
        {"Agama", "Suku", "Tempat Lahir", "Warganegara", "Dukuh", "Status", "Pendidikan",
         "Jenis Kelamin", "Pekerjaan", "Gol Darah", "Posisi", "Tempat Tinggal", "Alasan Pindah",
         "Alasan Datang", "Tempat Meninggal", "Sebab Meninggal", "Penentu Kematian",
         "Cara Penguburan"});
    return l;
}

const db::TableLayout& setKelahiran() {
    // Cadangan12 keeps the place that Tempat Tinggal has in setPenduduk. Without it Kelahiran
    // would slip from 13 to 12 and the three boxes after it would move too.
    static const db::TableLayout l = defaultsTable(
        SetKelahiran::Table,
        {"Agama", "Suku", "Tempat Lahir", "Warganegara", "Dukuh", "Status", "Pendidikan",
         "Jenis Kelamin", "Pekerjaan", "Gol Darah", "Posisi", "Cadangan12", "Kelahiran",
         "Anak Ke", "Tempat Bersalin", "Penolong"});
    return l;
}

}  // namespace layouts
