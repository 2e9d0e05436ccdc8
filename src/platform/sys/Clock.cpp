#include "platform/sys/Clock.h"

namespace sys {

namespace {
std::unique_ptr<Clock>& installed() {
    static std::unique_ptr<Clock> clock = std::make_unique<Clock>();
    return clock;
}
}  // namespace

QDateTime Clock::now() const { return QDateTime::currentDateTime(); }

Clock& Clock::instance() { return *installed(); }

void Clock::install(std::unique_ptr<Clock> clock) {
    installed() = clock ? std::move(clock) : std::make_unique<Clock>();
}

}  // namespace sys
