// Number patterns with Indonesian separators, Val, the leading whole number and Str.
#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Rounding goes by the decimal digits and half goes away from zero: -2.5 gives -3, and 1.005 gives
// 1,01 although the nearest double lies just below it.
TEST(NumberPatterns, Table) {
    // Patterns use a comma for grouping and a dot for decimals, and the output swaps them. A #
    // writes nothing for a missing digit, so a value that rounds to zero leaves only the literals
    // and no minus sign, while 0 pads. A percent sign multiplies by 100 before rounding: 0.12345
    // becomes 12.345, then 12,35%. A comma after the last digit place divides by 1000: 1234567
    // becomes 1234.567, then 1235.
    const struct { double value; const char* pattern; const char* expected; } cases[] = {
        {0, "#,#", ""},
        {5, "#,#", "5"},
        {999, "#,#", "999"},
        {1000, "#,#", "1.000"},
        {2500, "#,#", "2.500"},
        {1234567, "#,#", "1.234.567"},
        {1234567890123.0, "#,#", "1.234.567.890.123"},
        {-1234, "#,#", "-1.234"},
        {-1000000, "#,#", "-1.000.000"},
        {2500.5, "#,#", "2.501"},
        {2499.49, "#,#", "2.499"},
        {-2.5, "#,#", "-3"},
        {0.4, "#,#", ""},
        {-0.4, "#,#", ""},
        {0.5, "#,#", "1"},
        {2500, "Rp #,#", "Rp 2.500"},
        {0, "Rp #,#", "Rp "},
        {-2500, "Rp #,#", "-Rp 2.500"},
        {2500, "##", "2500"},
        {-5, "##", "-5"},
        {0, "##", ""},
        {7, "###", "7"},
        {1500, "#,###", "1.500"},
        {0, "#,###", ""},
        {1500, "'#,###", "'1.500"},
        {7, "000", "007"},
        {1234, "000", "1234"},
        {0, "0", "0"},
        {0.5, "#,###.##%", "50,%"},
        {0.12345, "#,###.##%", "12,35%"},
        {12.3456, "#,###.##%", "1.234,56%"},
        {0, "#,###.##%", ",%"},
        {0.123456, "#,###.###%", "12,346%"},
        {1234.5, "#,##0.00", "1.234,50"},
        {0, "#,##0.00", "0,00"},
        {1.005, "#,##0.00", "1,01"},
        {999.995, "#,##0.00", "1.000,00"},
        {2.25, "0.0", "2,3"},
        {-2.25, "0.0", "-2,3"},
        {-1234, "#,##0;(#,##0)", "(1.234)"},
        {1234, "#,##0;(#,##0)", "1.234"},
        {0, "#,##0;-#,##0;\"nol\"", "nol"},
        {1234567, "#,", "1235"},
        {1234567890, "#,##0,", "1.234.568"},
        {5, "\\#0", "#5"},
        {2500, "", "2500"},
        {0.5, "", "0,5"},
        {-12.75, "", "-12,75"},
        {5, "Rp", "Rp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::formatNumber(c.value, c.pattern).toStdString(), c.expected)
            << c.value << " with " << c.pattern;
}

// The quick running number writes what the "#,#" pattern writes (to the 15 digits a
// pattern keeps).
TEST(FormatNumber, GroupedWholeAsThePattern) {
    // Zero must come out empty in both. The largest value has 15 digits, so the conversion to
    // double is still exact.
    for (long long n : {0LL, 1LL, 9LL, 10LL, 999LL, 1000LL, 1006LL, 99999LL, 100000LL, 1234567LL,
                        -1LL, -999LL, -1000LL, -1234567LL, 999999999999999LL})
        EXPECT_EQ(text::groupedWhole(n), text::formatNumber(double(n), "#,#")) << n;
}

TEST(Val, Table) {
    // Blanks are skipped even between digits, so "1 2 3" reads 123. Only a dot is a decimal
    // separator, so "1,5" stops at 1. An exponent without digits is dropped, and &O17 is 1 * 8 + 7
    // = 15.
    const struct { const char* text; double expected; } cases[] = {
        {"12abc", 12},   {"abc", 0},       {"", 0},          {"  42", 42},
        {"1 2 3", 123},  {"-12", -12},     {"+7", 7},        {"- 5", -5},
        {"3.14xyz", 3.14}, {"1.2.3", 1.2}, {"1,5", 1},       {".5", 0.5},
        {"&HFF", 255},   {"&hff", 255},    {"&O17", 15},     {"&H", 0},
        {"1e3", 1000},   {"1E", 1},        {"2d2", 200},     {"1e-2", 0.01},
        {"\t7\n8", 78},  {"0001", 1},      {"1.234", 1.234}, {"e5", 0},
        {"-", 0},        {"--1", 0},       {"3 Dikiri", 3},  {"RT 05", 0},
    };
    // The comparison allows a few units in the last place, as fractions like 0.01 have no exact
    // double.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(text::val(c.text), c.expected) << c.text;
}

TEST(WholeNumber, Table) {
    // Unlike Val, a blank after the first digit ends the number, so "1 2" reads 1.
    const struct { const char* text; qint64 expected; } cases[] = {
        {"3", 3},      {" 4 Dikiri", 4}, {"x3", 0},     {"", 0},
        {"2.7", 2},    {"-12", -12},     {"+8", 8},     {"00012", 12},
        {"1 2", 1},    {"-", 0},         {"\t9", 9},
    };
    for (const auto& c : cases) EXPECT_EQ(text::wholeNumber(c.text), c.expected) << c.text;
    // Too many digits for a qint64 must stop at its maximum, not wrap round.
    EXPECT_EQ(text::wholeNumber("99999999999999999999999"), std::numeric_limits<qint64>::max());
}

TEST(Str, Table) {
    // A number that is not negative keeps a blank in the sign's place. The decimal separator here
    // is a dot, and the zero before it is dropped.
    const struct { double value; const char* expected; } cases[] = {
        {2500, " 2500"}, {-2500, "-2500"}, {0, " 0"},   {0.5, " .5"},
        {-0.5, "-.5"},   {2.25, " 2.25"},  {1e16, " 1E+16"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::str(c.value).toStdString(), c.expected) << c.value;
}

}  // namespace
