#pragma once
// The clock of the program. Tests install a TestClock to set today's date and time.

#include <QDateTime>
#include <memory>

namespace sys {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const;
    // The date of now(). The system clock reads the time zone once a day for it, not at every
    // call (a look-up that shows an age asks for it each time).
    virtual QDate today() const;

    static Clock& instance();
    static void install(std::unique_ptr<Clock> clock);  // nullptr restores the system clock
};

inline QDateTime now() { return Clock::instance().now(); }
inline QDate today() { return Clock::instance().today(); }

class TestClock : public Clock {
public:
    explicit TestClock(QDateTime t = QDateTime(QDate(2026, 1, 15), QTime(9, 0))) : t_(t) {}
    QDateTime now() const override { return t_; }
    QDate today() const override { return t_.date(); }
    void set(const QDateTime& t) { t_ = t; }
    void advanceSeconds(qint64 s) { t_ = t_.addSecs(s); }
private:
    QDateTime t_;
};

}  // namespace sys
