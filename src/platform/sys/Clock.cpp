#include "platform/sys/Clock.h"

#include <cstdlib>
#include <mutex>

#include <unistd.h>

namespace sys {

namespace {

// With TZ unset the C library looks at /etc/localtime on the disk again at every conversion
// to or from local time (a shown resident makes several). Naming that same file in TZ, as
// the library's own default, has it read once: a zone changed while a program runs is seen
// at its next start. A TZ the user set is left alone.
const bool zoneReadOnce = [] {
    if (std::getenv("TZ") || ::access("/etc/localtime", R_OK) != 0) return false;
    return ::setenv("TZ", ":/etc/localtime", 0) == 0;
}();

std::unique_ptr<Clock>& installed() {
    static std::unique_ptr<Clock> clock = std::make_unique<Clock>();
    return clock;
}
}  // namespace

QDateTime Clock::now() const { return QDateTime::currentDateTime(); }

QDate Clock::today() const {
    // The local day is the span of UTC instants from its midnight to the next; inside it the
    // date is known without the time zone. Found again when the clock leaves the span (the
    // next day, or a clock set back).
    static std::mutex lock;
    static qint64 from = 0, until = 0;
    static QDate day;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const std::lock_guard<std::mutex> hold(lock);
    if (ms < from || ms >= until || !day.isValid()) {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms);
        day = local.date();
        from = day.startOfDay().toMSecsSinceEpoch();
        until = day.addDays(1).startOfDay().toMSecsSinceEpoch();
        if (from > ms || until <= ms) from = until = ms;   // a zone without this day's midnight
    }
    return day;
}

Clock& Clock::instance() { return *installed(); }

void Clock::install(std::unique_ptr<Clock> clock) {
    installed() = clock ? std::move(clock) : std::make_unique<Clock>();
}

}  // namespace sys
