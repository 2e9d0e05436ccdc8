// The settings database and the region data an office is delivered with.

#include "settings_office.h"

#include "common/LayoutsLookup.h"
#include "common/LayoutsRegion.h"
#include "install/Regions.h"

namespace {

using settingstest::Office;
namespace KW = wilayah::KodeWilayah;

// Adds nothing to the Office fixture but a suite name. Each test reads a fresh office folder as
// delivered, without opening a form, and checks that row counts, field numbers and keys agree with
// the constants the program reads them by.
class SettingsInstall : public Office {};

// The totals are checked twice, as counted by the install code and as rows in the databases, so a
// region lost while filling a table is noticed.
TEST_F(SettingsInstall, EveryRegionOfTheCountryIsDelivered) {
    const auto counts = install::regionCounts();
    EXPECT_EQ(counts.provinces, 38);
    EXPECT_EQ(counts.regencies, 514);
    EXPECT_EQ(counts.districts, 7277);
    EXPECT_EQ(counts.villages, 83763);

    // The region tables are held in more than one database and each copy must be complete. The
    // village code table has one row per village, hence the same 83763.
    struct Case { const char* file; const char* table; int rows; };
    const Case cases[] = {
        {dbfile::Settatik, wilayah::Propinsi::Table, 38},
        {dbfile::Setting, lookup::Kabupaten::Table, 514},
        {dbfile::Setting, lookup::Kecamatan::Table, 7277},
        {dbfile::Setting, lookup::Desa::Table, 83763},
        {dbfile::DesaDbsSet, KW::Table, 83763},
        {dbfile::DesaDbsSet, wilayah::Propinsi::Table, 38},
        {dbfile::DesaDbsSet, lookup::Kabupaten::Table, 514},
        {dbfile::DesaDbsSet, lookup::Kecamatan::Table, 7277},
        {dbfile::DesaDbsSet, lookup::Desa::Table, 83763},
    };
    for (const Case& c : cases)
        EXPECT_EQ(open(c.file)->count(QString::fromUtf8(c.table)), c.rows) << c.file << " " << c.table;
}

// District and village keys are names joined without a separator: SUKABUMI and CIKEMBAR give
// SUKABUMICIKEMBAR, and adding SUKAMAJU gives the village key. The city keeps KOTA in its name,
// which tells it from the regency SUKABUMI.
TEST_F(SettingsInstall, RegionRowsFollowTheLayoutsOfTheLists) {
    auto setting = open(dbfile::Setting);
    const auto kab = setting->select(QString::fromUtf8(lookup::Kabupaten::Table),
                                     db::Criteria::eq(lookup::Kabupaten::Nama, QStringLiteral("KOTA SUKABUMI")));
    // Exactly one match is needed: it shows the name is unique and makes the index 0 below valid.
    ASSERT_EQ(kab.size(), 1u);
    EXPECT_EQ(db::asText(kab[0][lookup::Kabupaten::Kode]), "72");
    EXPECT_EQ(db::asText(kab[0][lookup::Kabupaten::KodePropinsi]), "32");
    EXPECT_EQ(db::asText(kab[0][lookup::Kabupaten::Jenis]), "Kota");

    const auto kec = setting->select(QString::fromUtf8(lookup::Kecamatan::Table),
                                     db::Criteria::eq(lookup::Kecamatan::Kunci, QStringLiteral("SUKABUMICIKEMBAR")));
    ASSERT_EQ(kec.size(), 1u);
    EXPECT_EQ(db::asText(kec[0][lookup::Kecamatan::Nama]), "CIKEMBAR");
    EXPECT_EQ(db::asText(kec[0][lookup::Kecamatan::NamaKabupaten]), "SUKABUMI");

    const auto desa = setting->select(QString::fromUtf8(lookup::Desa::Table),
                                      db::Criteria::eq(lookup::Desa::Kunci, QStringLiteral("SUKABUMICIKEMBARSUKAMAJU")));
    ASSERT_EQ(desa.size(), 1u);
    EXPECT_EQ(db::asText(desa[0][lookup::Desa::Nama]), "SUKAMAJU");
    EXPECT_EQ(db::asText(desa[0][lookup::Desa::KabupatenKecamatan]), "SUKABUMICIKEMBAR");

    const auto prop = open(dbfile::Settatik)->select(QString::fromUtf8(wilayah::Propinsi::Table));
    // No order is asked for in the select, so this also pins which province comes first in the
    // table.
    EXPECT_EQ(db::asText(prop.front()[wilayah::Propinsi::Kode]), "11");
    EXPECT_EQ(db::asText(prop.front()[wilayah::Propinsi::Nama]), "ACEH");
}

// The four names in the settings row, compared without regard to letter case, must lead to a
// single village.
TEST_F(SettingsInstall, TheDeliveredVillageIsFoundWithItsCodes) {
    const auto rows = open(dbfile::DesaDbsSet)->select(
        QString::fromUtf8(KW::Table),
        {{KW::Propinsi, db::Op::EqNoCase, setingan(Setingan::Propinsi)},
         {KW::Kabupaten, db::Op::EqNoCase, setingan(Setingan::Kabupaten)},
         {KW::Kecamatan, db::Op::EqNoCase, setingan(Setingan::Kecamatan)},
         {KW::Desa, db::Op::EqNoCase, setingan(Setingan::Desa)}});
    ASSERT_EQ(rows.size(), 1u);
    const auto& r = rows.front();
    // Province 32, regency 02 and district 10 join to 320210, the prefix kept in the settings row.
    // The village code is not part of it.
    const QString prefix = db::asText(r[KW::KodePropinsi]) + db::asText(r[KW::KodeKabupaten]) +
                           db::asText(r[KW::KodeKecamatan]);
    EXPECT_EQ(prefix, setingan(Setingan::AwalanNIK));
    EXPECT_EQ(db::asText(r[KW::KodeDesa]), "2006");
}

TEST_F(SettingsInstall, TheSettingsRowReachesField73AndKeepsField14ForThePhotoSwitch) {
    const db::TableLayout l = open(dbfile::Setting)->layout(QString::fromUtf8(Setingan::Table));
    // Fields are numbered from 0, so 74 of them end at number 73.
    ASSERT_EQ(int(l.fields.size()), Setingan::FieldCount);
    EXPECT_EQ(Setingan::FieldCount, 74);
    // The fields edited by name sit where no reader looks by number, away from field 14.
    for (const char* name : {"IKET2", "IKET3", "kode2", "tambahan 3"}) {
        const int at = l.indexOf(QString::fromUtf8(name));
        // Checked by name first, because a field that is absent would also differ from the photo
        // field and pass the next check.
        EXPECT_GE(at, 0) << name;
        EXPECT_NE(at, Setingan::FolderPhotoPilihan) << name;
    }
    // Code reaches these columns by number, so each name is pinned to its place, spelling
    // included; inserting a field earlier in the table would shift them.
    struct Named { int field; const char* name; };
    const Named named[] = {{1, "Desa"}, {4, "Propinsi"}, {11, "Scurity"}, {12, "Kode1"},
                           {18, "KodePos"}, {28, "Desa Kop 4"}, {31, "Tambahan Kosong1"},
                           {32, "Tamabhan kosong2"}, {35, "NIPKEPALA DESA"}, {41, "NIP UMUM"},
                           {44, "IKET5"}, {47, "IKET6"}};
    for (const Named& n : named) EXPECT_EQ(l.fields[size_t(n.field)].name, QString::fromUtf8(n.name));
}

TEST_F(SettingsInstall, SearchColumnsAndOneRowOfEachDefaultsTable) {
    auto setting = open(dbfile::Setting);
    const auto cols = setting->select(QString::fromUtf8(Pencarian::Table));
    ASSERT_GE(cols.size(), 5u);
    // The search column setting is a row position in the search table, not a field number; the
    // delivered value must point at the row called Nama.
    EXPECT_EQ(db::asText(cols[size_t(db::asInteger(firstRow(dbfile::Setting, Setingan::Table)[Setingan::KolomCari]))][Pencarian::Nama]),
              "Nama");
    for (const auto& c : cols) {
        // Each search row holds a field number of the resident table, so it must lie from 0 up to,
        // but not including, the field count.
        const long long field = db::asInteger(c[Pencarian::Kolom]);
        EXPECT_GE(field, 0);
        EXPECT_LT(field, Penduduk::FieldCount);
    }
    // One row each, because saves from the defaults forms are checked against the first row of
    // these tables.
    EXPECT_EQ(setting->count(QString::fromUtf8(SetPenduduk::Table)), 1);
    EXPECT_EQ(setting->count(QString::fromUtf8(SetKelahiran::Table)), 1);
    EXPECT_EQ(setting->fieldCount(QString::fromUtf8(SetPenduduk::Table)), 19);
    EXPECT_EQ(setting->fieldCount(QString::fromUtf8(SetKelahiran::Table)), 17);
}

TEST_F(SettingsInstall, RegionFolderFromTheEnvironment) {
    // The environment belongs to the whole process, so the value is kept and put back for the
    // tests that follow.
    const QByteArray before = qgetenv("RUKAMA_DATA");
    qputenv("RUKAMA_DATA", office->dir().toLocal8Bit());   // no regions folder there
    // A folder named by the variable but lacking the regions gives an empty result; there is no
    // fallback to the default place.
    EXPECT_TRUE(install::regionsDir().isEmpty());
    qunsetenv("RUKAMA_DATA");
    EXPECT_FALSE(install::regionsDir().isEmpty());
    // A variable that was unset or empty before ends up unset. The checks above do not abort on
    // failure, so this line is still reached.
    if (!before.isEmpty()) qputenv("RUKAMA_DATA", before);
}

}  // namespace
