// Indonesian day and month names, date patterns, the typed date form and the date reader.
#include "platform/text/Dates.h"
#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

namespace {

// Turns Qt text into a UTF-8 std::string, so EXPECT_EQ compares it by content with a char literal
// and a failure prints readable words.
std::string s(const QString& q) { return q.toStdString(); }

TEST(DayAndMonthNames, WeekdaysFromSundayAsOne) {
    // 8 March 2026 falls on a Sunday, and the loop depends on it: offset i has to land on entry i
    // of both tables and on weekday number i + 1. This numbering differs from QDate::dayOfWeek,
    // which counts Monday as 1 and Sunday as 7.
    const QDate sunday(2026, 3, 8);
    const char* full[] = {"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jum'at", "Sabtu"};
    const char* brief[] = {"Min", "Sen", "Sel", "Rab", "Kam", "Jum", "Sab"};
    for (int i = 0; i < 7; ++i) {
        const QDate d = sunday.addDays(i);
        EXPECT_EQ(text::weekday(d), i + 1);
        EXPECT_EQ(s(text::dayName(d)), full[i]);
        EXPECT_EQ(s(text::shortDayName(d)), brief[i]);
        EXPECT_EQ(s(text::dayNameOfWeekday(i + 1)), full[i]);
    }
    EXPECT_EQ(s(text::dayName(QDate(1945, 8, 17))), "Jum'at");
    EXPECT_EQ(s(text::dayName(QDate(2026, 3, 10))), "Selasa");
    // Numbers outside 1 to 7 yield empty text instead of wrapping round, and so does an invalid
    // date.
    EXPECT_TRUE(text::dayNameOfWeekday(0).isEmpty());
    EXPECT_TRUE(text::dayNameOfWeekday(8).isEmpty());
    EXPECT_TRUE(text::dayName(QDate()).isEmpty());
}

TEST(DayAndMonthNames, Months) {
    const char* full[] = {"Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli",
                          "Agustus", "September", "Oktober", "November", "Desember"};
    const char* brief[] = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun", "Jul", "Agu", "Sep", "Okt",
                           "Nov", "Des"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(s(text::monthName(m)), full[m - 1]);
        EXPECT_EQ(s(text::shortMonthName(m)), brief[m - 1]);
        // With no hour before it and no seconds after it, a run of m is a month, so the pattern
        // must give the same names as the two lookups above.
        EXPECT_EQ(s(text::format(QDate(2026, m, 1), "mmmm")), full[m - 1]);
        EXPECT_EQ(s(text::format(QDate(2026, m, 1), "mmm")), brief[m - 1]);
    }
    EXPECT_TRUE(text::monthName(0).isEmpty());
    EXPECT_TRUE(text::monthName(13).isEmpty());
    EXPECT_TRUE(text::shortMonthName(13).isEmpty());
}

