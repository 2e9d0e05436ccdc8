/*
 * Describes the columns of the small tables, with long runs of numbered columns produced by loops
 * instead of being typed out. Each layout is built on the first call and kept for the life of the
 * program, so callers may hold the returned reference. The order of the fields has to match the
 * enums in the header, and where a loop puts a number into a name, that number matters as much as
 * the position.
 */
#include "common/LayoutsSmall.h"

#include "common/LayoutsBuild.h"

#include <map>
#include <string>

const std::vector<const char*>& DocGroup::tables() {
    // The order is not that of the DocSeting fields, so an index into this list is no field number
    // there: Perijinan has index 2 here but its display name is at field 10.
    static const std::vector<const char*> t = {
        "Undangan", "Kwitansi", "Perijinan", "Perdes", "Usulan", "DocLain", "Daftar Hadir",
        "File_ex", "Daftar data", "Pribadi1", "Pribadi2", "Probadi3", "Pribadi4", "Pribadi5",
        "File_load",
    };
    return t;
}

namespace layouts {

using namespace build;

const db::TableLayout& isdlmDesa() {
    // The short forms of the village and hamlet terms stand at the end (13 and 14), not beside
    // their long forms as those of the other levels do. Moving them next to Desa and Dusun would
    // shift the positions from Kecamatan on.
    static const db::TableLayout l = table(IsdlmDesa::Table, {
        text("Kepala Dusun", 50),
        text("Dusun", 50),
        text("Desa", 50),
        text("Kepala Desa", 50),
        text("Kecamatan", 50),
        text("Singkatan Kecamatan", 20),
        text("Camat", 50),
        text("Kabupaten", 50),
        text("Singkatan Kabupaten", 20),
        text("Bupati", 50),
        text("Propinsi", 50),
        text("Singkatan Propinsi", 20),
        text("Gubernur", 50),
        text("Singkatan Desa", 20),
        text("Singkatan Dusun", 20),
    });
    return l;
}

const db::TableLayout& isdes() {
    static const db::TableLayout l = table(Isdes::Table, {text("Istilah", 50)});
    return l;
}

const db::TableLayout& isdus() {
    static const db::TableLayout l = table(Isdus::Table, {text("Istilah", 50)});
    return l;
}

const db::TableLayout& desaTampil() {
    // Cadangan5 to Cadangan7 hold places 5 to 7, which keeps warnabayangan at 8.
    static const db::TableLayout l = table(DesaTampil::Table, {
        text("Jenis Huruf", 100),
        text("Ukuran huruf", 20),
        boolean("Huruf Tebal"),
        boolean("Huruf Miring"),
        integer("batas atas"),
        text("Cadangan5", 50),
        text("Cadangan6", 50),
        text("Cadangan7", 50),
        integer("warnabayangan"),
    });
    return l;
}

const db::TableLayout& docSeting() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> f = {
            text("Kode", 20),
            text("Pribadi 1", 100), text("Pribadi 2", 100), text("Pribadi 3", 100),
            text("Pribadi 4", 100), text("Pribadi 5", 100),
            text("Undangan", 100), text("Kwitansi", 100), text("Usulan", 100),
            text("Perdes", 100), text("Perijinan", 100), text("Surat Keterngan", 100),
            text("Doklain", 100), text("Daftar hadir", 100), text("Data Ecxel", 100),
            text("Data lain", 100),
        };
        // The list above ends at 15, so the spare run has to cover 16 to 30 exactly for the first
        // flag to land on TampilPertama (31).
        spare(f, 16, 30);
        // The loop counter is both position and name suffix. The flag for Pribadi 3, display name
        // at field 3, is flagOf(3) = 33 and its column is called Tampil33.
        for (int i = DocSeting::TampilPertama; i < DocSeting::FieldCount; ++i)
            f.push_back({QStringLiteral("Tampil%1").arg(i), db::FieldType::Integer, 0});
        return table(DocSeting::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& docGroup(const char* name) {
    // One layout per table name, made when the name is first asked for. A std::map does not move
    // its entries when others are added, so references returned earlier stay valid; a container
    // that relocates its elements would break them. The name must not be null, as it becomes a
    // std::string key, and it is not checked against DocGroup::tables().
    static std::map<std::string, db::TableLayout> made;
    auto it = made.find(name);
    if (it == made.end())
        it = made.emplace(name, table(name, {
            text("Jenis", 10),
            text("Uraian", 255),
            text("Cadangan", 50),
            text("Lokasi", 255),
            text("Lembar", 100),
        })).first;
    return it->second;
}

const db::TableLayout& comaplMenu() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> f;
        for (int i = 0; i <= 10; ++i)
            f.push_back({QStringLiteral("Menu%1").arg(i), db::FieldType::Text, 255});
        // Menu0 to Menu10 take 0 to 10 and the spare run 11 to 25, which puts art0 at 26, the
        // position ComaplMenu::Istilah reads.
        spare(f, 11, 25);
        // Here the suffix is not the position: art3 is field 29, and art10 at 36 closes the 37
        // fields.
        for (int i = 0; i <= 10; ++i)
            f.push_back({QStringLiteral("art%1").arg(i), db::FieldType::Text, 100});
        return table(ComaplMenu::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& telepon() {
    static const db::TableLayout l = table(Telepon::Table, {
        text("Kunci", 255),
        text("Nomor", 50),
        text("Nama", 100),
        text("Alamat", 255),
        text("Keterangan", 255),
    });
    return l;
}

const db::TableLayout& perangkat() {
    static const db::TableLayout l = table(Perangkat::Table, {
        text("Kode", 20),
        text("Nama", 100),
        text("NIP", 50),
        text("Jabatan", 100),
        text("Kode Jabatan", 10),
        text("Alamat", 255),
        text("Dukuh", 100),
    });
    // Extends a copy of l, which therefore has to be declared first. The seven fields of l end at
    // 6, the spare run covers 7 to 19, and RT and RW land on 20 and 21. Callers get this full
    // layout; l serves only as its start.
    static const db::TableLayout full = [] {
        db::TableLayout t = l;
        spare(t.fields, 7, 19);
        t.fields.push_back(text("RT", 10));
        t.fields.push_back(text("RW", 10));
        return t;
    }();
    return full;
}

const db::TableLayout& jabatan() {
    static const db::TableLayout l = table(Jabatan::Table, {text("Kode", 10), text("Nama Jabatan", 100)});
    return l;
}

// Long text in every field: the letters put names, addresses, dates in words and numbers into
// the same positions, up to 200 characters.
const db::TableLayout& officeAddressList() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> f;
        // Counting from 0 makes the name equal the position, F31 being field 31. Starting at 1
        // would leave the templates naming a neighbouring field.
        for (int i = 0; i < OfficeAddressList::FieldCount; ++i)
            f.push_back({QStringLiteral("F%1").arg(i), db::FieldType::Memo, 0});
        return table(OfficeAddressList::Table, std::move(f));
    }();
    return l;
}

}  // namespace layouts
