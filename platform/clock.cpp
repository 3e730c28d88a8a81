#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace plat {
namespace {

class SystemClock : public Clock {
public:
    // Marked hot: a serial exchange reads the clock between a reply and the next request,
    // and its functions are kept together in the code.
    [[gnu::hot]]
    int64_t monotonicMs() override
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
