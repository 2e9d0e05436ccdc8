/*
 * Covers the proposal of the next register number and of the next place on a family card. Register
 * numbers are texts, so their leading digits are read as a value; the highest value in the living,
 * dead, departed and deleted tables plus one is the proposal, filled with zeros to the width kept
 * in the settings. The same results are required with and without the index on those values. Tests
 * empty the tables first, since one leftover number would raise every proposal.
 */
#include "common/Numbering.h"
#include "common/RegisterIndexes.h"

#include "support/TempOffice.h"
#include "resb_fixture.h"

#include <gtest/gtest.h>

namespace {

using numbering::leadingValue;
using numbering::rubahNomor;

// Blanks in front are skipped, then digits are read up to the first other character: "7.9" gives
// 7. A sign is not a digit, so "-5" and "+5" give 0, as does a text without digits. A value too
// large for 64 bits stops at the largest one instead of wrapping round.
TEST(Numbering, LeadingValue) {
    const struct { const char* text; long long value; } cases[] = {
        {"000123", 123}, {"12A", 12}, {"A12", 0}, {"", 0}, {"  42", 42}, {"-5", 0},
        {"+5", 0}, {"0", 0}, {"7.9", 7}, {"99999999999999999999999", 9223372036854775807LL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leadingValue(QString::fromLatin1(c.text)), c.value);
    }
}

// Zeros are put in front until the width is reached, but no more than 20: "7" at width 30 would
// need 29 and gets 20. A text is never shortened, so a register that has outgrown its width keeps
// its numbers whole.
TEST(Numbering, RubahNomorPadsToTheWidth) {
    const struct { const char* text; long long width; const char* padded; } cases[] = {
        {"1", 5, "00001"},
        {"124", 6, "000124"},
        {"1000", 3, "1000"},              // longer than the width: unchanged
        {"12345", 5, "12345"},            // exactly as wide
        {"7", 30, "000000000000000000007"},   // at most 20 zeros
        {"", 4, "0000"},
        {"", 30, "00000000000000000000"},
        {"7", 0, "7"},
        {"AB", 4, "00AB"},                // any text is filled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rubahNomor(QString::fromLatin1(c.text), c.width), QString::fromLatin1(c.padded));
    }
}

class NumberingDb : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        penduduk = office->open(dbfile::Penduduk);
        setting = office->open(dbfile::Setting);
        // All four tables are emptied because the highest number is taken over all of them.
        for (const char* t : {Penduduk::Table, Meninggal::Table, Pindah::Table,
                              DataYangDihapus::Table})
            resb::emptyTable(*penduduk, t);
    }
    db::DatabasePtr penduduk, setting;
};

// The width may be stored as text: "6" is read as 6. Zero and null are kept apart: zero is a width
// that pads nothing, null gives no value at all.
TEST_F(NumberingDb, RegisterWidthFromField16) {
    resb::setSeting(*setting, Setingan::DigitInduk, QStringLiteral("6"));
    EXPECT_EQ(numbering::registerWidth(*setting), 6);
    resb::setSeting(*setting, Setingan::DigitInduk, 0);
    EXPECT_EQ(numbering::registerWidth(*setting), 0);   // 0: nothing padded
    resb::setSeting(*setting, Setingan::DigitInduk, QVariant());
    EXPECT_FALSE(numbering::registerWidth(*setting).has_value());   // missing: unpadded
}

TEST_F(NumberingDb, EmptyRegisterProposesOne) {
    EXPECT_EQ(numbering::nextInduk(*penduduk), 1);
    EXPECT_EQ(numbering::nextIndukText(*penduduk, 5), QStringLiteral("00001"));
    EXPECT_EQ(numbering::nextIndukText(*penduduk, std::nullopt), QStringLiteral("1"));
}

// The values are 123, 12 and 0, so 124 is next and is filled to "000124". An empty or null number
// must neither stop the search nor change its result.
TEST_F(NumberingDb, NextNumberAboveTheHighestNumericValue) {
    resb::addResident(*penduduk, "000123");
    resb::addResident(*penduduk, "12A");
    resb::addResident(*penduduk, "A999");     // counts as 0
    resb::addResident(*penduduk, "");         // passed over
    penduduk->insert(QString::fromLatin1(Penduduk::Table), std::vector<QVariant>(58));  // null
    EXPECT_EQ(numbering::highestInduk(*penduduk), 123);
    EXPECT_EQ(numbering::nextIndukText(*penduduk, 6), QStringLiteral("000124"));
}

TEST_F(NumberingDb, NumbersOfTheDeadDepartedAndDeletedAreNeverGivenAgain) {
    resb::addResident(*penduduk, "000100");
    // The rows of earlier cases stay in place, so the numbers have to rise from case to case: 120,
    // 130 and 140 each become the highest, and the next number shows that their table was counted.
    struct { const char* table; const char* induk; long long next; } cases[] = {
        {Meninggal::Table, "000120", 121},
        {Pindah::Table, "000130", 131},
        {DataYangDihapus::Table, "000140", 141},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        std::vector<QVariant> row(penduduk->fieldCount(QString::fromLatin1(c.table)));
        row[Penduduk::NoInduk] = QString::fromLatin1(c.induk);
        penduduk->insert(QString::fromLatin1(c.table), row);
        EXPECT_EQ(numbering::nextInduk(*penduduk), c.next);
    }
}

