/*
 * Looks up residents by the front of a typed NIK and follows the result from the search to the
 * voter form. A full number is cut before its four-digit serial, the register is searched for that
 * front, and the result holds the candidates and the last serial, from which a completed number is
 * built. The candidates reach the list form through the TemplateMeninggal table, so they must be
 * written before the list is shown. Choosing a row hands its number to the voter form, and closing
 * the list empties the table again.
 */
#include "common/NikSearch.h"

#include <QLineEdit>
#include <QPushButton>
#include <QLabel>

#include "support/TempOffice.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormTestScope.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/frm_isipendudukktp.h"
#include "resb_fixture.h"
#include "voter_stand_in.h"

#include <gtest/gtest.h>

namespace {

// In "150885990101" the prefix "990101" stands at the end and moves ahead of the remaining
// "150885". A text that already begins with the prefix comes back unchanged, so a second call does
// no harm.
TEST(NikSearch, PrefixMovedToTheFront) {
    EXPECT_EQ(nik::prefixToFront("150885990101", "990101"), "990101150885");
    EXPECT_EQ(nik::prefixToFront("990101", "990101"), "990101");         // equals the prefix
    EXPECT_EQ(nik::prefixToFront("990101150885", "990101"), "990101150885");
    EXPECT_EQ(nik::prefixToFront("150885990101", ""), "150885990101");   // empty prefix
}

// A text as long as the full width of 16 loses its last four digits, while shorter ones are
// compared whole. Without a known width nothing is cut. A serial is filled to four digits; 12345
// does not fit and gives twenty zeros instead.
TEST(NikSearch, ComparedLengthAndSerial) {
    EXPECT_EQ(nik::comparedLength(12, 16), 12);
    EXPECT_EQ(nik::comparedLength(16, 16), 12);
    EXPECT_EQ(nik::comparedLength(8, 16), 8);
    EXPECT_EQ(nik::comparedLength(16, std::nullopt), 16);
    EXPECT_EQ(nik::serialText(0), "0000");
    EXPECT_EQ(nik::serialText(7), "0007");
    EXPECT_EQ(nik::serialText(1234), "1234");
    EXPECT_EQ(nik::serialText(12345), QString(20, u'0'));
}

// Four residents with three fronts: SITI and ANI share 320210550885 with the serials 3 and 12,
// while BUDI and EKO have a front each. The counts and serials expected below rest on these
// numbers.
class NikDb : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        penduduk = office->open(dbfile::Penduduk);
        resb::emptyTable(*penduduk, Penduduk::Table);
        resb::emptyTable(*penduduk, TemplateMeninggal::Table);
        resb::addResident(*penduduk, "00001", "3202101508850007", "BUDI");
        resb::addResident(*penduduk, "00002", "3202105508850003", "SITI");
        resb::addResident(*penduduk, "00003", "3202105508850012", "ANI");
        resb::addResident(*penduduk, "00004", "3202111508850001", "EKO");
    }
    db::DatabasePtr penduduk;
};

TEST_F(NikDb, OneMatchCompletesWithItsSerial) {
    const QString typed = "320210150885";
    const auto r = nik::search(*penduduk, typed, 16);
    ASSERT_EQ(r.candidates.size(), 1u);
    EXPECT_EQ(r.candidates[0].induk, "00001");
    EXPECT_EQ(r.candidates[0].nama, "BUDI");
    EXPECT_EQ(nik::completed(typed, r), "3202101508850007");
}

// The order is that of the register numbers, 00002 before 00003. The serial "0012" comes back as
// the number 12.
TEST_F(NikDb, SeveralMatchesInRegisterOrder) {
    const auto r = nik::search(*penduduk, "320210550885", 16);
    ASSERT_EQ(r.candidates.size(), 2u);
    EXPECT_EQ(r.candidates[0].ktp, "3202105508850003");
    EXPECT_EQ(r.candidates[1].ktp, "3202105508850012");
    EXPECT_EQ(r.lastSerial, 12);
}

// Without a match the serial is 0, which is written as "0000" behind the typed front.
TEST_F(NikDb, NoMatchGivesZeros) {
    const auto r = nik::search(*penduduk, "320210010101", 16);
    EXPECT_TRUE(r.candidates.empty());
    EXPECT_EQ(nik::completed("320210010101", r), "3202100101010000");
}

