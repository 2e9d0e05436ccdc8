// The calculator: exact decimals, immediate execution, the keypad and the keyboard.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "accessories/ExactDecimal.h"
#include "accessories/frm_Kalkulator.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Timer.h"
#include "support/TempOffice.h"

namespace {

using namespace kalkulator;

// Each row follows one number through both writers. plainText keeps the decimals but drops closing
// zeros, so "2,50" becomes "2,5". pattern groups thousands with dots, rounds to three decimals,
// leaves out a leading zero and keeps the comma even with nothing behind it: "1,0004" shows as
// "1," and "-2,0005", rounded half away from zero, as "-2,001".
TEST(ExactDecimal, ReadsAndWritesAsTheOfficeWritesNumbers) {
    struct Case { const char* in; const char* plain; const char* shown; };
    const Case cases[] = {
        {"0", "0", ","},          {"12,5", "12,5", "12,5"},   {"1.234,5", "1234,5", "1.234,5"},
        {"-0,5", "-0,5", "-,5"},  {",25", "0,25", ",25"},     {"1,0005", "1,0005", "1,001"},
        {"1,0004", "1,0004", "1,"}, {"1234567", "1234567", "1.234.567,"},
        {"2,50", "2,5", "2,5"},   {"-2,0005", "-2,0005", "-2,001"},
    };
    for (const Case& c : cases) {
        const auto v = read(QString::fromUtf8(c.in));
        // A failed read has no value, so the row must stop the test here before *v is used below.
        ASSERT_TRUE(v) << c.in;
        EXPECT_EQ(plainText(*v), QString::fromUtf8(c.plain)) << c.in;
        EXPECT_EQ(pattern(*v), QString::fromUtf8(c.shown)) << c.in;
    }
    for (const char* bad : {"", " ", "-", ",", "1,2,3", "12a", "1e3"}) EXPECT_FALSE(read(QString::fromUtf8(bad))) << bad;
    // Division: 15 significant digits, the last rounded half away from zero.
    EXPECT_EQ(plainText(*divide(*read("1"), *read("3"))), "0,333333333333333");
    // The sixteenth digit of 0,6666... is a 6, so the fifteenth goes up to 7. The negative
    // quotient mirrors it, as the rounding goes away from zero on both sides.
    EXPECT_EQ(plainText(*divide(*read("2"), *read("3"))), "0,666666666666667");
    EXPECT_EQ(plainText(*divide(*read("-2"), *read("3"))), "-0,666666666666667");
    EXPECT_EQ(plainText(*divide(*read("10"), *read("4"))), "2,5");
    // The limit counts significant digits, not decimals: the quotient has 18 digits before the
    // comma, 15 are kept and the last three become zeros.
    EXPECT_EQ(plainText(*divide(*read("1000000000000000000"), *read("3"))), "333333333333333000");
    // Division by zero gives no value rather than a number, so callers have to test the result
    // before using it.
    EXPECT_FALSE(divide(*read("7"), *read("0")));
    // Binary floating point would give 0,30000000000000004 here; an exact "0,3" shows that the sum
    // is done in decimals.
    EXPECT_EQ(plainText(*add(*read("0,1"), *read("0,2"))), "0,3");
    EXPECT_EQ(plainText(*multiply(*read("12,5"), *read("2"))), "25");
}

// Opens a calculator for each test and requires, at the end of each, that no message box was
// raised.
class Calculator : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        k = forms::get<frm_Kalkulator>();
        k->show();
        k->activate();
    }
    void TearDown() override {
        // Closing the forms comes before the check of the boxes, so a message raised while closing
        // is caught too, and before the base class takes the office down.
        forms::unloadAll();
        EXPECT_TRUE(office->dialogs().boxes.empty()) << "the calculator shows no message";
        OfficeTest::TearDown();
    }
    // Keys of the keypad separated by blanks; the display after the last one.
    QString keys(const char* sequence) {
        // Splitting at blanks keeps keys of several characters whole: "00", "+/-" and "CE" are one
        // press each.
        for (const QString& key : QString::fromUtf8(sequence).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            k->press(key);
        // The tick is run by hand before the display is read, so the result does not depend on a
        // real timer having fired.
        k->Timer1_Timer();
        return k->l_neh->text();
    }
    frm_Kalkulator* k = nullptr;
};

