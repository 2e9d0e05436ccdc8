/*
 * Builds the layouts of the resident database and of the search results, each as an ordered list
 * of fields in which the place in the list is the column position. pendudukFields gives the base
 * list; the registers and scratch tables cut it with firstOf, append their own fields and, where
 * grids bind columns by name, take names from gridFields. The lists must stay in step with the
 * enums of the header, because the code here indexes them with those constants. Each layout is
 * built once, on the first call of its accessor, and the returned reference stays valid until the
 * program ends.
 */
#include "common/LayoutsPenduduk.h"

#include "common/LayoutsBuild.h"

namespace layouts {
namespace {

using namespace build;

// The 58 resident fields. Widths are generous so that no real value is refused; the remark
// keeps its 50 characters.
std::vector<db::FieldDef> pendudukFields() {
    // The order is the contract: entry n is the field that Penduduk's enum numbers n, so "Nama" is
    // entry 5 and "Keterangan" entry 55. A field inserted in the middle would shift the later
    // positions here and in the layouts derived from this list.
    return {
        text("Kode Rekam", 130),      // the register export writes card number and name here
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
        text("Alamat", 255),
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
        text("No.Induk Asing", 60),
        text("No.Paspor", 50),
        text("Kelainan Khusus", 60),
        text("Status Tinggal", 60),
        text("Tinggal sekarang", 255),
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

// Takes the list by value, so the caller's own list is not cut. The count doubles as the position
// of the first field dropped: with Penduduk::TandaCek (56) fields 0-55 remain. A count above the
// list's size would append default-made fields instead of failing.
std::vector<db::FieldDef> firstOf(std::vector<db::FieldDef> fields, int count) {
    fields.resize(count);
    return fields;
}

// The names under which the grids of the working tables bind the resident positions.
std::vector<db::FieldDef> gridFields() {
    // Entry n names resident position n, in the same order as pendudukFields. The fixed size makes
    // an extra name a compile error, but a missing one would leave a null pointer at the end and
    // so an empty field name.
    static const char* const names[Penduduk::FieldCount] = {
        "KODE", "INDUK", "NO KTP", "NO KK", "NO URUT KK", "NAMA", "gelar depan",
        "GELAR belakang", "TEMPAT", "tgl lahir", "kelamin", "GOL DARAH", "AKTE LAHIR", "AGAMA",
        "STATUS", "NO SURAT STATUS", "ALAMAT", "RT", "RW", "DUKUH", "DESA", "KECAMATAN",
        "KABUPATEN", "PROPINSI", "KODE POS", "PENDIDIKAN", "LOKASI DIDIK", "PEKERJAAN",
        "TEMPAT KERJA", "WARGA NEGARA", "SUKU", "NO SBKRI", "SK GANTI NAMA", "NAMA LAMA",
        "NO SKPPT", "NO INDUK ASING", "NO PASPOR", "KELAINAN KHUSUS", "KEBERADAAN", "TINGGAL",
        "NAMA AYAH", "NIK AYAH", "KTP Ayah", "Alamat Ayah", "NAMA IBU", "NIK IBU", "KTP Ibu",
        "Alamat Ibu", "POSISI_DLM_KK", "Folder Photo", "File Photo", "Tgl Rekam", "jam",
        "user", "FILE TTD", "KETERANGAN", "TANDA CEK", "ANAK KE",
    };
    // Scratch tables take values of several registers at these positions: wide text fields,
    // the resident types otherwise.
    std::vector<db::FieldDef> fields = pendudukFields();
    // Date, number and time fields (9, 48, 51 and 52) keep their types; the name changes for all
    // 58, the width for the text fields alone.
    for (int i = 0; i < Penduduk::FieldCount; ++i) {
        fields[i].name = QString::fromUtf8(names[i]);
        if (fields[i].type == db::FieldType::Text) fields[i].width = 255;
    }
    return fields;
}

// The event registers keep the resident's data at 1-50 under the names their list grids bind
// ("INDUK", "NO KTP", ...), and their own fields under the names given.
void nameForGrid(std::vector<db::FieldDef>& f,
                 std::initializer_list<std::pair<int, const char*>> own) {
    // Only the names are taken from the grid list, so a register keeps its own types and widths:
    // "NAMA" stays 100 wide here, not 255. The list passed in must already reach past position 50
    // and past the highest position in own, as neither loop checks the bounds. Position 0 and
    // those from 51 on keep their names unless own lists them.
    const std::vector<db::FieldDef> grid = gridFields();
    for (int i = Penduduk::NoInduk; i <= Penduduk::FilePhoto; ++i) f[i].name = grid[i].name;
    for (const auto& [pos, name] : own) f[pos].name = QString::fromUtf8(name);
}

// Shared by the arrival register, which renames the result for its grid, and by the followers'
// scratch table, which uses it as it is. A field added here therefore reaches both tables.
std::vector<db::FieldDef> pendatangFields() {
    std::vector<db::FieldDef> f = firstOf(pendudukFields(), Penduduk::TandaCek);  // 0-55
    // The 56 fields kept above end at 55, so this one lands at Pendatang::TglSuratPindah (56) and
    // the ninth, the move level, at 64.
    f.push_back(date("Tgl Surat Pindah"));
    f.push_back(text("No.Surat Pindah", 100));
    f.push_back(text("Tinggal di Rumah", 100));
    f.push_back(text("Alamat Asal", 255));
    f.push_back(text("Alasan Datang", 100));
    f.push_back(text("KK Asal", 50));
    f.push_back(text("Cadangan", 50));
    f.push_back(text("No.Surat Datang", 100));
    f.push_back(integer("Tingkat Pindah"));
    return f;
}

}  // namespace

const db::TableLayout& penduduk() {
    static const db::TableLayout l = table(Penduduk::Table, pendudukFields());
    return l;
}

const db::TableLayout& dataYangDihapus() {
    static const db::TableLayout l = table(DataYangDihapus::Table, pendudukFields());
    return l;
}

const db::TableLayout& kelahiran() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> p = pendudukFields();
        // Births share 0-5 with the residents but use 6 and 7 for the kind of birth and the order
        // within it, where a resident has the titles. Both must be appended before the loop below,
        // so that the place of birth lands at 8 again.
        std::vector<db::FieldDef> f(p.begin(), p.begin() + 6);   // 0-5
        f.push_back(text("Jenis Lahir", 50));
        f.push_back(text("Anak ke dalam Lahir", 10));
        for (int i = Penduduk::TempatLahir; i <= Penduduk::Suku; ++i) f.push_back(p[i]);  // 8-30
        // From here on the positions are the register's own: the weight takes 31, the resident's
        // "No. SBKRI", and the position in the family card moves from 48 to 49. Field names for
        // these cannot be copied from the grid list by index and are set one by one below.
        f.push_back(text("Berat", 20));
        f.push_back(text("Tempat Bersalin", 100));
        f.push_back(text("Penolong", 100));
        f.push_back(text("Kelainan", 60));
        f.push_back(text("No.Induk Bapak", 30));
        f.push_back(text("NIK Bapak", 30));
        f.push_back(text("Nama Bapak", 100));
        f.push_back(text("Warga Bapak", 30));
        f.push_back(text("Tempat Lahir Bapak", 60));
        f.push_back(text("Tgl Lahir Bapak", 30));
        f.push_back(text("Alamat Bapak", 100));
        f.push_back(text("No.Induk Ibu", 30));
        f.push_back(text("NIK Ibu", 30));
        f.push_back(text("Nama Ibu", 100));
        f.push_back(text("Warga Ibu", 30));
        f.push_back(text("Tempat Lahir Ibu", 60));
        f.push_back(text("Tgl Lahir Ibu", 30));
        f.push_back(text("Alamat Ibu", 100));
        f.push_back(integer("Posisi dalam KK"));
        f.push_back(text("Folder Photo", 255));
        f.push_back(text("File Photo", 100));
        f.push_back(date("Tgl Rekam"));
        f.push_back(dateTime("Jam Rekam"));
        f.push_back(text("Pencatat", 50));
        f.push_back(text("File TTD", 100));
        f.push_back(text("Pelapor", 100));
        f.push_back(text("Hubungan Pelapor", 50));
        f.push_back(text("Anak ke", 10));
        f.push_back(text("NIK Pelapor", 30));
        f.push_back(text("Jam Lahir", 20));
        // The births list binds its columns by these names.
        const std::vector<db::FieldDef> grid = gridFields();
        // This covers 6 and 7 too, so the kind of birth is bound as "gelar depan" and the order
        // within the birth as "GELAR belakang".
        for (int i = Kelahiran::NoInduk; i <= Kelahiran::Suku; ++i) f[i].name = grid[i].name;
        // Positions above 30 that are not listed, such as the photo fields, "File TTD" and "Jam
        // Lahir", keep the names given when they were appended.
        const std::pair<int, const char*> names[] = {
            {Kelahiran::Berat, "NO SBKRI"},
            {Kelahiran::TempatBersalin, "TEMPAT BERSALIN"},
            {Kelahiran::Penolong, "PENOLONG"},
            {Kelahiran::Kelainan, "KELAINAN KHUSUS"},
            {Kelahiran::NoIndukBapak, "NIK_AYAH"},
            {Kelahiran::NIKBapak, "KTP_AYAH"},
            {Kelahiran::NamaBapak, "NAMA_AYAH"},
            {Kelahiran::WargaBapak, "KEWARGAAN_AYAH"},
            {Kelahiran::TempatLahirBapak, "TEMPAT_LAHIR_AYAH"},
            {Kelahiran::TanggalLahirBapak, "TANGGAL_LAHIR_AYAH"},
            {Kelahiran::AlamatBapak, "ALAMAT_AYAH"},
            {Kelahiran::NoIndukIbu, "NIK_IBU"},
            {Kelahiran::NIKIbu, "KTP_IBU"},
            {Kelahiran::NamaIbu, "NAMA IBU"},
            {Kelahiran::WargaIbu, "KEWARGAAN_IBU"},
            {Kelahiran::TempatLahirIbu, "TEMPAT_LAHIR_IBU"},
            {Kelahiran::TanggalLahirIbu, "TANGGAL_LAHIR_IBU"},
            {Kelahiran::AlamatIbu, "ALAMAT_IBU"},
            {Kelahiran::PosisiDalamKK, "POSISI_DLM_KK"},
            {Kelahiran::TglRekam, "Tgl Rekam"},
            {Kelahiran::JamRekam, "jam"},
            {Kelahiran::Pencatat, "user"},
            {Kelahiran::Pelapor, "Pelapor"},
            {Kelahiran::HubunganPelapor, "1"},
            {Kelahiran::AnakKe, "Anak ke"},
            {Kelahiran::NIKPelapor, "2"},
        };
        for (const auto& [pos, name] : names) f[pos].name = QString::fromUtf8(name);
        return table(Kelahiran::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& meninggal() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> p = pendudukFields();
        std::vector<db::FieldDef> f;
        f.push_back(text("Kunci", 50));
        // With the key at 0, this copy puts each resident field at its own position, and the three
        // stamp fields after it fill 51-53. That keeps the signature file at 54, as in PENDUDUK.
        for (int i = Penduduk::NoInduk; i <= Penduduk::FilePhoto; ++i) f.push_back(p[i]);  // 1-50
        f.push_back(date("Tgl Rekam"));
        f.push_back(dateTime("Jam Rekam"));
        f.push_back(text("Pencatat", 50));
        f.push_back(p[Penduduk::FileTTD]);
        f.push_back(date("Tgl Meninggal"));
        f.push_back(text("Tempat Meninggal", 100));
        f.push_back(text("Sebab Meninggal", 100));
        f.push_back(text("Jam Meninggal", 20));
        f.push_back(text("Pelapor", 100));
        f.push_back(text("Hubungan Pelapor", 50));
        f.push_back(text("Penentu", 100));
        f.push_back(text("Penguburan", 100));
        // Must follow the last append, since it writes to positions up to 61. The time stamp at 52
        // is not listed and stays "Jam Rekam", unlike in the other registers, where it becomes
        // "jam".
        nameForGrid(f, {{Meninggal::TglRekam, "tanggal lapor"},
                        {Meninggal::TanggalMeninggal, "TGL Meninggal"},
                        {Meninggal::Pelapor, "yang melapor"},
                        {Meninggal::Penentu, "Penentu Kematian"}});
        return table(Meninggal::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& pendatang() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> f = pendatangFields();
        // Sets the stamp names at 51-53 because nameForGrid stops at 50; without them the first
        // would still be called "Tgl Masuk Ds".
        nameForGrid(f, {{Pendatang::TglRekam, "Tgl Rekam"},
                        {Pendatang::JamRekam, "jam"},
                        {Pendatang::Pencatat, "user"},
                        {Pendatang::TglSuratPindah, "TGL_datang"},
                        {Pendatang::NoSuratPindah, "NO SURAt  datang"},
                        {Pendatang::TinggalDiRumah, "TUJUAN"},
                        {Pendatang::AlamatAsal, "ALAMAT_Asal"},
                        {Pendatang::Cadangan, "pengikut pendatang"}});
        return table(Pendatang::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& pindah() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> f = firstOf(pendudukFields(), Penduduk::TandaCek);  // 0-55
        f[Pindah::TglRekam] = date("Tgl Rekam");
        f[Pindah::JamRekam] = dateTime("Jam Rekam");
        f[Pindah::Pencatat] = text("Pencatat", 50);
        f.push_back(date("Tgl Pindah"));
        f.push_back(text("No.Surat Pindah", 100));
        f.push_back(text("Cadangan1", 50));
        f.push_back(text("Tujuan", 255));
        f.push_back(text("Alasan Pindah", 100));
        // This spare field and the two after it fill 61-63, so that the move level lands at 64,
        // the same position as in the arrival register.
        f.push_back(text("Cadangan2", 50));
        f.push_back(text("Cadangan3", 50));
        f.push_back(text("Cadangan4", 50));
        f.push_back(integer("Tingkat Pindah"));
        nameForGrid(f, {{Pindah::TglRekam, "Tgl Rekam"},
                        {Pindah::JamRekam, "jam"},
                        {Pindah::Pencatat, "user"},
                        {Pindah::TglPindah, "TGL_PINDAH"},
                        {Pindah::NoSuratPindah, "NO SURAt  PINDAH"},
                        {Pindah::AlamatTujuan, "ALAMAT_TUJUAN"},
                        {Pindah::Tujuan, "TUJUAN"},
                        {Pindah::AlasanPindah, "ALASAN"},
                        {Pindah::Pengikut, "pengikut pindah"}});
        return table(Pindah::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& templatePenduduk() {
    static const db::TableLayout l = [] {
        // Cut before "ANAK KE", so position 57 is free for the date of the event, and the three
        // event texts follow at 58-60.
        std::vector<db::FieldDef> f = firstOf(gridFields(), Penduduk::AnakYangKe);  // 0-56
        f.push_back(date("TGL KEJADIAN"));
        f.push_back(text("KEJADIAN 2", 255));
        f.push_back(text("KEJADIAN 3", 255));
        f.push_back(text("KEJADIAN 4", 255));
        return table(TemplatePenduduk::Table, std::move(f));
    }();
    return l;
}

const db::TableLayout& templatePendatang() {
    // No call of nameForGrid here: the columns keep names such as "No.Induk", where the register
    // itself has "INDUK".
    static const db::TableLayout l = table(TemplatePendatang::Table, pendatangFields());
    return l;
}

const db::TableLayout& templatePindah() {
    static const db::TableLayout l = table(TemplatePindah::Table, gridFields());
    return l;
}

const db::TableLayout& templateMeninggal() {
    static const db::TableLayout l = table(TemplateMeninggal::Table, gridFields());
    return l;
}

const db::TableLayout& templateKelahiran() {
    static const db::TableLayout l =
        table(TemplateKelahiran::Table, {text("Kunci", 20), text("Kop", 255)});
    return l;
}

const db::TableLayout& showTemplatePenduduk() {
    // Has the same table name as templatePenduduk() but is a different layout: 57 fields instead
    // of 61, with the resident names and widths. The two cannot stand in for each other where
    // fields are found by name.
    static const db::TableLayout l =
        table(TemplatePenduduk::Table, firstOf(pendudukFields(), Penduduk::AnakYangKe));
    return l;
}

// show.mdb "Penduduk": the residents behind one count row.
const db::TableLayout& showPenduduk() {
    static const db::TableLayout l = [] {
        std::vector<db::FieldDef> f = firstOf(pendudukFields(), Penduduk::TandaCek);  // 0-55
        // Replaced after the cut, so the field count and the positions 1-55 do not change.
        f[0] = text("KK Nama", 130);   // family card number and name together
        return table(ShowPenduduk::Table, std::move(f));
    }();
    return l;
}

// Compares whole names and gives resident positions, whatever table the name came from. For
// "POSISI_DLM_KK" the result is 48, although the births table holds that field at 49. Names that
// belong to one register, such as "TGL_PINDAH" or "tanggal lapor", give -1.
int gridFieldPosition(const QString& name) {
    static const std::vector<db::FieldDef> grid = gridFields();
    for (int i = 0; i < int(grid.size()); ++i)
        if (grid[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

}  // namespace layouts
