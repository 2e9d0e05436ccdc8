// The table layouts: field counts match the named positions, names are usable in one table,
// and the resident register carries the 58 names in their order.
#include "common/Layouts.h"
#include "install/Catalogue.h"
#include "platform/db/Database.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Holds a pointer to the layout, not a copy, so the layout functions must return references to
// objects that outlive the array built from them.
struct Counted {
    const db::TableLayout* layout;
    int fields;
};

// Ties the two descriptions of a table together: the list of field definitions and the enum of
// positions used to index a row. If a field is added to one but not the other, positions after it
// would read the neighbouring column without any error, and this count is the first thing to
// differ.
TEST(Layouts, FieldCountsMatchTheirNamedPositions) {
    // Several tables share the enum of another one. The deleted residents and the templates for
    // moves and deaths are indexed with Penduduk positions, and showLog with those of LogSurat, so
    // a change to such an enum needs the same change in each of these layouts.
    // showTemplatePenduduk uses the position AnakYangKe as its count, meaning it holds the fields
    // before that one and not the field itself.
    const Counted tables[] = {
        {&layouts::penduduk(), Penduduk::FieldCount},
        {&layouts::dataYangDihapus(), Penduduk::FieldCount},
        {&layouts::kelahiran(), Kelahiran::FieldCount},
        {&layouts::saksiLahir(), SaksiLahir::FieldCount},
        {&layouts::saksiMati(), SaksiMati::FieldCount},
        {&layouts::lahirmati(), Lahirmati::FieldCount},
        {&layouts::meninggal(), Meninggal::FieldCount},
        {&layouts::pendatang(), Pendatang::FieldCount},
        {&layouts::pindah(), Pindah::FieldCount},
        {&layouts::templatePenduduk(), TemplatePenduduk::FieldCount},
        {&layouts::templatePendatang(), Pendatang::FieldCount},
        {&layouts::templatePindah(), Penduduk::FieldCount},
        {&layouts::templateMeninggal(), Penduduk::FieldCount},
        {&layouts::showTemplatePenduduk(), Penduduk::AnakYangKe},
        {&layouts::desaSystem(), DesaSystem::FieldCount},
        {&layouts::desaKey(), DesaKey::FieldCount},
        {&layouts::desaMaster(), DesaMaster::FieldCount},
        {&layouts::nomorSurat(), NomorSurat::FieldCount},
        {&layouts::setingSurat(), SetingSurat::FieldCount},
        {&layouts::logSurat(), LogSurat::FieldCount},
        {&layouts::showLog(), LogSurat::FieldCount},
        {&layouts::logData(), LogData::FieldCount},
        {&layouts::logProgram(), LogProgram::FieldCount},
        {&layouts::setingan(), Setingan::FieldCount},
        {&layouts::isdlmDesa(), IsdlmDesa::FieldCount},
        {&layouts::desaTampil(), DesaTampil::FieldCount},
        {&layouts::docSeting(), DocSeting::FieldCount},
        {&layouts::comaplMenu(), ComaplMenu::FieldCount},
        {&layouts::telepon(), Telepon::FieldCount},
        {&layouts::officeAddressList(), OfficeAddressList::FieldCount},
        {&layouts::spptMaster(), SpptMaster::FieldCount},
        {&layouts::spptShow(), SpptShow::FieldCount},
        {&layouts::spptBayar(), SpptBayar::FieldCount},
        {&layouts::spptKelompok(), SpptKelompok::FieldCount},
        {&layouts::spptSeting(), SpptSeting::FieldCount},
        {&layouts::spptTampilBayar(), SpptTampilBayar::FieldCount},
        {&layouts::kwitansiKasir(), KwitansiKasir::FieldCount},
        {&layouts::njopSystem(), NjopSystem::FieldCount},
    };
    // EXPECT lets the loop go on after a mismatch, so one run names each table that is off.
    for (const Counted& t : tables)
        EXPECT_EQ(int(t.layout->fields.size()), t.fields) << t.layout->name.toStdString();
}

