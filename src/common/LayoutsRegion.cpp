/*
 * Builds the two region layouts once each, on first use; list order must match the enums in the
 * header.
 */
#include "common/LayoutsRegion.h"

#include "common/LayoutsBuild.h"

namespace layouts {

using namespace build;

const db::TableLayout& propinsi() {
    static const db::TableLayout l =
        table(wilayah::Propinsi::Table, {text("Pro_ID", 10), text("Pro_Nama", 100)});
    return l;
}

const db::TableLayout& kodeWilayah() {
    // Four names come first, then their codes in the same order, so a level's code stands four
    // positions after its name.
    static const db::TableLayout l = table(
        wilayah::KodeWilayah::Table,
        {text("Propinsi", 100), text("Kabupaten", 100), text("Kecamatan", 100),
         text("Desa", 100), text("Kode Propinsi", 10), text("Kode Kabupaten", 10),
         text("Kode Kecamatan", 10), text("Kode Desa", 10)});
    return l;
}

}  // namespace layouts
