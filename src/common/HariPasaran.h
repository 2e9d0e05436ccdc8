#pragma once
// The Javanese five-day market week (pasaran) of a date, shared by every form that shows a
// market day: the birth and resident forms, the calendar and the main menu's date panel.

#include <QString>

class QDate;
class QDateTime;

// Day number of a date: whole days since 30 December 1899 (day 0); earlier dates are negative.
long long hariNomor(const QDate& date);

// Index 0 "Pon", 1 "Wage", 2 "Kliwon", 3 "Legi", 4 "Pahing"; -1 for an invalid date.
int hariPasaranIndex(const QDate& date);

// The market-day name of the date; empty for an invalid date. 17 August 1945 is "Legi".
QString hariPasaran(const QDate& date);
// Only the calendar date counts; the time of day is ignored.
QString hariPasaran(const QDateTime& moment);
