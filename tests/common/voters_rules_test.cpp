// The voter rules over a row: age at the reference date, exclusion, entry limit, order keys,
// sex code, per-station numbering and the duplicate match.
#include <gtest/gtest.h>

#include "common/Layouts.h"
#include "common/Voters.h"
#include "platform/db/Database.h"
#include "support/TempOffice.h"

namespace {

// Checks the voters functions in two ways: plain values go straight into the age, limit, key and
// file-name rules, while the VoterData tests insert rows into an office's databases and ask the
// functions about them. An AgeCase holds one input pair with the expected result, and its
// shortfall is the exact text, empty where none is given. The rows inserted are built with nulls
// in every column a rule does not need, so a match can come only from the columns that were set.
struct AgeCase {
    QDate born, reference;
    int referenceAge;
    int years;
    bool under;
    const char* shortfall;
};

TEST(VoterAge, TableOfCases) {
    // Two reference days, so that the day count is met both without and with a borrowed month: 15
    // July to 20 October is 3 months 5 days, while 25 July to 5 October is 2 months to 25
    // September and then 10 days.
    const QDate ref(2024, 7, 15), ref25(2024, 7, 25);
    const AgeCase cases[] = {
        {QDate(2007, 10, 20), ref, 17, 16, true, "3 bulan 5 hari"},
        {QDate(2007, 10, 5), ref25, 17, 16, true, "2 bulan 10 hari"},
        {QDate(2007, 10, 15), ref, 17, 16, true, "3 bulan 0 hari"},
        {QDate(2007, 8, 5), ref25, 17, 16, true, "0 bulan 11 hari"},
        {QDate(2007, 7, 20), ref, 17, 16, true, ""},
        {QDate(2007, 7, 15), ref, 17, 17, false, ""},
        {QDate(2007, 3, 10), ref, 17, 17, false, ""},
        {QDate(1980, 10, 20), ref, 17, 44, false, ""},
        {QDate(2010, 1, 1), ref, 17, 14, true, ""},
        {QDate(2003, 10, 20), ref, 21, 20, true, "3 bulan 5 hari"},
        {QDate(2010, 1, 1), ref, 0, 14, false, ""},
    };
    for (const AgeCase& c : cases) {
        const voters::Age a = voters::ageAt(c.born, c.reference, c.referenceAge);
        // Stops the test before the optional is dereferenced on the next line; the birth date is
        // printed because the loop gives no other sign of which row failed.
        ASSERT_TRUE(a.years.has_value()) << c.born.toString().toStdString();
        EXPECT_EQ(*a.years, c.years) << c.born.toString().toStdString();
        EXPECT_EQ(a.underAge, c.under) << c.born.toString().toStdString();
        EXPECT_EQ(a.shortfall, QString::fromUtf8(c.shortfall)) << c.born.toString().toStdString();
    }
    // A reference date on the 31st with a month before the birth month of 30 days ends.
    const voters::Age end = voters::ageAt(QDate(2007, 10, 5), QDate(2024, 7, 31), 17);
    // Two months after 31 July is 30 September, since there is no 31st, and 5 more days reach 5
    // October.
    EXPECT_EQ(end.shortfall, "2 bulan 5 hari");
    // An unreadable reference date: no age, under any positive reference age.
    const voters::Age none = voters::ageAt(QDate(1990, 1, 1), QDate(), 17);
    EXPECT_FALSE(none.years.has_value());
    EXPECT_TRUE(none.underAge);
}

TEST(VoterRules, EntryLimitAndKeys) {
    // The limit day itself already counts as past, and the day before does not. The limit is read
    // both as digits and with an Indonesian month name. An empty limit or a null date also gives
    // true.
    EXPECT_TRUE(voters::pastEntryLimit(QDate(2024, 3, 1), QStringLiteral("01-03-2024")));
    EXPECT_FALSE(voters::pastEntryLimit(QDate(2024, 2, 29), QStringLiteral("01 Maret 2024")));
    EXPECT_TRUE(voters::pastEntryLimit(QDate(2024, 2, 29), QString()));
    EXPECT_TRUE(voters::pastEntryLimit(QVariant(), QStringLiteral("01-03-2024")));

    EXPECT_EQ(voters::orderKey("3", "0012"), "30012");
    // The leading space of the first part is dropped before the four parts are joined.
    EXPECT_EQ(voters::autoOrderKey(" KRAJAN", "002", "001", "0007"), "KRAJAN0020010007");
    const QString long60 = QString(40, QLatin1Char('D')) + QString(10, 'W') + QString(10, 'T');
    const QString key = voters::autoOrderKey(long60, "", "", "1234");
    // The 60 characters are cut to 45 and the 4 of the number follow, giving 49. The cut comes
    // before the number is added, so a long hamlet name cannot push the number out of the key.
    EXPECT_EQ(key.size(), 49);
    EXPECT_EQ(key, long60.left(45) + "1234");

    EXPECT_EQ(voters::splitFile("abcd.jpg").name, "abcd");
    EXPECT_EQ(voters::splitFile("foto.jpeg").kind, "jpeg");
    // Without a dot the whole text is the name and the kind is empty.
    EXPECT_EQ(voters::splitFile("ab").name, "ab");
    EXPECT_EQ(voters::splitFile("ab").kind, "");
}

// Adds nothing to OfficeTest; TEST_F takes the suite name from the class, so this groups the
// database tests under their own name.
class VoterData : public OfficeTest {};

TEST_F(VoterData, InstalledFilesAndStationNumbers) {
    auto dpt = office->open(dbfile::Dpt);
    ASSERT_TRUE(dpt->hasTable(Dpt::Table));
    // The voter table is as wide as the resident layout, which is why the rows below are sized by
    // Penduduk::FieldCount and may be addressed with Penduduk's column indexes too.
    EXPECT_EQ(dpt->fieldCount(Dpt::Table), Penduduk::FieldCount);
    EXPECT_EQ(dpt->count(Dpt::Table), 0);
    auto dll = office->open(dbfile::SettingDll);
    ASSERT_TRUE(dll->hasTable(Pengecualian::Table));
    EXPECT_EQ(dll->count(Pengecualian::Table), 0);

    const auto add = [&](const char* tps, const char* no) {
        std::vector<QVariant> r(Penduduk::FieldCount);
        r[Dpt::TPS] = QString::fromUtf8(tps);
        r[Dpt::NoDaftar] = QString::fromUtf8(no);
        dpt->insert(Dpt::Table, r);
    };
    // A station without rows gives 0, not an error.
    EXPECT_EQ(voters::highestNumber(*dpt, "1"), 0);
    for (int i = 1; i <= 7; ++i) add("1", QString::number(i).toUtf8().constData());
    // Numbers are stored as text without padding, so a comparison as text would put "9" above
    // "30"; the expected 30 shows that they are compared as numbers.
    for (int i = 1; i <= 30; ++i) add("2", QString::number(i).toUtf8().constData());
    add("1", "0012");
    // Station "01" is not station "1": its 99 must not turn up in the result for "1", which stays
    // at 12 from "0012".
    add("01", "0099");
    add("", "0200");
    EXPECT_EQ(voters::highestNumber(*dpt, "1"), 12);
    EXPECT_EQ(voters::highestNumber(*dpt, "2"), 30);
    EXPECT_EQ(voters::highestNumber(*dpt, "3"), 0);
    EXPECT_EQ(voters::highestNumber(*dpt, ""), 200);   // the caller passes no empty station
}

TEST_F(VoterData, ExclusionAndSexCodes) {
    auto dll = office->open(dbfile::SettingDll);
    dll->insert(Pengecualian::Table, {QStringLiteral("tni")});
    // Case is ignored and the stored spelling comes back, not the one asked about. The whole value
    // must match, so a trailing space or a longer name is not excluded.
    EXPECT_EQ(voters::excludedBy(*dll, "TNI").value_or("-"), "tni");
    EXPECT_FALSE(voters::excludedBy(*dll, "TNI ").has_value());
    EXPECT_FALSE(voters::excludedBy(*dll, "TNI AD").has_value());

    auto st = office->open(dbfile::Setting);
    // The code is taken from the settings instead of being spelled out here, then turned back into
    // its position. Position 0 is a valid answer, so an unknown code gives -1, while a position
    // outside the list gives an empty code.
    const QString code0 = voters::sexCode(*st, 0);
    EXPECT_FALSE(code0.isEmpty());
    EXPECT_EQ(voters::sexPosition(*st, code0), 0);
    EXPECT_EQ(voters::sexCode(*st, 99), "");
    EXPECT_EQ(voters::sexPosition(*st, "X"), -1);
}

TEST_F(VoterData, DuplicatesByNikOrNamePlaceAndDate) {
    auto dpt = office->open(dbfile::Dpt);
    const auto add = [&](const char* nik, const char* nama, const char* tempat, QDate lahir) {
        std::vector<QVariant> r(Penduduk::FieldCount);
        r[Penduduk::KTP] = QString::fromUtf8(nik);
        r[Penduduk::Nama] = QString::fromUtf8(nama);
        r[Penduduk::TempatLahir] = QString::fromUtf8(tempat);
        r[Penduduk::TanggalLahir] = lahir;
        dpt->insert(Dpt::Table, r);
    };
    add("1111", "BUDI", "SLEMAN", QDate(1990, 1, 1));
    add("2222", "siti", "Bantul", QDate(1991, 2, 2));
    // A near miss: name and place equal those of 2222 but the date is a day later. The next row
    // shares only the date. Neither may be found below.
    add("3333", "SITI", "BANTUL", QDate(1991, 2, 3));
    add("4444", "ANI", "SLEMAN", QDate(1991, 2, 2));
    voters::Entry e{QStringLiteral("1111"), QStringLiteral("OTHER"), QStringLiteral("X"), QDate(2000, 1, 1)};
    // The NIK alone is enough, although name, place and date all differ.
    EXPECT_EQ(voters::duplicates(*dpt, e).size(), 1u);
    e = {QStringLiteral("9999"), QStringLiteral("Siti"), QStringLiteral("BANTUL"), QDate(1991, 2, 2)};
    auto d = voters::duplicates(*dpt, e);
    // No row has NIK 9999, so 2222 is found by name, place and date together, with case ignored in
    // "siti" and "Bantul".
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(db::asText(d[0][Penduduk::KTP]), "2222");
    // NIK of the first, name of the second: both, in table order.
    e.nik = QStringLiteral("1111");
    d = voters::duplicates(*dpt, e);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(db::asText(d[0][Penduduk::KTP]), "1111");
    EXPECT_EQ(d[1][Penduduk::TanggalLahir].toDate(), QDate(1991, 2, 2));
}

}  // namespace
