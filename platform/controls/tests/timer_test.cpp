/*
 * These tests check when a Timer is running for each Enabled and Interval value, the range check
 * on Interval, and that ticks reach onTimer through the event loop without nesting. tick() runs
 * the handler directly, so one test uses it on a stopped timer.
 */
#include "platform/controls/vb_timer.h"
#include "platform/vb_error.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

using namespace ctl;

TEST(Timer, RunsOnlyWhileEnabledWithAnInterval)
{
    struct Case { int interval; bool enabled; bool running; };
    const Case cases[] = {
        {0, true, false},     // interval 0: stopped
        {100, false, false},
        {100, true, true},
    };
    // A timer runs only when it is enabled and its interval is above 0; each row builds a fresh
    // timer for one combination.
    for (const auto& c : cases) {
        Timer t(QStringLiteral("tmr"), c.interval, c.enabled);
        EXPECT_EQ(t.running(), c.running) << c.interval << " " << c.enabled;
    }
    Timer t(QStringLiteral("tmr"), 100, true);
    t.setInterval(0);
    EXPECT_FALSE(t.running());
    EXPECT_TRUE(t.enabled());   // Enabled stays as set
    t.setInterval(50);
    EXPECT_TRUE(t.running());
    t.setEnabled(false);
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.interval(), 50);
    // -1 and 65536 are refused with VbError and leave the interval at 50.
    EXPECT_THROW(t.setInterval(-1), plat::VbError);
    EXPECT_THROW(t.setInterval(65536), plat::VbError);
    EXPECT_EQ(t.interval(), 50);
}

TEST(Timer, TicksOnTheEventLoopAndTickRunsTheHandler)
{
    // Interval 0 keeps the timer stopped, so the first tick comes only from the direct call.
    Timer t(QStringLiteral("tmr"), 0, true);
    int ticks = 0;
    t.onTimer = [&] {
        if (++ticks == 2)
            t.setEnabled(false);
    };
    t.tick();
    EXPECT_EQ(ticks, 1);
    t.setInterval(5);
    // Generous: only that ticks come and that disabling inside the handler stops them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
    // Another 30 ms, six periods of 5 ms, brings no third tick, which shows that disabling inside
    // the second call stopped the timer.
    QTest::qWait(30);
    EXPECT_EQ(ticks, 2);
}

TEST(Timer, NoTickRunsInsideItsOwnHandlerWhileItLetsEventsRun)
{
    // Handlers that wait for the link let pending events run; the same timer must not
    // start its handler again meanwhile.
    Timer t(QStringLiteral("tmrDigData"), 1, true);
    int depth = 0;
    int maxDepth = 0;
    int ticks = 0;
    t.onTimer = [&] {
        ++depth;
        ++ticks;
        maxDepth = std::max(maxDepth, depth);
        if (ticks == 1) {
            QElapsedTimer wait;
            wait.start();
            // For 50 ms the first call lets pending events run, long enough for many 1 ms periods.
            // maxDepth stays 1 only if none of them starts the handler again.
            while (wait.elapsed() < 50)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        if (ticks >= 3)
            t.setEnabled(false);
        --depth;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    EXPECT_EQ(maxDepth, 1);
}
