#pragma once
// Time sources. Timeouts and throttles use the monotonic millisecond clock; times of
// day shown or written use the real local time (daylight saving included). Both can be
// replaced in tests.
#include <QDateTime>
#include <cstdint>

namespace plat {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t monotonicMs() = 0;      // milliseconds since an arbitrary start
    virtual QDateTime localNow() = 0;       // local date and time, milliseconds included
    // The same for a reader that asks every second for long hours: date() and time() are
    // the local ones (held with their offset from UTC), read without asking the file
    // system whether the zone changed each time.
    virtual QDateTime frequentLocalNow() { return localNow(); }
    virtual void sleepMs(int ms) = 0;       // a fake clock advances instead of sleeping
};

Clock& clock();                 // the current clock (the system clock unless replaced)
void setClock(Clock* clock);    // nullptr restores the system clock
void resetClock();              // the system clock again

inline int64_t tickMs() { return clock().monotonicMs(); }
inline void sleepMs(int ms) { clock().sleepMs(ms); }

// A clock for tests: time moves only when told to (or by sleepMs). The local time is
// the base set last, moved on by every advance since.
class FakeClock : public Clock {
public:
    int64_t monotonicMs() override { return now_; }
    QDateTime localNow() override { return local_.addMSecs(now_ - localSetAt_); }
    void sleepMs(int ms) override { now_ += ms > 0 ? ms : 0; }
    void advance(int64_t ms) { now_ += ms; }
    // localNow() gives t from now on (until the clock moves).
    void setLocalBase(const QDateTime& t)
    {
        local_ = t;
        localSetAt_ = now_;
    }

private:
    int64_t now_ = 1000000;
    int64_t localSetAt_ = 1000000;
    QDateTime local_ = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
};

} // namespace plat
