#include "platform/clock.h"

#include <QTimeZone>

#include <ctime>

#include <gtest/gtest.h>

using namespace plat;

namespace {

// Installs a clock for one test and puts the system clock back afterwards.
class ScopedClock {
public:
    explicit ScopedClock(Clock* c) { setClock(c); }
    ~ScopedClock() { resetClock(); }
};

} // namespace

TEST(FakeClockTest, MovesOnlyWhenTold)
{
    FakeClock fake;
    ScopedClock installed(&fake);
    const int64_t start = tickMs();
    EXPECT_EQ(tickMs(), start);
    fake.advance(250);
    EXPECT_EQ(tickMs(), start + 250);
    sleepMs(5000);   // advances instead of sleeping
    EXPECT_EQ(tickMs(), start + 5250);
    sleepMs(-10);    // a negative wait is no wait
    EXPECT_EQ(tickMs(), start + 5250);
}

TEST(FakeClockTest, LocalTimeStartsAtItsBaseAndFollowsTheClock)
{
    FakeClock fake;
    fake.advance(12345);
    const QDateTime base(QDate(2026, 7, 15), QTime(12, 0));
    fake.setLocalBase(base);
    EXPECT_EQ(fake.localNow(), base);
    fake.advance(61500);
    EXPECT_EQ(fake.localNow(), QDateTime(QDate(2026, 7, 15), QTime(12, 1, 1, 500)));
    fake.sleepMs(12 * 3600 * 1000);
    EXPECT_EQ(fake.localNow().date(), QDate(2026, 7, 16));
}

// A day of logging crosses midnight and daylight saving changes: the fake local time
// is a real local time, so the wall-clock hour jumps where the zone's rules say.
TEST(FakeClockTest, LocalTimeKeepsDaylightSavingRules)
{
    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid())
        GTEST_SKIP() << "no time zone data";
    FakeClock fake;
    fake.setLocalBase(QDateTime(QDate(2026, 3, 29), QTime(1, 30), berlin));
    fake.advance(3600 * 1000);   // one real hour later: 03:30 summer time
    EXPECT_EQ(fake.localNow().time(), QTime(3, 30));
    EXPECT_EQ(fake.localNow().offsetFromUtc(), 7200);
}

TEST(SystemClockTest, IsMonotonicAndSleeps)
{
    setClock(nullptr);
    const int64_t a = tickMs();
    sleepMs(20);
    const int64_t b = tickMs();
    EXPECT_GE(b - a, 20);
    EXPECT_LE(a, b);
    for (int i = 0; i < 1000; ++i) {
        const int64_t next = tickMs();
        ASSERT_GE(next, b);
    }
}

TEST(SystemClockTest, LocalNowIsTheRealLocalTime)
{
    setClock(nullptr);
    const QDateTime now = plat::clock().localNow();
    EXPECT_EQ(now.timeSpec(), Qt::LocalTime);
    EXPECT_LE(qAbs(now.secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_EQ(now.offsetFromUtc(), QDateTime::currentDateTime().offsetFromUtc());
}

TEST(ClockSelection, ReplacedAndRestored)
{
    FakeClock fake;
    setClock(&fake);
    EXPECT_EQ(&plat::clock(), &fake);
    setClock(nullptr);
    EXPECT_NE(&plat::clock(), &fake);
}

TEST(ClockReset, PutsTheSystemClockBack)
{
    FakeClock fake;
    setClock(&fake);
    resetClock();
    EXPECT_NE(&plat::clock(), static_cast<Clock*>(&fake));
    EXPECT_FALSE(plat::clock().localNow().isNull());
}

// The local time for frequent readers is the same local time, in a zone with daylight
// saving and an offset of its own as well, only read without the zone lookup.
TEST(SystemClockTest, FrequentLocalTimeIsTheLocalTime)
{
    const QByteArray before = qgetenv("TZ");
    const bool had = qEnvironmentVariableIsSet("TZ");
    for (const char* zone : {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "IST-5:30"}) {
        SCOPED_TRACE(zone);
        qputenv("TZ", zone);
        ::tzset();
        const QDateTime a = plat::clock().localNow();
        const QDateTime quick = plat::clock().frequentLocalNow();
        const QDateTime b = plat::clock().localNow();
        EXPECT_EQ(quick.offsetFromUtc(), b.offsetFromUtc());
        EXPECT_LE(a.toMSecsSinceEpoch(), quick.toMSecsSinceEpoch());
        EXPECT_LE(quick.toMSecsSinceEpoch(), b.toMSecsSinceEpoch());
        EXPECT_TRUE(quick.date() == a.date() || quick.date() == b.date());
    }
    if (had)
        qputenv("TZ", before);
    else
        qunsetenv("TZ");
    ::tzset();
}
