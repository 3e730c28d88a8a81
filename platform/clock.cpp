#include "platform/clock.h"

#include <chrono>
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
