#pragma once
// The calendar's rules for one date: the day label (weekday and market day), the wuku number,
// the zodiac sign and the distance from today.

#include <QDate>
#include <QString>

namespace kalender {

// Weekday name, a blank and the market-day name ("Jum'at Legi"); the key of the day's
// fortunes. Dates up to 1 January 1900 have no market day: the label ends in the blank.
QString dayLabel(const QDate& date);
QString marketDay(const QDate& date);

// The wuku, 1 to 30: one 210-day cycle counted in weeks from Sunday, in which the week of
// Sunday 31 December 1899 is 12 and every Sunday begins the next (30 is followed by 1).
int wukuNumber(const QDate& date);

// The zodiac sign by day and month ("Kapricorn" in January, "Capricornus" in December).
QString zodiac(const QDate& date);

struct Age {
    int years = 0, months = 0, days = 0;
};
// The age of a date that is today or earlier.
Age age(const QDate& chosen, const QDate& today);

// The line under the chosen date: "Usia Y tahun  M bulan D hari" for today or earlier,
// "Maju N hari" for a later date.
QString ageLine(const QDate& chosen, const QDate& today);

// The count box of "Proses": its leading whole number, thousands dots ignored ("1.000" is
// 1000); text that is no number counts as 0.
qint64 dayCount(const QString& text);

}  // namespace kalender
