#include "accessories/CalendarRules.h"

#include "common/HariPasaran.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

namespace kalender {

namespace {

long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
long long ceilDiv(long long a, long long b) { return -floorDiv(-a, b); }
long long floorMod(long long a, long long b) { return a - floorDiv(a, b) * b; }

int monthLength(int month) {
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    default: return 30;
    }
}

}  // namespace

QString marketDay(const QDate& date) {
    // The day numbers of the market week begin on 2 January 1900.
    if (!date.isValid() || hariNomor(date) <= 2) return {};
    return hariPasaran(date);
}

QString dayLabel(const QDate& date) {
    if (!date.isValid()) return QStringLiteral(" ");
    return text::dayName(date) + QLatin1Char(' ') + marketDay(date);
}

int wukuNumber(const QDate& date) {
    const long long s = hariNomor(date);
    return int(floorMod(ceilDiv(s, 7) + 10, 30)) + 1;
}

QString zodiac(const QDate& date) {
    struct Range { int fromMonth, fromDay; const char* name; };
    // Each sign from its first day; the year 2000 holds 29 February.
    static const Range ranges[] = {
        {1, 1, "Kapricorn"},   {1, 20, "Aquarius"}, {2, 19, "Pisces"},  {3, 21, "Aries"},
        {4, 21, "Taurus"},     {5, 21, "Gemini"},   {6, 21, "Cancer"},  {7, 21, "Leo"},
        {8, 21, "Virgo"},      {9, 21, "Libra"},    {10, 21, "Scorpio"}, {11, 21, "Sagitarius"},
        {12, 21, "Capricornus"},
    };
    if (!date.isValid()) return {};
    const QDate d(2000, date.month(), date.day());
    QString sign;
    for (const Range& r : ranges)
        if (d >= QDate(2000, r.fromMonth, r.fromDay)) sign = QString::fromUtf8(r.name);
    return sign;
}

Age age(const QDate& chosen, const QDate& today) {
    const int td = today.day(), tm = today.month(), ty = today.year();
    const int cd = chosen.day(), cm = chosen.month(), cy = chosen.year();
    Age a;
    if (tm < cm) {
        a.years = ty - cy - 1;
        a.months = tm + 12 - cm;
    } else {
        a.years = ty - cy;
        a.months = tm - cm;
    }
    a.days = td - cd;
    if (a.months == 0 && cd > td && cy < ty) {
        // A later day of this month in an earlier year: the last birthday is a year back.
        a.years -= 1;
        a.months = 11;
        a.days = monthLength(cm) - (cd - td);
    } else if (a.months > 1) {
        if (a.days < 0) {
            a.months -= 1;
            a.days = monthLength(cm) - (cd - td);
        }
    } else {
        a.months = 0;
        // Counted from the day of the chosen month in the year of the last birthday; a
        // 29 February in a common year counts from 1 March.
        const int year = cy + a.years;
        QDate from(year, cm, cd);
        if (!from.isValid()) from = QDate(year, cm, 1).addMonths(1);
        a.days = int(from.daysTo(today));
    }
    return a;
}

QString ageLine(const QDate& chosen, const QDate& today) {
    const long long n = chosen.daysTo(today);
    if (n < 0) return QStringLiteral("Maju %1 hari").arg(-n);
    const Age a = age(chosen, today);
    return QStringLiteral("Usia %1 tahun  %2 bulan %3 hari").arg(a.years).arg(a.months).arg(a.days);
}

qint64 dayCount(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char('.'));
    return text::wholeNumber(t);
}

}  // namespace kalender