// "  777" counts as 777, above the 100 of the first resident; in " x900" a letter follows the
// blank, so it counts as 0.
TEST_F(NumberingDb, LeadingBlanksAreSkipped) {
    resb::addResident(*penduduk, "000100");
    resb::addResident(*penduduk, "  777");
    resb::addResident(*penduduk, " x900");
    EXPECT_EQ(numbering::highestInduk(*penduduk), 777);
}

// The highest number is the same whether the file has the index of the numbers' values (read
// from its top) or not (an older file): texts the engine's cast reads as a number but the
// register does not (a sign, a tab in front) count as 0, a value beyond 64 bits as the largest.
TEST_F(NumberingDb, HighestNumberWithAndWithoutTheValueIndex) {
    // In the first case "+900", tab 950 and "-990" count as 0 and " 0077" as 77, which leaves 100.
    // In the last case the unsigned long number gives the largest 64-bit value, while the signed
    // one again counts as 0.
    const struct { std::vector<const char*> numbers; long long highest; } cases[] = {
        {{"000100", "+900", "\t950", "-990", " 0077"}, 100},
        {{"+900", "\t950", "A12"}, 0},
        {{"000100", " 0400", "0300x", "12.9"}, 400},
        {{"5", "99999999999999999999999", "+99999999999999999999999"}, 9223372036854775807LL},
    };
    // The pass with the indexes has to come first: the second pass drops them, and they are not
    // built again until both are done.
    for (const bool indexed : {true, false}) {
        if (!indexed)
            for (const char* t : {Penduduk::Table, Meninggal::Table, Pindah::Table, DataYangDihapus::Table})
                penduduk->exec(QStringLiteral("DROP INDEX IF EXISTS %1")
                                   .arg(db::quotedName(registerindexes::noIndukValueIndex(QString::fromLatin1(t)))));
        // Makes sure that the two passes really differ; without this check a missing index would
        // let the same path be tested twice.
        for (const char* t : {Penduduk::Table, Meninggal::Table, Pindah::Table, DataYangDihapus::Table})
            ASSERT_EQ(penduduk->query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"),
                                      {registerindexes::noIndukValueIndex(QString::fromLatin1(t))})
                          .size(),
                      indexed ? 1u : 0u)
                << t;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (indexed ? "indexed " : "no index ") << c.numbers.front());
            // The cases write to these two tables only, so emptying both is enough to keep one
            // case out of the next.
            resb::emptyTable(*penduduk, Penduduk::Table);
            resb::emptyTable(*penduduk, Pindah::Table);
            for (size_t i = 0; i < c.numbers.size(); ++i) {
                // The last number of each case is a departed resident's.
                const char* table = i + 1 == c.numbers.size() ? Pindah::Table : Penduduk::Table;
                std::vector<QVariant> row(penduduk->fieldCount(QString::fromLatin1(table)));
                row[Penduduk::NoInduk] = QString::fromLatin1(c.numbers[i]);
                penduduk->insert(QString::fromLatin1(table), row);
            }
            EXPECT_EQ(numbering::highestInduk(*penduduk), c.highest);
        }
    }
    // The indexes back, one register gone (an older file): the others still count.
    registerindexes::ensure(*penduduk);
    penduduk->dropTable(QString::fromLatin1(DataYangDihapus::Table));
    // The departed table is not emptied and still holds the signed number of the last case.
    resb::emptyTable(*penduduk, Penduduk::Table);
    resb::addResident(*penduduk, "000555");
    EXPECT_EQ(numbering::highestInduk(*penduduk), 555);   // the departed "+999...": 0
}

// The highest number is 99, so the next is 100; an offset of 3 makes it 103. A text without
// digits, such as "PROSES", has the value 0 and leaves the proposal at 100.
TEST_F(NumberingDb, FollowerOffsetOfAnArrival) {
    resb::addResident(*penduduk, "00099");
    EXPECT_EQ(numbering::nextIndukText(*penduduk, 5, 3), QStringLiteral("00103"));
    EXPECT_EQ(numbering::nextIndukText(*penduduk, 5, leadingValue("PROSES")),
              QStringLiteral("00100"));
}

// The next place is one above the highest on the card, and gaps are not filled: 1, 2 and 4 give 5.
// Card texts are compared exactly; if the blank at the end of "3201-01 " were ignored, its place 8
// would make the answer 9. A card without members, or no card at all, starts at 1.
TEST_F(NumberingDb, FamilyOrder) {
    resb::addResident(*penduduk, "1", {}, {}, "3201-01", "1");
    resb::addResident(*penduduk, "2", {}, {}, "3201-01", "2");
    resb::addResident(*penduduk, "3", {}, {}, "3201-01", "4");
    resb::addResident(*penduduk, "4", {}, {}, "3201-01", "x");    // passed over
    resb::addResident(*penduduk, "5", {}, {}, "3201-02", "9");
    resb::addResident(*penduduk, "6", {}, {}, "3201-01 ", "8");   // trailing blank: other card
    resb::addResident(*penduduk, "7", {}, {}, "3201-0a", "7");
    resb::addResident(*penduduk, "8", {}, {}, "3201-0A", "6");    // other letter case
    EXPECT_EQ(numbering::nextUrutKK(*penduduk, "3201-01"), 5);
    EXPECT_EQ(numbering::nextUrutKK(*penduduk, "3201-02"), 10);
    EXPECT_EQ(numbering::nextUrutKK(*penduduk, "3201-0a"), 8);
    EXPECT_EQ(numbering::nextUrutKK(*penduduk, "3201-99"), 1);    // no member
    EXPECT_EQ(numbering::nextUrutKK(*penduduk, ""), 1);
}

}  // namespace
