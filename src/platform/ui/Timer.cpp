#include "platform/ui/Timer.h"

#include <QTimer>

#include "platform/ui/DamagedFiles.h"

namespace ui {

Timer::Timer(QObject* owner, std::function<void()> handler, int intervalMs, bool enabled,
             Kind kind)
    : QObject(owner), timer_(new QTimer(this)), handler_(std::move(handler)), enabled_(enabled),
      kind_(kind) {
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
    if (kind_ == OneShot) {
        // It fires once and is done: the step it stands for is the action, and tells what it
        // meets. Enabling it again arms it for one more tick.
        enabled_ = false;
        sync();
        if (handler_) handler_();
        return;
    }
    const QuietDamage quiet;   // a repeating tick is no action of the user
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
