#pragma once
// A form's timer: a QTimer whose tick calls a plain method, with the Enabled / Interval pair the
// system uses (it runs while enabled and the interval is above 0). Tests call tick() or the
// form's handler directly; nothing in a test waits for time to pass.
//
//   Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);   // enabled, 150 ms
//
// Timers keep ticking while a message or input box of ui::Dialogs is open (the Qt boxes run a
// nested event loop); the scripted boxes of the tests answer at once. Form::unload stops them.
// A damaged data file that a tick meets is not told (DamagedFiles.h): the user's action tells it.

#include <QObject>

#include <functional>

class QTimer;

namespace ui {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* owner, std::function<void()> handler, int intervalMs = 0, bool enabled = true);
    ~Timer() override;

    void setInterval(int ms);
    int interval() const;
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isRunning() const;   // enabled and interval > 0, i.e. ticking

    // Runs the handler now, as a tick would.
    void tick();
    int ticks() const { return ticks_; }

private:
    void sync();
    QTimer* timer_;
    std::function<void()> handler_;
    bool enabled_;
    int ticks_ = 0;
};

}  // namespace ui
