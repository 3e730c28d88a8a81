/*
 * Wraps a QTimer so that interval_ and enabled_ hold the properties and every change goes through
 * restart, which stops the timer and starts it only when enabled with a positive interval.
 */
#include "platform/controls/vb_timer.h"

#include "platform/vb_error.h"

namespace ctl {

Timer::Timer(QString name, int interval, bool enabled)
    : name_(std::move(name)), interval_(interval < 0 ? 0 : interval), enabled_(enabled)
{
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    restart();
}

void Timer::setInterval(int ms)
{
    // An out-of-range value throws before anything changes.
    if (ms < 0 || ms > 65535)
        throw plat::VbError(plat::kErrInvalidPropertyValue, QStringLiteral("Invalid property value"), name_);
    if (ms == interval_)
        return;
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restart();
}

void Timer::restart()
{
    timer_.stop();
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}

void Timer::tick()
{
    onTimer();
}

} // namespace ctl
