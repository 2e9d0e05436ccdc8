#pragma once
// Dates as the office reads and writes them: Indonesian day and month names, the date
// patterns of letters, reports and grids ("dd mmmm yyyy", "dddd, dd mmmm yyyy", "dd-mm-yyyy",
// "yyyymmdd", "hhmmss", ...) and the typed form "DD-MM-YYYY".

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace text {

// The weekday as the system numbers it: 1 Sunday ("Minggu") to 7 Saturday ("Sabtu").
int weekday(const QDate& date);
// "Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jum'at", "Sabtu"; empty outside 1..7.
QString dayNameOfWeekday(int weekday);
// The day name of a date; empty for an invalid date.
QString dayName(const QDate& date);
// "Min", "Sen", "Sel", "Rab", "Kam", "Jum", "Sab" (pattern "ddd").
QString shortDayName(const QDate& date);
// "Januari" .. "Desember" for 1..12; empty otherwise.
QString monthName(int month);
// "Jan", "Feb", "Mar", "Apr", "Mei", "Jun", "Jul", "Agu", "Sep", "Okt", "Nov", "Des".
QString shortMonthName(int month);

// Formats by a date pattern in the way the system's formatting reads it. Pattern letters
// are read without regard to case:
//   d dd          day without / with leading zero     ddd dddd  short / full day name
//   ddddd         the short date ("dd-mm-yyyy")        dddddd    "dddd, dd mmmm yyyy"
//   m mm          month without / with leading zero   mmm mmmm  short / full month name
//   yy yyyy       two- / four-digit year               y         day of the year
//   h hh          hour (0-23)                         n nn      minute
//   s ss          second                              q         quarter    w  weekday (1 Sunday)
//   ttttt         the time ("hh:mm:ss")               c         the general date
//   AM/PM am/pm A/P a/p  twelve-hour clock with that marker
// "m" and "mm" right after an hour or right before a second mean minutes. "\x" writes x as it
// is, text in double quotes is written as it stands, and every other character is written
// literally. An invalid date gives the empty text.
QString format(const QDateTime& value, const QString& pattern);
QString format(const QDate& date, const QString& pattern);
QString format(const QTime& time, const QString& pattern);

// The short date form of the system: "dd-mm-yyyy", the same form in which dates are typed,
// so that a date written by a look-up reads back through parseDate.
QString shortDate(const QDate& date);
// The time form of the system: "hh:mm:ss".
QString timeText(const QTime& time);
// Reads a time of day as it is typed: hours and minutes, optionally seconds, with ":" or "."
// between ("9:30", "09.30", "09:30:15"; blanks around the whole are ignored). One or two digits
// of hour (0-23), two of minutes and seconds (0-59). Anything else gives an invalid time.
QTime readTime(const QString& text);
// The time as the office writes a typed one: "hh:mm", or "hh:mm:ss" when it has seconds.
QString typedTimeText(const QTime& time);
// The general date: the short date, followed by a blank and the time unless it is midnight.
QString generalDate(const QDateTime& value);

// The years a date of the office may have: from 1900 to a hundred years after today
// (sys::today). A date outside them (01-01-0001, a slip of the year's digits) is a bad date
// wherever one is typed or read back, as an impossible date is.
inline constexpr int kFirstDateYear = 1900;
inline constexpr int kYearsAhead = 100;
bool withinDateYears(const QDate& date);

// The typed form: exactly "DD-MM-YYYY" (two-digit day and month, four-digit year, "-"
// between them; blanks around the whole are ignored). Anything else, impossible dates such
// as 31-02-2020 and dates outside the years above give an invalid date.
QDate parseDate(const QString& text);

// Reads a date the system itself wrote as text: the typed form, the day and month with one or
// two digits, "-", "/", "." or a blank between the parts, the month as a number or by its
// Indonesian name (full or short, any case, also "Pebruari" and "Nopember"), an optional day
// name and comma before it ("Senin, 05 Januari 2026"), and ISO "yyyy-mm-dd". The year always
// has four digits. Anything else, and a date outside the years above, gives an invalid date.
QDate readDate(const QString& text);

}  // namespace text
