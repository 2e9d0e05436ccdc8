// The members of the lookup list form: one row per form, in the order of the main menu's
// submenu "Pengaturan &Daftar Pilihan".
#include "settings/LookupListForm.h"

#include <stdexcept>

#include "common/LayoutsLookup.h"

namespace settings {

namespace {

using K = LookupKind;
using N = Numbering;

// A list of a running number, a value at field 1 and a flag at field 2.
LookupMember numbered(const char* form, const char* caption, const char* table,
                      std::vector<LookupColumn> grid, const char* add, const char* edit,
                      Numbering numbering) {
    // The values fill the struct's fields in the order they are declared, so a new field placed
    // among the first five would shift them. Everything not named here keeps its default, among
    // them kind OneValue, deletion allowed and the main menu disabled.
    LookupMember m{form, caption, table, "dt_DeSa", std::move(grid)};
    m.addPrompt = add;
    m.editPrompt = edit;
    // The caller's table must have its value and flag at these common positions; a list laid out
    // differently sets its own after this call, as the schooling list does.
    m.valueField = lookup::Baris::Nilai;
    m.numbering = numbering;
    m.flagField = lookup::Baris::Aktif;
    return m;
}

// A list of a value at field 1 and a flag at field 2, field 0 left alone.
LookupMember flagged(const char* form, const char* caption, const char* table,
                     std::vector<LookupColumn> grid, const char* add, const char* edit) {
    // With N::None addOneValue gives field 0 no value, while the flag is still set to true on
    // adding and correcting.
    return numbered(form, caption, table, std::move(grid), add, edit, N::None);
}

// Builds the whole table once for lookupMembers(). The order of the push_back calls is the order
// of the result, so a new form goes in at its place in the submenu.
std::vector<LookupMember> make() {
    std::vector<LookupMember> m;

    // Kinds other than OneValue carry no prompts here, since their steps hold their own questions.
    // The fourth column needs no width, because the last one stretches.
    LookupMember kab{"Set_Kabupaten", "Seting Kabupaten", lookup::Kabupaten::Table, "dt_kabupaten",
                     {{"Inde Kab", "Kab_ID", false, 70}, {"IndexProkab", "Kab_Pro_ID", false, 90},
                      {"Nama Kabupaten", "Kab_Nama", false, 200}, {"Type Area", "Kab_KabKota"}},
                     K::Kabupaten};
    // For the kinds with their own steps valueField is not used for writing; it tells
    // cmd_hapus_Click which field names the entry in its question.
    kab.valueField = lookup::Kabupaten::Nama;
    kab.disablesMenu = false;   // the regency list leaves the main menu usable
    m.push_back(kab);

    // One column only, so no width is set and it fills the grid; the regency is asked for but not
    // shown.
    LookupMember kec{"set_Kecamatan", "Seting Kecamatan", lookup::Kecamatan::Table, "dt_Kec",
                     {{"Kecamatan", "Kecamatan"}}, K::Kecamatan};
    kec.valueField = lookup::Kecamatan::Nama;
    m.push_back(kec);

    // The first column is set to 260 pixels, where a two-column list without a width would give it
    // 320.
    LookupMember desa{"Set_deSa", "Seting Desa", lookup::Desa::Table, "dt_DeSa",
                      {{"Kecamatan", "Kecamatan", false, 260}, {"Desa", "Desa"}}, K::Desa};
    desa.valueField = lookup::Desa::Nama;
    m.push_back(desa);

    // Neither column has a width, so the village gets 320 pixels and the hamlet the rest.
    LookupMember dukuh{"set_dukuh", "Seting Dukuhan", lookup::Dukuh::Table, "dt_DeSa",
                       {{"Desa", "Desa"}, {"Dukuh", "Dukuh"}}, K::Dukuh};
    dukuh.valueField = lookup::Dukuh::Nama;
    m.push_back(dukuh);

    // LastText: the number is read from the text in field 0 of the last row, so "14" there makes
    // the new row 15.
    m.push_back(numbered("Set_Gelardpn", "Seting Gelar di Depan Nama", lookup::GelarDepan::Table,
                         {{"Gelar", "Gelar"}, {"keaktifan", "keaktifan", true}},
                         "Masukkan Gelar Depan yang ditambahkan",
                         "Masukkan Gelar Depan yang diganti atau betuli", N::LastText));
    m.push_back(numbered("set_gelarblk", "Daftar Gelar Belakang Nama", lookup::GelarBelakang::Table,
                         {{"Gelar Belakang Nama", "Gelar"}, {"keaktifan", "keaktifan", true}},
                         "Masukkan Gelar Belakang yang ditambahkan",
                         "Masukkan Gelar Belakang yang diganti atau betuli", N::LastText));
    m.push_back(numbered("set_keberadaan", "Seting Tawaran", lookup::Keberadaan::Table,
                         {{"Masa Keberadaan", "Keberadaan"}, {"Keaktiv", "Aktiv", true}},
                         "Masukkan Tawaran Keberadaan yang ditambahkan",
                         "Masukkan Seting Keberadaan yang diganti atau betuli", N::LastText));
    // Here and in the next list no running number is written; a new row gets its name and its
    // flag.
    m.push_back(flagged("set_Melahirkan", "Daftar Tempat Melahirkan", lookup::LahirTempat::Table,
                        {{"Tempat melahirkan", "Tempat lahir"}, {"Aktive", "aktive", true}},
                        "Masukkan Tempat Melahirkan yang ditambahkan",
                        "Masukkan Tempat Melahirkan yang diganti atau betuli"));
    m.push_back(flagged("set_Penolong", "Seting Penolong dalam Kelahiran",
                        lookup::LahirPenolong::Table,
                        {{"Penolong saat melahirkan", "Penolong"}, {"Aktive", "Aktive", true}},
                        "Masukkan Penolong Kelahiran yang ditambahkan",
                        "Masukkan Daftar Penolong Kelahiran yang diganti atau betuli"));

    // Three columns, two with fixed widths and the flag taking the rest. Headings are free text
    // while the second string must be the table's field name, so "Anak yang dilahirkan" stands
    // over the field "Tempat lahir".
    LookupMember lahiran{"set_lahiran", "Daftar Anak yang dilahirkan", lookup::Lahiran::Table,
                         "dt_DeSa",
                         {{"Anak yang dilahirkan", "Tempat lahir", false, 260}, {"Urutan", "Kode", false, 100},
                          {"Aktive", "aktive", true}},
                         K::Lahiran};
    lahiran.valueField = lookup::Lahiran::Nama;
    m.push_back(lahiran);

    // SteppingText walks from the selected row to the end. From any row of the list it reaches the
    // same last number as LastText; the difference shows only when the current row is past the
    // end, where it meets no row and gives 1.
    m.push_back(numbered("Set_Status", "Daftar Status", lookup::Status::Table,
                         {{"Status", "Status"}, {"keaktifan", "keaktifan", true}},
                         "Masukkan Daftar Status yang ditambahkan",
                         "Masukkan Daftar Status yang diganti atau betuli", N::SteppingText));

    // Filled in by hand because the list has neither a running number nor a flag: flagField stays
    // -1, and only the name is written.
    LookupMember agama{"set_agama", "Daftar Agama yang dianut", lookup::Agama::Table, "dt_DeSa",
                       {{"Agama", "AGAMA"}}};
    agama.addPrompt = "Masukkan Agama yang ditambahkan";
    agama.editPrompt = "Masukkan Agama yang diganti atau betuli";
    agama.valueField = lookup::Agama::Nama;
    m.push_back(agama);

    // LastValue takes field 0 as a number instead of reading digits from text: a last value of 4
    // makes the new row 5.
    m.push_back(numbered("set_darah", "Daftar Golongan Darah", lookup::GolonganDarah::Table,
                         {{"Golongan Darah", "Status"}, {"keaktifan", "keaktifan", true}},
                         "Masukkan Golongan Darah yang ditambahkan",
                         "Masukkan Golongan Darah yang diganti atau betuli", N::LastValue));

    // Has a flag but no running number, and takes both field positions from the Pekerjaan
    // constants, so it does not go through flagged().
    LookupMember kerja{"set_kerjaan", "Seting Kerjaan", lookup::Pekerjaan::Table, "dt_DeSa",
                       {{"Jenis Pekerjaan", "Jenis Pekerjaan"}, {"keaktifan", "keaktifan", true}}};
    kerja.addPrompt = "Masukkan Pekerjaan yang ditambahkan";
    kerja.editPrompt = "Masukkan pekerjaan yang diganti atau betuli";
    kerja.valueField = lookup::Pekerjaan::Nama;
    kerja.flagField = lookup::Pekerjaan::Aktif;
    m.push_back(kerja);

    // Starts from numbered() for the prompts and numbering; the flag settings must follow the
    // call, which would otherwise leave Baris::Aktif in place. The second column has no yesNo
    // mark, so the stored value is not turned into "Ya" or "Tidak".
    LookupMember sekolah = numbered(
        "Set_sekolah", "Daftar Tingkatan Pendidikan", lookup::Sekolah::Table,
        {{"TingkatSekolah", "TingkatSekolah"}, {"Tingkat Pendidikan", "Selected"}},
        "Masukkan Pendidikan / setara yang ditambahkan",
        "Masukkan Tingkatan Pendidikan / setara yang diganti atau betuli", N::SteppingValue);
    sekolah.flagField = lookup::Sekolah::Selected;
    // Both adding and correcting write the number 0 to Selected, where the other flagged lists
    // write true.
    sekolah.flagIsZero = true;
    m.push_back(sekolah);

    // SteppingValue adds 1 to the stored number of the last row reached from the current one.
    m.push_back(numbered("set_kewargaan", "Daftar Kewarga Negaraan", lookup::Warganegara::Table,
                         {{"Kewarga Negaraan", "Status"}, {"keaktifan", "keaktifan", true}},
                         "Masukkan Daftar Kewarganegaraan yang ditambahkan",
                         "Masukkan Daftar Kewarganegaraan yang diganti atau betuli",
                         N::SteppingValue));

    // Name only, as in the religion list: no number and no flag, so a correction touches a single
    // field.
    LookupMember kelainan{"set_kelainan", "Seting Kelainan Khusus", lookup::Kelainan::Table,
                          "dt_DeSa", {{"Kelainan", "Nama"}}};
    kelainan.addPrompt = "Masukkan Kelainan yang ditambahkan";
    kelainan.editPrompt = "Masukkan Daftar Kelainan yang diganti atau betuli";
    kelainan.valueField = lookup::Kelainan::Nama;
    m.push_back(kelainan);

    m.push_back(numbered("Set_Suku", "Daftar Suku ", lookup::Suku::Table,
                         {{"Suku", "Suku"}, {"keaktifan", "keaktifan", true}},
                         "Masukkan Daftar Suku yang ditambahkan",
                         "Masukkan Daftar Suku yang diganti atau betuli", N::SteppingText));

    // K::Posisi sends adding to addPosisi, which numbers the row by counting, so numbering stays
    // None here. The flag is written by those steps themselves, so flagField is not set either.
    LookupMember posisi{"set_posisiku", "Daftar Posisi dalam Kluarga",
                        lookup::PosisiDalamKeluarga::Table, "dt_DeSa",
                        {{"Posisi dalam Keluarga", "Posisi dalam keluarga"},
                         {"Aktiv", "Aktiv", true}},
                        K::Posisi};
    posisi.valueField = lookup::PosisiDalamKeluarga::Nama;
    posisi.canDelete = false;   // stored positions name entries by place: the list only grows
    m.push_back(posisi);

    // "Existesi File" is looked up in the table's layout by this exact spelling. Changing it here
    // alone would break the link to the field; the heading beside it can be changed freely.
    LookupMember exi{"Set_Existensi", "Daftar Existensi File Photo dan Tanda Tangan",
                     lookup::ExistensiFile::Table, "dt_DeSa",
                     {{"Existensi Gambar", "Existesi File"}}};
    exi.addPrompt = "Masukkan Existensi yang ditambahkan";
    exi.editPrompt = "Masukkan Daftar Existensi yang diganti atau betuli";
    exi.valueField = lookup::ExistensiFile::Nama;
    m.push_back(exi);

    m.push_back(numbered("set_tempatmati", "Daftar Tempat orang meninggal",
                         lookup::MeninggalTempat::Table,
                         {{"Tempat meninggal", "Tempat meninggal"}, {"keaktifan", "keaktifan", true}},
                         "Masukkan Daftar Tempat meninggal yang ditambahkan",
                         "Masukkan Daftar Tempat meninggal yang diganti atau betuli",
                         N::SteppingText));
    // This list goes straight to its last row for the number, while its neighbours on causes and
    // places of death step there; the rule belongs to each list and is not to be copied blindly.
    m.push_back(numbered("Set_sebabmati", "Daftar Sebab - sebab Meninggal",
                         lookup::MeninggalAlasan::Table,
                         {{"Sebab - sebab meninggal", "Seting"}, {"keaktifan", "keaktifan", true}},
                         "Masukkan Daftar sebab-sebab meninggal yang ditambahkan",
                         "Masukkan Daftar sebab-sebab meninggal yang diganti atau betuli",
                         N::LastText));
    m.push_back(numbered("Set_Carakubur", "Daftar Cara Mengubur", lookup::Penguburan::Table,
                         {{"Seting", "Seting"}, {"keaktifan", "keaktifan", true}},
                         "Masukkan Daftar Cara penguburan yang ditambahkan",
                         "Masukkan Daftar Cara penguburan yang diganti atau betuli",
                         N::SteppingText));
    // Several lists here name their value field "Seting"; the table decides which list is meant,
    // and the heading is what tells them apart on screen.
    m.push_back(numbered("set_penentumati", "Daftar yang menentukan alasan kematian",
                         lookup::MeninggalPenentu::Table,
                         {{"Daftar Alasan", "Seting"}, {"keaktifan", "keaktifan", true}},
                         "Masukkan Daftar Penentu kematian yang ditambahkan",
                         "Masukkan Daftar Penentu kematian yang diganti atau betuli",
                         N::SteppingText));
    // The prompts are the part that reaches the user: the first opens an empty box, the second one
    // filled with the current name.
    m.push_back(numbered("set_alasanpindah", "Daftar Alasan Pindah", lookup::PindahAlasan::Table,
                         {{"Status", "Status"}, {"keaktifan", "keaktifan", true}},
                         "Masukkan Daftar Alasan pindah yang ditambahkan",
                         "Masukkan Daftar Alasan pindah yang diganti atau betuli", N::LastText));
    return m;
}

}  // namespace

const std::vector<LookupMember>& lookupMembers() {
    // Made on the first call and not changed afterwards. Forms keep a reference to their entry for
    // as long as they live, so the vector must not grow or be rebuilt later.
    static const std::vector<LookupMember> m = make();
    return m;
}

// The reference returned points into that static table, not to a copy. The comparison is exact, so
// "set_dukuh" is found and "Set_dukuh" is not.
const LookupMember& lookupMember(const QString& form) {
    for (const LookupMember& m : lookupMembers())
        if (form == QString::fromUtf8(m.form)) return m;
    // A form class asks for its member while it is being constructed, so a class without a row in
    // the table fails as soon as it is created, with its name in the message.
    throw std::out_of_range("no lookup list form " + form.toStdString());
}

}  // namespace settings
