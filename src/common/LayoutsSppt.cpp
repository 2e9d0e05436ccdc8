/*
 * Lays out the tables of the tax register and the one-row receipt table. The register and the
 * current batch come from one shared field list, so a position means the same in both except at
 * 35. Names given as constants are shared with the code that reads the receipt header by name.
 * Each layout is built once, on first use.
 */
#include "common/LayoutsSppt.h"

#include "common/LayoutsBuild.h"

namespace layouts {

using namespace build;

namespace {

// Returns the 38 fields of Master and Show; field35 names the single column in which they differ.
std::vector<db::FieldDef> masterFields(const char* field35) {
    std::vector<db::FieldDef> f = {
        text("No_SPPT", 30), text("Nama", 100), text("AlamatWP", 255), text("DukuhWP", 100),
        text("RTWP", 10), text("RWWP", 10), text("WilayahWP", 255), text("NPWP", 50),
        text("Persil", 50), text("DukuhObyek", 100), text("RTObyek", 10), text("RWObyek", 10),
        text("WilayahObyek", 255),
    };
    for (int k = 1; k <= 4; ++k) {
        const QString n = QString::number(k);
        f.push_back({QStringLiteral("Obyek") + n, db::FieldType::Text, 50});
        f.push_back({QStringLiteral("Luas") + n, db::FieldType::Text, 30});
        f.push_back({QStringLiteral("Kelas") + n, db::FieldType::Text, 30});
        f.push_back({QStringLiteral("NJOPMeter") + n, db::FieldType::Text, 30});
    }
    for (const char* n : {"NJOPTKP", "NJOPPBB", "NJKP", "PajakTerhutang"}) f.push_back(text(n, 30));
    // The only number column of this list, at position 33; the tax figures before it are text.
    f.push_back(integer("Tarif Pajak"));
    f.push_back(text("JatuhTempo", 30));
    f.push_back(text(field35, 100));
    f.push_back(text("Tgl terakir Bayar", 30));
    f.push_back(text("Kelompok", 100));
    return f;
}

}  // namespace

const db::TableLayout& spptMaster() {
    static const db::TableLayout l = table(SpptMaster::Table, masterFields("TempatBayar"));
    return l;
}

const db::TableLayout& spptShow() {
    static const db::TableLayout l = table(SpptShow::Table, masterFields("Penyetor"));
    return l;
}

const db::TableLayout& spptBayar() {
    // JamBayar is exactly as wide as "hh:mm:ss". The two spare columns keep UangBayar at 9.
    static const db::TableLayout l = table(SpptBayar::Table, {
        text("NOP", 30), text("TglBayar", 30), text("JamBayar", 8), integer("BesarBayar"),
        text("Penyetor", 100), text("PetugasBayar", 100), text("NamaKelompok", 100),
        text("Cadangan7", 50), text("Cadangan8", 50), integer("UangBayar"),
    });
    return l;
}

const db::TableLayout& spptKelompok() {
    // Nama Kelompok has the same width, 100, as the group columns in Master and Bayar that hold
    // it, so a name that fits here fits there.
    static const db::TableLayout l = table(SpptKelompok::Table, {
        integer("Kode"), text("Nama Kelompok", 100), text("Pengelola Kelompok", 100),
        text("Ket", 255),
    });
    return l;
}

const db::TableLayout& spptSeting() {
    static const db::TableLayout l = table(SpptSeting::Table, {
        text("KodeWilayah", 30), text("Cadangan1", 50), text("Cadangan2", 50),
        integer("JumlahJalan"),
    });
    return l;
}

const db::TableLayout& spptTampilBayar() {
    static const db::TableLayout l = table(SpptTampilBayar::Table, {text("Nama", 100)});
    return l;
}

const db::TableLayout& kwitansiKasir() {
    static const db::TableLayout l = [] {
        // Terbilang and Keperluan are memo fields, as an amount in words or a list of paid items
        // can outgrow a text column.
        std::vector<db::FieldDef> f = {
            text(KwitansiKasir::KabupatenName, 100), text(KwitansiKasir::KecamatanName, 100),
            text(KwitansiKasir::DesaName, 100), text(KwitansiKasir::AlamatInstansiName, 255),
            text("Tanggal", 50), integer("NoBukti"), text("Penyetor", 100),
            text(KwitansiKasir::PetugasName, 100), text("Jumlah", 50), memo("Terbilang"),
            memo("Keperluan"),
        };
        // Keperluan is field 10, so spares 11 to 21 put Pembayar at 22.
        spare(f, 11, 21);
        f.push_back(text("Pembayar", 100));
        return table(KwitansiKasir::Table, std::move(f));
    }();
    return l;
}

}  // namespace layouts