TEST(DatePatterns, Table) {
    // Day 5, month 3, minute 7 and second 9 are single digits that all differ, so a lost leading
    // zero or a month taken for minutes shows in the result. The hour is past noon, which lets the
    // AM/PM rows tell 14 from 2.
    const QDateTime t(QDate(2026, 3, 5), QTime(14, 7, 9));   // a Thursday afternoon
    // The meaning of m depends on its neighbours: "mm" alone is the month, 03, but after hours or
    // before seconds it is the minutes, 07. Letter case makes no difference. An AM/PM or a/p mark
    // switches h to twelve hours, and a backslash or quotes keep letters literal. The y row is the
    // day of the year, 31 + 28 + 5 = 64; w is the weekday with Sunday as 1, so Thursday is 5.
    const struct { const char* pattern; const char* expected; } cases[] = {
        {"dd mmmm yyyy", "05 Maret 2026"},
        {"dddd, dd mmmm yyyy", "Kamis, 05 Maret 2026"},
        {"dd mmm yyyy", "05 Mar 2026"},
        {"dddd", "Kamis"},
        {"dddd, ", "Kamis, "},
        {"dd-mm-yyyy", "05-03-2026"},
        {"yyyymmdd", "20260305"},
        {"yyyy-mm-dd", "2026-03-05"},
        {"hhmmss", "140709"},
        {"d mmmm yyyy", "5 Maret 2026"},
        {"mmmm", "Maret"},
        {"mmmm yyyy", "Maret 2026"},
        {"yyyy", "2026"},
        {"hh:mm:ss", "14:07:09"},
        {"hh:mm", "14:07"},
        {"hh:nn", "14:07"},
        {"mm:ss", "07:09"},
        {"mm", "03"},
        {"m", "3"},
        {" dd mmmm yyyy", " 05 Maret 2026"},
        {"DD mmmm yyyy", "05 Maret 2026"},
        {"dd mMM yyyy", "05 Mar 2026"},
        {"DD-MM-YYYY", "05-03-2026"},
        {"d/m/yy", "5/3/26"},
        {"ddd", "Kam"},
        {"h:n:s", "14:7:9"},
        {"hh:mm AM/PM", "02:07 PM"},
        {"h a/p", "2 p"},
        {"\\d\\d dd", "dd 05"},
        {"\"Tanggal\" dd", "Tanggal 05"},
        {"q", "1"},
        {"y", "64"},
        {"w", "5"},
        {"ddddd", "05-03-2026"},
        {"dddddd", "Kamis, 05 Maret 2026"},
        {"c", "05-03-2026 14:07:09"},
        {"ttttt", "14:07:09"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(s(text::format(t, c.pattern)), c.expected) << c.pattern;
}

TEST(DatePatterns, DateAloneIsMidnightTimeAloneIsDayZero) {
    EXPECT_EQ(s(text::format(QDate(1945, 8, 17), "dddd, dd mmmm yyyy")), "Jum'at, 17 Agustus 1945");
    EXPECT_EQ(s(text::format(QDate(2026, 1, 15), "yyyymmdd hhmmss")), "20260115 000000");
    EXPECT_EQ(s(text::format(QTime(9, 5, 0), "hhmmss")), "090500");
    // On the twelve-hour clock hour 0 is written 12, not 00.
    EXPECT_EQ(s(text::format(QTime(0, 0), "hh:mm AM/PM")), "12:00 AM");
    EXPECT_EQ(s(text::format(QDate(999, 1, 2), "yyyy")), "0999");
}

TEST(DatePatterns, InvalidGivesEmpty) {
    // An invalid value empties the whole result, so not even the pattern's separators come
    // through. The comparison with "" holds for a null QString too.
    EXPECT_EQ(text::format(QDate(), "dd mmmm yyyy"), "");
    EXPECT_EQ(text::format(QDateTime(), "dd-mm-yyyy"), "");
    EXPECT_EQ(text::format(QTime(), "hh:mm"), "");
    EXPECT_EQ(text::shortDate(QDate()), "");
    EXPECT_EQ(text::generalDate(QDateTime()), "");
}

TEST(DatePatterns, ShortAndGeneralForms) {
    EXPECT_EQ(s(text::shortDate(QDate(2026, 1, 5))), "05-01-2026");
    EXPECT_EQ(s(text::timeText(QTime(7, 3, 1))), "07:03:01");
    EXPECT_EQ(s(text::generalDate(QDateTime(QDate(2026, 1, 5), QTime(7, 3, 1)))), "05-01-2026 07:03:01");
    // The time is left out at exactly midnight, so this text is the same as shortDate gives for
    // that day.
    EXPECT_EQ(s(text::generalDate(QDateTime(QDate(2026, 1, 5), QTime(0, 0)))), "05-01-2026");
}

TEST(TypedDate, Table) {
    // parseDate wants two digits, two digits and four digits joined by hyphens; blanks may
    // surround the date but not split it. The day must also exist, so 29 February passes in 2024,
    // a leap year, and fails in 2023. The year has to lie in the accepted span, which starts at
    // 1900. Refusal is an invalid QDate, and two invalid dates compare equal.
    const struct { const char* typed; QDate expected; } cases[] = {
        {"05-03-2026", QDate(2026, 3, 5)},
        {" 05-03-2026 ", QDate(2026, 3, 5)},
        {"29-02-2024", QDate(2024, 2, 29)},
        {"31-12-1999", QDate(1999, 12, 31)},
        {"01-01-1900", QDate(1900, 1, 1)},
        {"31-02-2020", QDate()},
        {"29-02-2023", QDate()},
        {"31-04-2026", QDate()},
        {"00-01-2020", QDate()},
        {"01-13-2020", QDate()},
        {"01-01-0000", QDate()},
        {"01-01-0001", QDate()},
        {"31-12-1899", QDate()},
        {"05-03-9999", QDate()},
        {"5-3-2026", QDate()},
        {"05/03/2026", QDate()},
        {"05.03.2026", QDate()},
        {"05-03-26", QDate()},
        {"2026-03-05", QDate()},
        {"05 - 03 - 2026", QDate()},
        {"05-03-2026x", QDate()},
        {"05 Maret 2026", QDate()},
        {"aa-bb-cccc", QDate()},
        {"", QDate()},
    };
    for (const auto& c : cases) EXPECT_EQ(text::parseDate(c.typed), c.expected) << c.typed;
}

TEST(ReadDate, Table) {
    const QDate d(2026, 3, 5);
    // readDate takes more forms than parseDate: one-digit days and months, other separators, month
    // names in either case with spelling variants such as "Agt" and "Nopember", a leading weekday
    // name, and year-first order. It still refuses an unknown leading word, a trailing time, a
    // two-digit year and years outside the span.
    const struct { const char* written; QDate expected; } cases[] = {
        {"05-03-2026", d},
        {"5-3-2026", d},
        {"05/03/2026", d},
        {"5.3.2026", d},
        {"05 Maret 2026", d},
        {"5 maret 2026", d},
        {"  05   MARET  2026 ", d},
        {"05 Mar 2026", d},
        {"05-Mar-2026", d},
        {"Kamis, 05 Maret 2026", d},
        {"2026-03-05", d},
        {"17 Agustus 1945", QDate(1945, 8, 17)},
        {"Jum'at, 17 Agustus 1945", QDate(1945, 8, 17)},
        {"17 Agt 1945", QDate(1945, 8, 17)},
        {"30 Nopember 2020", QDate(2020, 11, 30)},
        {"1 Pebruari 2021", QDate(2021, 2, 1)},
        {"05 Maretx 2026", QDate()},
        {"31 Februari 2020", QDate()},
        {"05-03-26", QDate()},
        {"Besok, 05-03-2026", QDate()},
        {"05 13 2026", QDate()},
        {"Maret 2026", QDate()},
        {"05-03-2026 10:00", QDate()},
        {"01-01-0001", QDate()},
        {"0001-01-01", QDate()},
        {"31 Desember 1899", QDate()},
        {"05-03-9999", QDate()},
        {"", QDate()},
    };
    for (const auto& c : cases) EXPECT_EQ(text::readDate(c.written), c.expected) << c.written;
}

TEST(ReadDate, ReadsBackWhatTheSystemWrites) {
    // Steps of seven days reach every month of 2024. 1 January 2024 is a Monday, so the weekday
    // written in the long form is "Senin" throughout.
    for (QDate day(2024, 1, 1); day < QDate(2025, 1, 1); day = day.addDays(7)) {
        EXPECT_EQ(text::parseDate(text::shortDate(day)), day);
        EXPECT_EQ(text::readDate(text::shortDate(day)), day);
        EXPECT_EQ(text::readDate(text::format(day, "dd mmmm yyyy")), day);
        EXPECT_EQ(text::readDate(text::format(day, "dddd, dd mmmm yyyy")), day);
        EXPECT_EQ(text::readDate(text::format(day, "dd mmm yyyy")), day);
    }
}

TEST(ReadTime, HoursAndMinutesWithOptionalSeconds) {
    struct Case { const char* typed; QTime expected; };
    // The hour may have one or two digits, but minutes and seconds need exactly two, so "9:30" is
    // read and "9:3" is not. A colon or a dot separates the parts, and at least one separator is
    // required.
    const Case cases[] = {
        {"09:30", QTime(9, 30)},       {"9:30", QTime(9, 30)},         {"09.30", QTime(9, 30)},
        {" 23:59 ", QTime(23, 59)},    {"00:00", QTime(0, 0)},         {"09:30:15", QTime(9, 30, 15)},
        {"9.30.05", QTime(9, 30, 5)},
        {"", QTime()},                 {"24:00", QTime()},             {"09:60", QTime()},
        {"09:30:60", QTime()},         {"9:3", QTime()},               {"0930", QTime()},
        {"09:", QTime()},              {"09:30:1504:15", QTime()},     {"a9:30", QTime()},
        {"-1:30", QTime()},            {"123:30", QTime()},
    };
    for (const auto& c : cases) EXPECT_EQ(text::readTime(c.typed), c.expected) << c.typed;
    // Seconds are written only when they are not zero; both forms are ones readTime accepts.
    EXPECT_EQ(text::typedTimeText(QTime(9, 5)), "09:05");
    EXPECT_EQ(text::typedTimeText(QTime(9, 5, 7)), "09:05:07");
    EXPECT_EQ(text::typedTimeText(QTime()), "");
}

}  // namespace

// "Far ahead" is counted from the program's today, so a test clock moves it.
TEST(TypedDate, YearsAheadCountFromToday) {
    // parseDate is handed no clock, so the installed one is state shared with whatever runs later
    // in this process.
    sys::Clock::install(std::make_unique<sys::TestClock>(QDateTime(QDate(2026, 1, 15), QTime(9, 0))));
    // The limit goes by calendar year, 2026 + 100 = 2126, and not by the day: 31 December 2126
    // passes although today is 15 January.
    EXPECT_EQ(text::parseDate("31-12-2126"), QDate(2126, 12, 31));
    EXPECT_EQ(text::parseDate("01-01-2127"), QDate());
    EXPECT_EQ(text::readDate("1 Januari 2127"), QDate());
    EXPECT_FALSE(text::withinDateYears(QDate(1, 1, 1)));
    EXPECT_TRUE(text::withinDateYears(QDate(1900, 1, 1)));
    // The EXPECT checks above let the test run on after a failure, so this line is still reached
    // and the fixed 2026 date does not stay in force. An ASSERT before it could return early and
    // skip it.
    sys::Clock::install(nullptr);
}
