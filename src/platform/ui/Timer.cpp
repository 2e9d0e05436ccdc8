#include "platform/ui/Timer.h"

#include <QTimer>

#include "platform/ui/DamagedFiles.h"

namespace ui {

Timer::Timer(QObject* owner, std::function<void()> handler, int intervalMs, bool enabled)
    : QObject(owner), timer_(new QTimer(this)), handler_(std::move(handler)), enabled_(enabled) {
    timer_->setInterval(intervalMs);
    connect(timer_, &QTimer::timeout, this, &Timer::tick);
    sync();
}

Timer::~Timer() = default;

void Timer::setInterval(int ms) {
    timer_->setInterval(ms < 0 ? 0 : ms);
    sync();
}

int Timer::interval() const {
    return timer_->interval();
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    sync();
}

bool Timer::isRunning() const {
    return timer_->isActive();
}

void Timer::tick() {
    ++ticks_;
    const QuietDamage quiet;   // a tick is no action of the user
    if (handler_) handler_();
}

void Timer::sync() {
    // An interval of 0 means "not ticking", not "tick continuously".
    if (enabled_ && timer_->interval() > 0) {
        if (!timer_->isActive()) timer_->start();
    } else {
        timer_->stop();
    }
}

}  // namespace ui
