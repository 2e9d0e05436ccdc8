/*
 * Builds the three table layouts of desa.msg, each on the first call to its function, and returns
 * a reference to that one stored copy. Readers address columns by the positions in the header's
 * enums, so the order of each list must match its enum; the column names do not always agree with
 * the enum names.
 */
#include "common/LayoutsDesaMsg.h"

#include "common/LayoutsBuild.h"

namespace layouts {

using namespace build;

// Password fields hold verifiers ("$pbkdf2-sha256$..." of about 100 characters): 255 leaves
// room for a larger salt or cost.
const db::TableLayout& desaSystem() {
    static const db::TableLayout l = table(DesaSystem::Table, {
        text("kasir yang bertugas", 100),
        text("Pengguna", 100),
        text("Kata Kunci", 255),
        text("unicode", 255),
        text("kuncisystem", 20),
        text("Cadangan5", 50),
        integer("tambahan1"),
        text("Cadangan7", 50),
        text("Cadangan8", 50),
        text("Cadangan9", 50),
        text("Cadangan10", 50),
        text("Operator", 100),
        text("Peran", 20),
    });
    return l;
}

const db::TableLayout& desaKey() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> f = {
            text("System", 255),
            text("User", 255),
            text("Cadangan2", 50),
            text("Ka1", 255),
            text("Pajak", 255),
        };
        // The five columns above take 0-4; these eight spares, Cadangan5 to Cadangan12, bring
        // "Hiburan Tampil" to 13, as DesaKey::HiburanTampil requires.
        spare(f, 5, 12);
        f.push_back(integer("Hiburan Tampil"));
        f.push_back(text("Hiburan Letak", 10));
        f.push_back(integer("Aplikasi Tampil"));
        f.push_back(text("Aplikasi Letak", 10));
        f.push_back(integer("Backup"));
        return table(DesaKey::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& desaMaster() {
    static const db::TableLayout l = table(DesaMaster::Table, {
        text("Kode", 20),
        text("Sandi", 255),
        text("Keterangan", 255),
    });
    return l;
}

}  // namespace layouts
