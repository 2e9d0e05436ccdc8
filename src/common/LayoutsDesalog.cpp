/*
 * Describes the tables of desalog.dll. The two numbering tables take their columns from one list
 * of letter type names, the logs and their archives from two shared column lists. Each layout is
 * built on the first call and then returned by reference.
 */
#include "common/LayoutsDesalog.h"

#include "common/LayoutsBuild.h"

namespace layouts {

using namespace build;

namespace {

// Must follow the order of the JenisSurat enum, since type t is read at t - 1: SKU is 12 and
// stands at index 11. A name left out would leave a null pointer at the end.
const char* const kTypeNames[JenisSurat::Count] = {
    "Kelahiran", "Kematian", "Pindah", "Pendatang", "Surat Keterangan", "Keterangan kelahiran",
    "Keterangan bepergian", "Pergi kawin", "Penduduk", "JPS", "Tidak Mampu", "SKU",
    "Keterangan kematian", "Keringanan Sekolah", "Wali", "Wali hakim", "Duplikat nikah", "SKCK",
    "Imunisasi", "Ijin Keramaian", "Laporan kehilangan", "Lain1", "lain2",
};

// Shared by log, showlog, Data and "Arsip log": a column changed here changes in all four.
std::vector<db::FieldDef> logFields() {
    return {
        date("Tanggal"),
        text("Nomor", 100),
        text("Uraian", 255),
        text("Kelompok", 20),
        dateTime("jam"),
    };
}

std::vector<db::FieldDef> programFields() {
    // The second column is named "Nomor" but holds the time, LogProgram::Jam.
    return {
        date("Tanggal"),
        dateTime("Nomor"),
        text("Uraian", 255),
    };
}

}  // namespace

const char* jenisSuratName(int type) {
    return type >= 1 && type <= JenisSurat::Count ? kTypeNames[type - 1] : "";
}

const db::TableLayout& nomorSurat() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> f = {integer("Tahun")};
        for (int t = 1; t <= JenisSurat::Count; ++t) f.push_back(integer(kTypeNames[t - 1]));
        return table(NomorSurat::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& setingSurat() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> f = {text("Cadangan0", 50)};
        for (int t = 1; t <= JenisSurat::Count; ++t) f.push_back(integer(kTypeNames[t - 1]));
        // Spares at 24-30 make the index codes begin at 31: SKU has its counter choice at 12 and
        // "k_SKU" at 42. The last code lands on 53, which gives 54 fields.
        spare(f, 24, 30);
        for (int t = 1; t <= JenisSurat::Count; ++t)
            f.push_back({QStringLiteral("k_") + QString::fromUtf8(kTypeNames[t - 1]),
                         db::FieldType::Text, 50});
        return table(SetingSurat::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& logSurat() {
    static const db::TableLayout l = table(LogSurat::Table, logFields());
    return l;
}

const db::TableLayout& showLog() {
    static const db::TableLayout l = table(LogSurat::ShowTable, logFields());
    return l;
}

const db::TableLayout& logData() {
    static const db::TableLayout l = table(LogData::Table, logFields());
    return l;
}

const db::TableLayout& logProgram() {
    static const db::TableLayout l = table(LogProgram::Table, programFields());
    return l;
}

const db::TableLayout& arsipLogSurat() {
    static const db::TableLayout l = table(ArsipLog::SuratTable, logFields());
    return l;
}

const db::TableLayout& arsipLogProgram() {
    static const db::TableLayout l = table(ArsipLog::ProgramTable, programFields());
    return l;
}

}  // namespace layouts
