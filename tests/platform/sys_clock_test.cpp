// The clock service and its test double.
#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { sys::Clock::install(nullptr); }
};

TEST_F(ClockTest, InstalledTestClockSetsTodayAndNow) {
    sys::Clock::install(std::make_unique<sys::TestClock>());
    EXPECT_EQ(sys::today(), QDate(2026, 1, 15));
    EXPECT_EQ(sys::now(), QDateTime(QDate(2026, 1, 15), QTime(9, 0)));

    auto clock = std::make_unique<sys::TestClock>(QDateTime(QDate(2024, 2, 28), QTime(23, 59, 30)));
    sys::TestClock* raw = clock.get();
    sys::Clock::install(std::move(clock));
    raw->advanceSeconds(60);
    EXPECT_EQ(sys::now(), QDateTime(QDate(2024, 2, 29), QTime(0, 0, 30)));
    raw->set(QDateTime(QDate(1945, 8, 17), QTime(10, 0)));
    EXPECT_EQ(sys::today(), QDate(1945, 8, 17));
}

TEST_F(ClockTest, NullRestoresSystemClock) {
    sys::Clock::install(std::make_unique<sys::TestClock>(QDateTime(QDate(2000, 1, 1), QTime(0, 0))));
    sys::Clock::install(nullptr);
    EXPECT_EQ(dynamic_cast<sys::TestClock*>(&sys::Clock::instance()), nullptr);
    // The system clock reads the machine's time (a loose bound: the same hour).
    EXPECT_LT(std::abs(sys::now().secsTo(QDateTime::currentDateTime())), 3600);
    // Its date is the local one, asked again or not (it is kept for the rest of the day).
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sys::today(), QDate::currentDate());
}

}  // namespace
