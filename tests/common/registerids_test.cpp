// The check that a new person's register number and NIK are still free, over the living
// register and the tables that keep the numbers of the dead, the departed and the deleted.

#include "support/TempOffice.h"
#include "common/Layouts.h"
#include "common/RegisterIds.h"
#include "platform/db/Database.h"

namespace {

class RegisterIdsTest : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        pdd = office->open(QString::fromUtf8(dbfile::Penduduk));
    }
    void add(const char* table, const QString& induk, const QString& nik, const QString& nama) {
        std::vector<QVariant> r(pdd->fieldCount(QString::fromUtf8(table)));
        r[Penduduk::NoInduk] = induk;
        r[Penduduk::KTP] = nik;
        r[Penduduk::Nama] = nama;
        pdd->insert(QString::fromUtf8(table), r);
    }
    db::DatabasePtr pdd;
};

TEST_F(RegisterIdsTest, ANumberOnceGivenIsTakenWhereverItsPersonIsNow) {
    add(Penduduk::Table, "000012", "3202100101900001", "HIDUP");
    add(Meninggal::Table, "20", "3202100101900002", "WAFAT");
    add(Pindah::Table, " 0031", "3202100101900003", "PERGI");
    add(DataYangDihapus::Table, "44A", "3202100101900004", "HAPUS");
    add(Penduduk::Table, "", "", "TANPA NOMOR");
    add(Penduduk::Table, "X55", "", "BUKAN ANGKA");
    struct Case { const char* induk; const char* nik; const char* why; };
    const Case cases[] = {
        // Register numbers compare by value, in every table.
        {"000012", "", "No. Induk 000012 sudah dipakai oleh HIDUP"},
        {"12", "", "No. Induk 12 sudah dipakai oleh HIDUP"},
        {"0020", "", "No. Induk 0020 sudah dipakai oleh WAFAT (meninggal)"},
        {"31", "", "No. Induk 31 sudah dipakai oleh PERGI (pindah)"},
        {"044", "", "No. Induk 044 sudah dipakai oleh HAPUS (data yang dihapus)"},
        {"000120", "", ""},              // 120 is not 12
        {"1", "", ""},                   // nor a prefix of it
        {"000000", "", ""},              // no number: not looked for, though rows hold none
        {"X55", "", ""},                 // a text of value 0 likewise
        // NIKs compare as typed, in every table.
        {"", "3202100101900001", "NIK 3202100101900001 sudah dipakai oleh HIDUP"},
        {"", "3202100101900003", "NIK 3202100101900003 sudah dipakai oleh PERGI (pindah)"},
        {"", "3202100101900004", "NIK 3202100101900004 sudah dipakai oleh HAPUS (data yang dihapus)"},
        {"", "320210010190000", ""},
        {"000099", "3202100101900099", ""},
        // Both taken: the register number is named.
        {"20", "3202100101900001", "No. Induk 20 sudah dipakai oleh WAFAT (meninggal)"},
        {"99", "3202100101900002", "NIK 3202100101900002 sudah dipakai oleh WAFAT (meninggal)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.induk) + " / " + c.nik);
        EXPECT_EQ(registerids::whyTaken(*pdd, c.induk, c.nik), c.why);
        if (*c.why) {
            try {
                registerids::ensureFree(*pdd, c.induk, c.nik);
                ADD_FAILURE() << "not refused";
            } catch (const db::Error& e) {
                EXPECT_EQ(e.message(), c.why);
            }
        } else {
            EXPECT_NO_THROW(registerids::ensureFree(*pdd, c.induk, c.nik));
        }
    }
}

// A number or NIK held in several places: the living register is named before the others,
// and within a table its first row.
TEST_F(RegisterIdsTest, TheLivingRegisterIsNamedFirstThenATablesFirstRow) {
    add(Pindah::Table, "0050", "3202100101900050", "PERGI DULU");
    add(Penduduk::Table, "50", "3202100101900050", "KEMBALI");
    add(Meninggal::Table, "60", "3202100101900060", "PERTAMA");
    add(Meninggal::Table, "060", "3202100101900060", "KEDUA");
    add(DataYangDihapus::Table, "60", "3202100101900060", "DIHAPUS");
    const struct { const char* induk; const char* nik; const char* why; } cases[] = {
        {"50", "", "No. Induk 50 sudah dipakai oleh KEMBALI"},
        {"", "3202100101900050", "NIK 3202100101900050 sudah dipakai oleh KEMBALI"},
        {"0060", "", "No. Induk 0060 sudah dipakai oleh PERTAMA (meninggal)"},
        {"", "3202100101900060", "NIK 3202100101900060 sudah dipakai oleh PERTAMA (meninggal)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.induk) + " / " + c.nik);
        EXPECT_EQ(registerids::whyTaken(*pdd, c.induk, c.nik), c.why);
    }
}

// A save that opens another file first reaches the register through its alias; an older
// register file without the tables of the dead and the departed still checks the living.
TEST_F(RegisterIdsTest, TheRegisterAttachedUnderAnAliasAndAnOlderFile) {
    add(Penduduk::Table, "000007", "3202100101900007", "ADA");
    add(Pindah::Table, "8", "", "PERGI");
    auto d = office->open(QString::fromUtf8(dbfile::Desalog));
    d->attach(office->path(QString::fromUtf8(dbfile::Penduduk)), QStringLiteral("pdd"));
    EXPECT_EQ(registerids::whyTaken(*d, "7", "", "pdd"), "No. Induk 7 sudah dipakai oleh ADA");
    EXPECT_EQ(registerids::whyTaken(*d, "08", "", "pdd"), "No. Induk 08 sudah dipakai oleh PERGI (pindah)");
    EXPECT_EQ(registerids::whyTaken(*d, "9", "3202100101900009", "pdd"), "");
    d->detach(QStringLiteral("pdd"));

    for (const char* t : {Meninggal::Table, Pindah::Table, DataYangDihapus::Table})
        pdd->dropTable(QString::fromUtf8(t));
    EXPECT_EQ(registerids::whyTaken(*pdd, "8", ""), "");
    EXPECT_EQ(registerids::whyTaken(*pdd, "7", ""), "No. Induk 7 sudah dipakai oleh ADA");
}

}  // namespace
