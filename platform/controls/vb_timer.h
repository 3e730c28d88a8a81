#pragma once
// Timer control: Interval (ms) and Enabled. It ticks only while Enabled and Interval is
// above 0; the first tick comes one interval after it was enabled (or after the
// interval was changed). Changing either property restarts the wait; setting a
// property to the value it already has changes nothing. Ticks run on the event
// loop, so a handler that lets pending events run may see the next tick inside it.
#include "platform/controls/event.h"

#include <QObject>
#include <QTimer>

namespace ctl {

class Timer {
public:
    explicit Timer(QString name = {}, int interval = 0, bool enabled = true);

    const QString& name() const { return name_; }
    int interval() const { return interval_; }
    void setInterval(int ms);   // 0..65535; anything else raises error 380
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Whether ticks are coming (Enabled and Interval > 0).
    bool running() const { return timer_.isActive(); }

    // Runs the Timer event now, as a tick would (tests drive timers with it).
    void tick();

    Event<void()> onTimer;

private:
    void restart();

    QString name_;
    int interval_;
    bool enabled_;
    QTimer timer_;
};

} // namespace ctl
