// The money type and the one amount reader.
#include "platform/text/Money.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using text::Money;

// Amounts are counted in ten-thousandths of a rupiah, so this largest count is
// 922.337.203.685.477,5807 rupiah.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

TEST(AmountReader, Table) {
    // The sign column says whether a minus is allowed. Dots group thousands and must leave exactly
    // three digits after each, so "1.5" is refused and not guessed to be 1,5 or 15. A comma takes
    // one to four decimals: "1.500.000,25" is 1500000,25 x 10000 = 15000002500 units. The negative
    // side reaches one unit further than the positive, so kMin is readable although its magnitude
    // does not fit a positive qint64.
    const struct { const char* typed; bool sign; std::optional<qint64> units; } cases[] = {
        {"1.500.000", false, 15000000000LL},
        {"1500000", false, 15000000000LL},
        {"1.500.000,25", false, 15000002500LL},
        {"1500000,25", false, 15000002500LL},
        {"0", false, 0},
        {"0,0001", false, 1},
        {"12,5", false, 125000},
        {"999", false, 9990000},
        {"1.000", false, 10000000},
        {"  1.500  ", false, 15000000},
        {"-25.000", true, -250000000LL},
        {"-0,5", true, -5000},
        {"-25.000", false, std::nullopt},   // no sign where none is allowed
        {"1.5", false, std::nullopt},
        {"1.50", false, std::nullopt},
        {"1.5000", false, std::nullopt},
        {"1500.000.0", false, std::nullopt},
        {"1234.567", false, std::nullopt},  // a first group of more than three digits
        {"1,500,000", false, std::nullopt},
        {"12abc", false, std::nullopt},
        {"125000 Rp", false, std::nullopt},
        {"Rp 125.000", false, std::nullopt},
        {"1,23456", false, std::nullopt},   // five decimals
        {"1,", false, std::nullopt},
        {",5", false, std::nullopt},
        {"1.", false, std::nullopt},
        {".500", false, std::nullopt},
        {"", false, std::nullopt},
        {"   ", false, std::nullopt},
        {"+5", true, std::nullopt},
        {"--5", true, std::nullopt},
        {"1 500", false, std::nullopt},
        {"922.337.203.685.477,5807", false, kMax},
        {"922337203685477,5808", false, std::nullopt},   // one unit past the largest
        {"-922.337.203.685.477,5808", true, kMin},
        {"-922337203685477,5809", true, std::nullopt},
        {"99999999999999999999999", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto m = text::readAmount(QString::fromUtf8(c.typed), c.sign);
        // Stops the case when the two disagree, so the dereference of c.units below has a value
        // whenever m has one.
        ASSERT_EQ(m.has_value(), c.units.has_value());
        if (m) {
            EXPECT_EQ(m->units(), *c.units);
        }
    }
}

TEST(AmountReader, WritingReadsBack) {
    // Both writers must keep all four decimals and the sign for this to hold, at the two extremes
    // as well. An empty optional never equals a Money, so a refused text fails the check too.
    for (qint64 u : {0LL, 1LL, 9999LL, 10000LL, 15000002500LL, -250000000LL, kMax, kMin}) {
        const Money m = Money::fromUnits(u);
        SCOPED_TRACE(u);
        EXPECT_EQ(text::readAmount(text::plainAmount(m), true), m);
        EXPECT_EQ(text::readAmount(text::groupedAmount(m), true), m);
    }
}

TEST(MoneyFormats, Table) {
    // The groupedRp column rounds to whole rupiah, halves away from zero: 1500000,5 becomes
    // 1.500.001 and its negative -1.500.001. It is empty when the amount rounds to zero, as 0,4999
    // does, while the other two columns keep the exact decimals and write zero as "0".
    const struct { qint64 units; const char* plain; const char* groupedRp; const char* grouped; } cases[] = {
        {0, "0", "", "0"},
        {15000000000LL, "1500000", "1.500.000", "1.500.000"},
        {15000002500LL, "1500000,25", "1.500.000", "1.500.000,25"},
        {15000005000LL, "1500000,5", "1.500.001", "1.500.000,5"},
        {-15000005000LL, "-1500000,5", "-1.500.001", "-1.500.000,5"},
        {4999, "0,4999", "", "0,4999"},
        {9990000, "999", "999", "999"},
        {kMax, "922337203685477,5807", "922.337.203.685.478", "922.337.203.685.477,5807"},
        {kMin, "-922337203685477,5808", "-922.337.203.685.478", "-922.337.203.685.477,5808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        const Money m = Money::fromUnits(c.units);
        EXPECT_EQ(text::plainAmount(m), QString::fromUtf8(c.plain));
        EXPECT_EQ(text::groupedRupiah(m), QString::fromUtf8(c.groupedRp));
        EXPECT_EQ(text::groupedAmount(m), QString::fromUtf8(c.grouped));
    }
}

TEST(MoneyArithmetic, CheckedAndRounded) {
    // A sum or difference that leaves the qint64 range comes back as nullopt instead of wrapping.
    EXPECT_EQ(text::checkedAdd(Money::fromUnits(kMax), Money::fromUnits(1)), std::nullopt);
    EXPECT_EQ(text::checkedSub(Money::fromUnits(kMin), Money::fromUnits(1)), std::nullopt);
    EXPECT_EQ(text::checkedAdd(Money::fromUnits(5), Money::fromUnits(-7))->units(), -2);
    // Scaling by 10000 would pass kMax here, since the largest whole amount that fits is
    // 922337203685477 rupiah.
    EXPECT_EQ(Money::fromRupiah(922337203685478LL), std::nullopt);
    EXPECT_EQ(Money::fromRupiah(-3)->units(), -30000);
    EXPECT_EQ(Money::fromUnits(15004999).roundedRupiah(), 1500);
    EXPECT_EQ(Money::fromUnits(15005000).roundedRupiah(), 1501);
    // Minus half a rupiah rounds away from zero to -1, while one unit less in size, -4999, rounds
    // to 0.
    EXPECT_EQ(Money::fromUnits(-5000).roundedRupiah(), -1);
    EXPECT_EQ(Money::fromUnits(-4999).roundedRupiah(), 0);
    EXPECT_TRUE(Money::fromUnits(20000).isWholeRupiah());
    EXPECT_FALSE(Money::fromUnits(20001).isWholeRupiah());
    EXPECT_FALSE(text::amountRefusedMessage(QStringLiteral("1.5")).isEmpty());
    // The message repeats the refused text in quotation marks, exactly as typed.
    EXPECT_TRUE(text::amountRefusedMessage(QStringLiteral("1.5")).contains(QStringLiteral("\"1.5\"")));
}

}  // namespace
