/*
 * Builds the layouts of the resident table and of the table of deleted residents from one shared
 * field list, so the two can't drift apart. Each accessor builds its layout on the first call,
 * keeps it in a function-local static and returns the same object by reference from then on. The
 * static lives until the program ends, so callers may hold the reference, and C++ makes its first
 * construction safe when threads race for it.
 */
#include "common/Layouts.h"

#include "platform/db/Database.h"

namespace layouts {
namespace {

using db::FieldType;

// Only text carries a width; the helpers below pass 0 for their types.
db::FieldDef text(const char* name, int width) { return {QString::fromUtf8(name), FieldType::Text, width}; }
db::FieldDef memo(const char* name) { return {QString::fromUtf8(name), FieldType::Memo, 0}; }
db::FieldDef integer(const char* name) { return {QString::fromUtf8(name), FieldType::Integer, 0}; }
db::FieldDef date(const char* name) { return {QString::fromUtf8(name), FieldType::Date, 0}; }
db::FieldDef dateTime(const char* name) { return {QString::fromUtf8(name), FieldType::DateTime, 0}; }

// The 58 resident fields; widths are generous so that no real value is refused, with the
// remark kept to its 50 characters.
std::vector<db::FieldDef> pendudukFields() {
    // The order is part of the contract: code addresses these fields by zero-based position, so
    // "No.Induk" is 1, "Nama" 5 and "Tanggal Lahir" 9. A field inserted in the middle shifts every
    // later one, and the named positions must then change with it.
    return {
        text("Kode Rekam", 50),
        text("No.Induk", 30),
        text("KTP", 30),
        text("No.KK", 30),
        text("Urut KK", 10),
        text("Nama", 100),
        text("Gelar Depan", 30),
        text("Gelar Belakang", 30),
        text("Tempat Lahir", 60),
        date("Tanggal Lahir"),
        text("Jenis Kelamin", 10),
        text("Gol.Darah", 10),
        text("No. Akte Kelahiran", 50),
        text("Agama", 30),
        text("Status", 30),
        text("No.Status", 80),
        text("Alamat", 100),
        text("RT", 10),
        text("RW", 10),
        text("Dukuh", 60),
        text("Desa", 60),
        text("Kecamatan", 60),
        text("Kabupaten", 60),
        text("Propinsi", 60),
        text("Kode POS", 10),
        text("Pendidikan", 60),
        text("Sekolah Terakhir", 100),
        text("Pekerjaan", 60),
        text("Tempat Kerja", 100),
        text("Kewargaan", 30),
        text("Suku", 30),
        text("No. SBKRI", 50),
        text("SK Ganti Nama", 50),
        text("Nama Lama", 100),
        text("No. SKPPT", 50),
        text("No.Induk Asing", 50),
        text("No.Paspor", 50),
        text("Kelainan Khusus", 60),
        text("Status Tinggal", 60),
        text("Tinggal sekarang", 100),
        text("Nama Bapak", 100),
        text("No.Induk Bapak", 30),
        text("No.KTP Bapak", 30),
        text("Alamat Bapak", 100),
        text("Nama Ibu", 100),
        text("NIK Ibu", 30),
        text("No.Induk Ibu", 30),
        text("Alamat Ibu", 100),
        integer("Posisi dalam KK"),
        text("Folder Photo dan TTD", 255),
        text("File Photo", 100),
        date("Tgl Masuk Ds"),
        dateTime("Jam Masuk"),
        text("Pencatat", 50),
        text("File TTD", 100),
        text("Keterangan", 50),
        text("Tanda Cek", 20),
        text("Anak yang ke", 10),
    };
}

db::TableLayout make(const char* name, std::vector<db::FieldDef> fields) {
    return {QString::fromUtf8(name), std::move(fields)};
}

}  // namespace

const db::TableLayout& penduduk() {
    static const db::TableLayout l = make(Penduduk::Table, pendudukFields());
    return l;
}

// Uses the same field list, so a position valid for a resident row means the same field here.
const db::TableLayout& dataYangDihapus() {
    static const db::TableLayout l = make("Data yang dihapus", pendudukFields());
    return l;
}

}  // namespace layouts
