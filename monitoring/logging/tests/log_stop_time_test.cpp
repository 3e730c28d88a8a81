// The stop time's boxes and their check.
#include "monitoring/logging/log_stop_time.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the hour, minute and second box texts, whether check accepts them, the
// total seconds when it does, and otherwise the message id, the box that gets focus and, when not
// null, the limit text given to the message.
struct StopCase {
    const char *h, *m, *s;
    bool ok;
    int32_t seconds;
    long message;
    logstoptime::Field focus;
    const char* upper;
};

class StopTimeCheck : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopTimeCheck, TestsTheBoxesInOrder)
{
    const StopCase& c = GetParam();
    // The boxes go in hour, minute, second order, with "." as the second argument; under it "1.5"
    // in the hour box is read as a number.
    const auto r = logstoptime::check({QString::fromLatin1(c.h), QString::fromLatin1(c.m), QString::fromLatin1(c.s)},
                                      QStringLiteral("."));
    EXPECT_EQ(r.ok, c.ok);
    // On success only the total is compared; message, focus and limit are not looked at.
    if (c.ok) {
        EXPECT_EQ(r.seconds, c.seconds);
        return;
    }
    EXPECT_EQ(r.messageId, c.message);
    EXPECT_EQ(r.focus, c.focus);
    // A null upper leaves the limit text unchecked for that row.
    if (c.upper) {
        EXPECT_EQ(r.upper, QString::fromLatin1(c.upper));
    }
}

// A full 24 h is 86400 s and "1.5" hours gives 7200 s. A zero total or anything past 24:00:00
// gives 439 on the hour box with the whole-time limit, while a single box over its own range names
// that box's limit ("24", "59"). An empty box gives 435 and a non-number 436, each on the failing
// box.
INSTANTIATE_TEST_SUITE_P(
    Cases, StopTimeCheck,
    ::testing::Values(StopCase{"24", "0", "0", true, 86400, 0, logstoptime::Hour, nullptr},
                      StopCase{"1.5", "0", "0", true, 7200, 0, logstoptime::Hour, nullptr},   // rounds to even
                      StopCase{"0", "0", "0", false, 0, 439, logstoptime::Hour, "24:00:00"},
                      StopCase{"24", "0", "1", false, 0, 439, logstoptime::Hour, "24:00:00"},
                      StopCase{"25", "0", "0", false, 0, 439, logstoptime::Hour, "24"},
                      StopCase{"1", "-1", "0", false, 0, 439, logstoptime::Minute, "59"},
                      StopCase{"1", "", "0", false, 0, 435, logstoptime::Minute, nullptr},
                      StopCase{"1", "0", "x", false, 0, 436, logstoptime::Second, nullptr}));

TEST(StopTime, PartsAndLabel)
{
    // 3725 s is 3600 + 120 + 5, so the parts are "1", "2" and "5", with no zero padding.
    const auto p = logstoptime::partsOf(3725);
    EXPECT_EQ(p.hour, QStringLiteral("1"));
    EXPECT_EQ(p.minute, QStringLiteral("2"));
    EXPECT_EQ(p.second, QStringLiteral("5"));
    EXPECT_EQ(logstoptime::labelText(3725), QStringLiteral("1 h 2 m 5 s"));
}

} // namespace