TEST_F(Calculator, KeypadSequences) {
    struct Case { const char* keys; const char* display; const char* total; };
    // Operators work from left to right without precedence: "2 + 3 X 4 =" is (2 + 3) X 4 = 20. "1
    // : 3 = X 3 =" gives 1 although ,333 was shown, so the sum goes on with the full value and not
    // with the rounded display. Thirty nines times ten nines would need forty digits; there the
    // first number stays on display, as 7 does after "7 : 0 =".
    const Case cases[] = {
        {"1 2 + 3 =", "15", ""},
        {"2 + 3 X 4 =", "20", ""},
        {"1 0 - 4 - 3 =", "3", ""},
        {"7 : 0 =", "7", ""},
        {"5 X =", "5", ""},
        {"5 + =", "5", ""},
        {"3 - 3 =", "0", ""},
        {"1 : 3 =", ",333", ""},
        {"2 0 0 X 1 0 %", "", "20"},
        {"2 0 0 X 1 0 % =", "20", ""},
        {"5 00", "500", "0"},
        {"1 . 5", "1.5", "0"},                 // the decimal key types its own "."
        {"1 . 5 X 2 =", "3", ""},
        {"1 2 +/-", "-12", "0"},
        {"1 2 + 5 CE =", "12", ""},
        {"1 2 + 3 = =", "15", ""},
        {"0 . 1 + 0 . 2 =", ",3", ""},
        {"1 . 0 0 0 5 =", "1,001", ""},
        {"1 2 3 4 . 5 + 1 =", "1.235,5", ""},
        {"1 2 3 4 . 5 + 1 = =", "1.235,5", ""},
        {"1 : 3 = X 3 =", "1", ""},
        {"2 X 1 . 5 =", "3", ""},
        {"1 : 3 = X 3 = +/-", "-1", ""},
        {"9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 X 9 9 9 9 9 9 9 9 9 9 =",
         "999.999.999.999.999.999.999.999.999.999", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Each sequence needs a calculator without totals or operators from the one before. The
        // old form is unloaded and its deletion flushed before a new one is fetched, and k has to
        // be set again because it pointed to the old form.
        forms::unload<frm_Kalkulator>();
        ui::flushDeletedForms();
        k = forms::get<frm_Kalkulator>();
        k->show();
        EXPECT_EQ(keys(c.keys), QString::fromUtf8(c.display));
        EXPECT_EQ(k->l_tung->text(), QString::fromUtf8(c.total));
    }
}

TEST_F(Calculator, KeyboardActsAsTheKeys) {
    // typeText and sendKey name no widget; the keys go to whichever has the focus, so the entry
    // field must get it first.
    k->txt_play->setFocus();
    ui::typeText(QStringLiteral("12,5*2"));
    ui::sendKey(Qt::Key_Return);
    k->Timer1_Timer();
    EXPECT_EQ(k->l_neh->text(), "25");

    // "." is the decimal key too; "%" acts as its key; letters are no keys.
    ui::typeText(QStringLiteral("+0.5abc"));
    ui::sendKey(Qt::Key_Return);
    k->Timer1_Timer();
    EXPECT_EQ(k->l_neh->text(), "25,5");

    // A digit after a result goes on writing the result; Esc starts a new number.
    ui::typeText(QStringLiteral("1"));
    // The result 25,5 stays in the entry field as text, so the 1 is appended to it instead of
    // replacing it.
    EXPECT_EQ(k->txt_play->text(), "25,51");
    ui::sendKey(Qt::Key_Escape);
    ui::typeText(QStringLiteral("200*10%"));
    k->Timer1_Timer();
    EXPECT_EQ(k->l_neh->text(), "") << "the operator typed never shows";
    // 10% of 200 is already worked out when "%" is typed, without Return: 200 * 10 / 100 = 20,
    // shown as the total.
    EXPECT_EQ(k->l_tung->text(), "20");

    // Esc empties the entry; the total and the pending operator stay.
    ui::typeText(QStringLiteral("+7"));
    ui::sendKey(Qt::Key_Escape);
    EXPECT_EQ(k->txt_play->text(), "");
    EXPECT_EQ(k->l_oper->text(), "43");
    ui::typeText(QStringLiteral("3"));
    ui::sendKey(Qt::Key_Return);
    // 20 + 3 = 23 shows that Esc dropped only the 7: the total of 20 and the plus typed before it
    // were still waiting.
    EXPECT_EQ(k->txt_play->text(), "23");
    EXPECT_EQ(ui::keyTarget(), k->txt_play);
}

}  // namespace