// The typed serial 9999 takes no part in the search: the first 12 digits find BUDI, and completed
// puts his 0007 in its place.
TEST_F(NikDb, FullNikIsCutBeforeTheSerial) {
    const auto r = nik::search(*penduduk, "3202101508859999", 16);
    ASSERT_EQ(r.candidates.size(), 1u);
    EXPECT_EQ(nik::completed("3202101508859999", r), "3202101508850007");
}

// Eight digits are compared as they are and find EKO. What follows them in his number is
// "08850001", read as 8850001; that is more than four digits, so twenty zeros are appended.
TEST_F(NikDb, ShortTextReadsTheRestAsOneNumber) {
    const auto r = nik::search(*penduduk, "32021115", 16);   // prefix + day only
    ASSERT_EQ(r.candidates.size(), 1u);
    EXPECT_EQ(nik::completed("32021115", r), "32021115" + QString(20, u'0'));
}

// One above the highest serial of the front: 12 gives "0013", and a front nobody has starts at
// "0001".
TEST_F(NikDb, NewSerial) {
    EXPECT_EQ(nik::newSerial(*penduduk, "320210550885", 16), "0013");
    EXPECT_EQ(nik::newSerial(*penduduk, "320210010101", 16), "0001");
}

// The highest serial of a front counts the serials of the dead, the departed and the deleted;
// an older file without those tables gives the living register's.
TEST_F(NikDb, HighestSerialInEveryRegisterTheFileHolds) {
    const struct { const char* table; const char* nik; } moved[] = {
        {Meninggal::Table, "3202105508850031"},
        {Pindah::Table, "3202105508850044"},
        {DataYangDihapus::Table, "3202105508850027"},
        {Pindah::Table, "3202105508860099"},   // another front
    };
    for (const auto& m : moved) {
        // The row is as wide as its own table, with everything but the number left null.
        // Penduduk::KTP serves as the position in the other tables too, so their columns must
        // stand in the same order.
        std::vector<QVariant> row(penduduk->fieldCount(QString::fromLatin1(m.table)));
        row[Penduduk::KTP] = QString::fromLatin1(m.nik);
        penduduk->insert(QString::fromLatin1(m.table), row);
    }
    // The serials of this front are 3, 12, 31, 44 and 27. The 99 belongs to 320210550886 and must
    // not count.
    EXPECT_EQ(nik::highestSerial(*penduduk, "320210550885"), 44);
    EXPECT_EQ(nik::highestSerial(*penduduk, "320210150885"), 7);
    EXPECT_EQ(nik::highestSerial(*penduduk, "320210010101"), 0);
    // Without the departed, the 31 of the dead is highest; once the other two tables are dropped
    // as well, the 12 of the living register remains.
    penduduk->dropTable(QString::fromLatin1(Pindah::Table));
    EXPECT_EQ(nik::highestSerial(*penduduk, "320210550885"), 31);
    for (const char* t : {Meninggal::Table, DataYangDihapus::Table}) penduduk->dropTable(QString::fromLatin1(t));
    EXPECT_EQ(nik::highestSerial(*penduduk, "320210550885"), 12);
}

TEST_F(NikDb, CandidatesTable) {
    nik::writeCandidates(*penduduk, nik::search(*penduduk, "320210550885", 16).candidates);
    const auto rows = penduduk->select(QString::fromLatin1(TemplateMeninggal::Table));
    ASSERT_EQ(rows.size(), 2u);
    // The first field joins number and name in one text, and the usual resident fields follow at
    // their own positions.
    EXPECT_EQ(db::asText(rows[0][0]), "3202105508850003SITI");
    EXPECT_EQ(db::asText(rows[0][Penduduk::NoInduk]), "00002");
    EXPECT_EQ(db::asText(rows[1][Penduduk::Nama]), "ANI");
    nik::clearCandidates(*penduduk);
    EXPECT_EQ(penduduk->count(QString::fromLatin1(TemplateMeninggal::Table)), 0);
}

class NikListTest : public NikDb {
protected:
    // The look-up is written before a test opens the list, so the list has two candidates of this
    // program to show: SITI in row 0 and ANI in row 1.
    void SetUp() override {
        NikDb::SetUp();
        nik::writeCandidates(*penduduk, nik::search(*penduduk, "320210550885", 16).candidates);
    }
    long long candidates() {
        return penduduk->count(QString::fromLatin1(TemplateMeninggal::Table));
    }
    ui::FormTestScope scope;
};