// Walks the catalogue the installer uses instead of a list of its own, so a table added there is
// checked without a change here.
TEST(Layouts, EveryTableHasDistinctFieldNamesAndSaneWidths) {
    for (const install::ProgramDatabase& entry : install::programDatabases()) {
        for (const db::TableLayout* layout : entry.tables) {
            // Made anew for each table: a name may return in another table, just not twice in one.
            QSet<QString> seen;
            for (const db::FieldDef& f : layout->fields) {
                EXPECT_FALSE(f.name.isEmpty()) << layout->name.toStdString();
                // Compared in lower case because SQLite ignores the case of column names: "Nama"
                // and "NAMA" in one table would clash when the table is created.
                EXPECT_FALSE(seen.contains(f.name.toLower()))
                    << layout->name.toStdString() << ": " << f.name.toStdString();
                seen.insert(f.name.toLower());
                // Width has a meaning only for text fields, so other types are left out. The
                // bounds 1 and 255 are both allowed.
                if (f.type == db::FieldType::Text) {
                    EXPECT_GE(f.width, 1) << f.name.toStdString();
                    EXPECT_LE(f.width, 255) << f.name.toStdString();
                }
            }
        }
    }
}

// Compares names position by position, so two swapped fields fail here although the count test
// above would still pass.
TEST(Layouts, ResidentRegisterHasThe58NamesInOrder) {
    const char* const expected[] = {
        "Kode Rekam", "No.Induk", "KTP", "No.KK", "Urut KK", "Nama", "Gelar Depan",
        "Gelar Belakang", "Tempat Lahir", "Tanggal Lahir", "Jenis Kelamin", "Gol.Darah",
        "No. Akte Kelahiran", "Agama", "Status", "No.Status", "Alamat", "RT", "RW", "Dukuh",
        "Desa", "Kecamatan", "Kabupaten", "Propinsi", "Kode POS", "Pendidikan",
        "Sekolah Terakhir", "Pekerjaan", "Tempat Kerja", "Kewargaan", "Suku", "No. SBKRI",
        "SK Ganti Nama", "Nama Lama", "No. SKPPT", "No.Induk Asing", "No.Paspor",
        "Kelainan Khusus", "Status Tinggal", "Tinggal sekarang", "Nama Bapak", "No.Induk Bapak",
        "No.KTP Bapak", "Alamat Bapak", "Nama Ibu", "NIK Ibu", "No.Induk Ibu", "Alamat Ibu",
        "Posisi dalam KK", "Folder Photo dan TTD", "File Photo", "Tgl Masuk Ds", "Jam Masuk",
        "Pencatat", "File TTD", "Keterangan", "Tanda Cek", "Anak yang ke",
    };
    const db::TableLayout& l = layouts::penduduk();
    // Must stop the test on a mismatch, since the loop below indexes both lists up to the length
    // of the expected one.
    ASSERT_EQ(l.fields.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(l.fields[i].name, QString::fromUtf8(expected[i])) << i;
    // The list above checks the layout alone; these lines tie the enum to it. "Nama" stands at
    // index 5 of the list, so the constant must be 5 as well for the names to agree.
    EXPECT_EQ(l.fields[Penduduk::Nama].name, QStringLiteral("Nama"));
    EXPECT_EQ(l.fields[Penduduk::TanggalLahir].type, db::FieldType::Date);
    EXPECT_EQ(l.fields[Penduduk::PosisiDalamKK].type, db::FieldType::Integer);
    EXPECT_EQ(l.fields[Penduduk::Keterangan].width, 50);
    // The table of deleted residents is indexed with the same positions, so it must keep the same
    // number of fields as the register.
    EXPECT_EQ(layouts::dataYangDihapus().fields.size(), l.fields.size());
}

// Spot checks for columns that are reached both by position and by name. Renaming or moving one of
// them would leave the other way of access pointing elsewhere.
TEST(Layouts, NamesBoundByFormsStandAtTheirPositions) {
    struct Bound {
        const db::TableLayout* layout;
        int pos;
        const char* name;
    };
    // Positions count from 0. The names are the stored ones, odd spellings included, and often do
    // not tell the use: LogProgram::Jam is stored under "Nomor". Correcting a spelling here and in
    // the layout would cut off files already written with the old name. For nomorSurat the letter
    // type serves directly as the position, while setingSurat needs indexCode to turn a type into
    // one.
    const Bound bound[] = {
        {&layouts::templatePindah(), 1, "INDUK"},
        {&layouts::templatePindah(), 15, "NO SURAT STATUS"},
        {&layouts::templatePindah(), 48, "POSISI_DLM_KK"},
        {&layouts::templateMeninggal(), 2, "NO KTP"},
        {&layouts::templateMeninggal(), 5, "NAMA"},
        {&layouts::templatePenduduk(), 47, "Alamat Ibu"},
        {&layouts::templatePenduduk(), 3, "NO KK"},
        {&layouts::desaSystem(), DesaSystem::NamaTampil, "kasir yang bertugas"},
        {&layouts::desaSystem(), DesaSystem::WarnaJudul, "tambahan1"},
        {&layouts::desaKey(), DesaKey::Keuangan, "Ka1"},
        {&layouts::nomorSurat(), JenisSurat::Lain2, "lain2"},
        {&layouts::setingSurat(), SetingSurat::indexCode(JenisSurat::Pendatang), "k_Pendatang"},
        {&layouts::setingSurat(), SetingSurat::indexCode(JenisSurat::SuratKeterangan),
         "k_Surat Keterangan"},
        {&layouts::logSurat(), LogSurat::Jam, "jam"},
        {&layouts::logProgram(), LogProgram::Jam, "Nomor"},
        {&layouts::setingan(), Setingan::KodeSurat, "Scurity"},
        {&layouts::setingan(), Setingan::MasaBerlakuSurat, "Tamabhan kosong2"},
        {&layouts::setingan(), Setingan::AwalanKepalaDesa, "IKET6"},
        {&layouts::docSeting(), DocSeting::SuratKeterangan, "Surat Keterngan"},
        {&layouts::docSeting(), DocSeting::DataExcel, "Data Ecxel"},
        {&layouts::desaTampil(), DesaTampil::WarnaBayangan, "warnabayangan"},
        {&layouts::comaplMenu(), ComaplMenu::Istilah, "art0"},
        {&layouts::comaplMenu(), ComaplMenu::Perintah, "Menu0"},
        {&layouts::telepon(), Telepon::Nomor, "Nomor"},
    };
    // The checked access at() throws for a position past the end, so a layout that is too short
    // fails instead of reading foreign memory.
    for (const Bound& b : bound)
        EXPECT_EQ(b.layout->fields.at(b.pos).name, QString::fromUtf8(b.name))
            << b.layout->name.toStdString() << " " << b.pos;
}

TEST(Layouts, NamedFieldsOfTheSettingsRowAvoidTheNumberedOnes) {
    const db::TableLayout& l = layouts::setingan();
    // Field 14 is the photo-folder switch read from desa.set; the fields edited by name sit on
    // positions nobody reads by number.
    EXPECT_EQ(l.fields[Setingan::FolderPhotoPilihan].type, db::FieldType::Integer);
    for (const char* name : {"IKET2", "IKET3", "kode2", "tambahan 3"}) {
        // Each name may be at any of the four positions. Since four different names cannot share
        // one, together they must fill 33, 34, 43 and 46.
        const int pos = l.indexOf(QString::fromUtf8(name));
        EXPECT_TRUE(pos == 33 || pos == 34 || pos == 43 || pos == 46) << name << " at " << pos;
    }
    EXPECT_EQ(l.fields[Setingan::TandaCek].width, 2);
    // nipOf leads from an official's field to the field of that official's number. Its results
    // here, 35 and 41, must stay clear of the four positions checked above.
    EXPECT_EQ(Setingan::nipOf(Setingan::KepalaDesa), 35);
    EXPECT_EQ(Setingan::nipOf(Setingan::KaurUmum), 41);
}

}  // namespace
