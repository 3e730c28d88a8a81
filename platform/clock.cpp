#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace plat {
namespace {

class SystemClock : public Clock {
public:
    [[gnu::hot]] int64_t monotonicMs() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    QDateTime localNow() override { return QDateTime::currentDateTime(); }
    QDateTime frequentLocalNow() override
    {
        // localtime_r keeps the zone it loaded first; the Qt call above looks at the
        // zone file on every call.
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        tm local {};
        if (::localtime_r(&now.tv_sec, &local) == nullptr)
            return localNow();
        const QDate date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
        // A leap second reads as the last second of its minute.
        const QTime time(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                         static_cast<int>(now.tv_nsec / 1000000));
        return QDateTime(date, time, Qt::OffsetFromUTC, static_cast<int>(local.tm_gmtoff));
    }
    void sleepMs(int ms) override
    {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

SystemClock systemClock;
Clock* currentClock = &systemClock;

} // namespace

[[gnu::hot]]
Clock& clock() { return *currentClock; }

void setClock(Clock* c) { currentClock = c ? c : &systemClock; }

void resetClock() { currentClock = &systemClock; }

} // namespace plat
