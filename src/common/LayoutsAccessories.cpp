/*
 * Defines the tables for wuku names, fortunes and resident notes, each built once on first use and
 * then shared by reference. Columns must stay in the order of the position constants in the
 * header.
 */
#include "common/LayoutsAccessories.h"

#include "common/LayoutsBuild.h"

namespace layouts {

using namespace build;

const db::TableLayout& wukon() {
    static const db::TableLayout l = table(Wukon::Table, {
        text("Kode", 10),
        integer("Nomor"),
        text("Wuku", 50),
    });
    return l;
}

const db::TableLayout& ramalan() {
    static const db::TableLayout l = table(Ramalan::Table, {
        text("Kode", 10),
        text("Hari", 50),
        memo("Ramalan"),
    });
    return l;
}

const db::TableLayout& ramalanBintang() {
    static const db::TableLayout l = table(RamalanBintang::Table, {
        text("Kode", 10),
        text("Bintang", 50),
        memo("Ramalan"),
    });
    return l;
}

// Kode is 100 wide here but 10 in the tables above, so a value that fits here may not fit there.
const db::TableLayout& ramalanShow() {
    static const db::TableLayout l = table(RamalanShow::Table, {
        text("Kode", 100),
        memo("Ramalan"),
    });
    return l;
}

// Of the 255 characters in Kunci the date and time stamp takes 14, which leaves 241 for the two
// numbers behind it.
const db::TableLayout& catatan() {
    static const db::TableLayout l = table(Catatan::Table, {
        text("Kunci", 255),
        text("KTP", 50),
        date("tanggal"),
        text("Jam", 20),
        integer("Kreteria"),
        memo("Catatan"),
        date("Tanggal Simpan"),
        text("Jam Simpan", 20),
    });
    return l;
}

}  // namespace layouts
