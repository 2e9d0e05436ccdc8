/*
 * Checks the name a date has in a five-day cycle and the day number behind it, which is 0 on 30
 * December 1899 and negative before. Known dates fix the pairing, a walk over consecutive days
 * checks the order, and the last test covers times of day and missing dates.
 */
#include "common/HariPasaran.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

namespace {

struct Case {
    QDate date;
    long long dayNumber;
    const char* pasaran;
};

TEST(HariPasaran, KnownDates) {
    // The place in the cycle is (day number + 2) modulo 5, counted from Pon: 16666 gives 3, Legi.
    // For -4 the C++ remainder is -2 and must be lifted to 3, again Legi.
    const Case cases[] = {
        {QDate(1945, 8, 17), 16666, "Legi"},
        {QDate(1900, 1, 2), 3, "Pon"},
        {QDate(1900, 1, 1), 2, "Pahing"},
        {QDate(1899, 12, 30), 0, "Kliwon"},
        {QDate(1899, 12, 28), -2, "Pon"},
        {QDate(1899, 12, 26), -4, "Legi"},
        {QDate(2000, 1, 1), 36526, "Legi"},
        {QDate(2012, 1, 1), 40909, "Wage"},
        {QDate(1800, 3, 1), -36463, "Pahing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(hariNomor(c.date), c.dayNumber);
        EXPECT_EQ(hariPasaran(c.date), QString::fromLatin1(c.pasaran));
    }
}

TEST(HariPasaran, FiveDaysCycleInTableOrder) {
    const QStringList order = {"Pon", "Wage", "Kliwon", "Legi", "Pahing"};
    // Across the start of the day numbers and far from it.
    for (const QDate start : {QDate(1899, 12, 20), QDate(2026, 2, 27)}) {
        for (int i = 0; i < 12; ++i) {
            const QString today = hariPasaran(start.addDays(i));
            const QString next = hariPasaran(start.addDays(i + 1));
            // Needed before the next check: an unknown name has index -1, which would pass as the
            // day before Pon.
            ASSERT_TRUE(order.contains(today));
            EXPECT_EQ(order.indexOf(next), (order.indexOf(today) + 1) % 5)
                << start.addDays(i).toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(HariPasaran, TimeOfDayIsIgnoredAndNoDateGivesNothing) {
    EXPECT_EQ(hariPasaran(QDateTime(QDate(1945, 8, 17), QTime(23, 59, 59))), "Legi");
    EXPECT_EQ(hariPasaran(QDateTime(QDate(1945, 8, 17), QTime(0, 0))), "Legi");
    EXPECT_EQ(hariPasaran(QDate()), "");
    EXPECT_EQ(hariPasaran(QDateTime()), "");
    EXPECT_EQ(hariPasaranIndex(QDate()), -1);
}

}  // namespace
