#pragma once
// A form's timer: a QTimer whose tick calls a plain method, with the Enabled / Interval pair the
// system uses (it runs while enabled and the interval is above 0). Tests call tick() or the
// form's handler directly; nothing in a test waits for time to pass.
//
//   Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);   // enabled, 150 ms
//
// Timers keep ticking while a message or input box of ui::Dialogs is open (the Qt boxes run a
// nested event loop); the scripted boxes of the tests answer at once. Form::unload stops them.
// A damaged data file that a tick of a repeating timer meets is not told (DamagedFiles.h): the
// user's action tells it. A one-shot timer (a splash that closes itself, a step put off to the
// next moment) stands in for that action, so what its tick meets is told:
//
//   Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 1000, false, ui::Timer::OneShot);

#include <QObject>

#include <functional>

class QTimer;

namespace ui {

class Timer : public QObject {
    Q_OBJECT
public:
    enum Kind { Repeating, OneShot };
    Timer(QObject* owner, std::function<void()> handler, int intervalMs = 0, bool enabled = true,
          Kind kind = Repeating);
    ~Timer() override;

    void setInterval(int ms);
    int interval() const;
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isRunning() const;   // enabled and interval > 0, i.e. ticking
    bool isOneShot() const { return kind_ == OneShot; }

    // Runs the handler now, as a tick would.
    void tick();
    int ticks() const { return ticks_; }

private:
    void sync();
    QTimer* timer_;
    std::function<void()> handler_;
    bool enabled_;
    Kind kind_;
    int ticks_ = 0;
};

}  // namespace ui