// Candidates that a look-up of another program on the folder wrote into the shared table (its
// list still open) are not this program's: the list shows this program's look-up only.
TEST_F(NikListTest, CandidatesAnotherProgramWroteAreNotListed) {
    // The first 16 characters are the number and the rest is the name. The table then holds four
    // rows, of which the list may show two.
    for (const char* other : {"3202101508850007BUDI", "3202111508850001EKO"}) {
        std::vector<QVariant> row(penduduk->fieldCount(QString::fromLatin1(TemplateMeninggal::Table)));
        row[0] = QString::fromLatin1(other);
        row[Penduduk::KTP] = QString::fromLatin1(other).left(16);
        row[Penduduk::Nama] = QString::fromLatin1(other).mid(16);
        penduduk->insert(QString::fromLatin1(TemplateMeninggal::Table), row);
    }
    auto* list = forms::get<frm_isipendudukktp>();
    list->show();
    ASSERT_EQ(list->DBGrid1->rowCount(), 2);
    EXPECT_EQ(list->DBGrid1->cellText(0, 2), "SITI");
    EXPECT_EQ(list->DBGrid1->cellText(1, 2), "ANI");
}

TEST_F(NikListTest, ShowsTheCandidatesAndWaitsForAClick) {
    auto* list = forms::get<frm_isipendudukktp>();
    list->show();
    ASSERT_EQ(list->DBGrid1->rowCount(), 2);
    EXPECT_EQ(list->DBGrid1->cellText(0, 0), "00002");
    EXPECT_EQ(list->DBGrid1->cellText(1, 1), "3202105508850012");
    EXPECT_EQ(list->DBGrid1->cellText(1, 2), "ANI");
    // Showing the list chooses nothing by itself; the button stays off until a row is clicked.
    EXPECT_FALSE(list->Command5->isEnabled());
    list->DBGrid1_Click();
    EXPECT_TRUE(list->Command5->isEnabled());
}

TEST_F(NikListTest, VoterModeHandsTheNikOverAndEnablesTheVoterForm) {
    auto* voter = forms::get<VoterStandIn>();
    voter->show();
    // Disabled by hand, so that finding the voter form enabled at the end proves that the list did
    // it.
    voter->setEnabled(false);
    auto* list = forms::get<frm_isipendudukktp>();
    list->l_inde->setText("ktp");   // compared in upper case
    list->show();
    list->DBGrid1->setCurrentRowIndex(1);
    list->DBGrid1_KeyPress();
    EXPECT_EQ(voter->seen, QStringList{"3202105508850012"});
    EXPECT_TRUE(voter->isEnabled());
    EXPECT_EQ(forms::find<frm_isipendudukktp>(), nullptr);
    EXPECT_EQ(candidates(), 0);
}

// Leaving without a choice must still enable the voter form, or the clerk could not go on there,
// and must not leave candidates behind in the shared table.
TEST_F(NikListTest, KeluarHandsNothingOverAndEmptiesTheTable) {
    auto* voter = forms::get<VoterStandIn>();
    voter->setEnabled(false);
    auto* list = forms::get<frm_isipendudukktp>();
    list->l_inde->setText("KTP");
    list->show();
    list->Command4_Click();
    EXPECT_TRUE(voter->seen.isEmpty());
    EXPECT_TRUE(voter->isEnabled());
    EXPECT_EQ(candidates(), 0);
}

TEST_F(NikListTest, ViewOnlyListNeverHandsOver) {
    auto* voter = forms::get<VoterStandIn>();
    auto* list = forms::get<frm_isipendudukktp>();
    list->l_inde->setText("KTP");
    // The mode text is the same as in the voter tests, so this tag alone makes the difference:
    // click and key press neither enable the button nor hand over a number, and the list stays
    // open.
    list->dt_tempKTPTag = "mati";
    list->show();
    list->DBGrid1_Click();
    list->DBGrid1_KeyPress();
    EXPECT_FALSE(list->Command5->isEnabled());
    EXPECT_TRUE(voter->seen.isEmpty());
    EXPECT_NE(forms::find<frm_isipendudukktp>(), nullptr);
}

}  // namespace

