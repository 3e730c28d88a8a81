// The trend of the logging run window: points, gaps and the wrap at the right edge.
#include "monitoring/logging/log_trend.h"

#include <gtest/gtest.h>

namespace {

using logtrend::Op;

TEST(LogTrend, FirstPointIsADotThenLinesJoinThePoints)
{
    logtrend::Trend t;
    // With these arguments value 0 lands on y 200 and value 50 on y 100, so a higher value is
    // drawn higher up.
    t.prepare(QStringLiteral("10sec"), 100, -100);   // 10 px a second, 0.5 a pixel
    // The third argument marks the sample as a gap.
    auto ops = t.addPoint(0, 0, false);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, Op::Dot);
    EXPECT_DOUBLE_EQ(ops[0].y1, 200);
    ops = t.addPoint(1, 50, false);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, Op::Line);
    // x follows the seconds: 0 s is x 0 and 1 s is x 10.
    EXPECT_DOUBLE_EQ(ops[0].x1, 0);
    EXPECT_DOUBLE_EQ(ops[0].x2, 10);
    EXPECT_DOUBLE_EQ(ops[0].y2, 100);
}

TEST(LogTrend, AGapIsADotAndTheLineResumesAfterIt)
{
    logtrend::Trend t;
    t.prepare(QStringLiteral("10sec"), 100, -100);
    t.addPoint(0, 0, false);
    // A gap is drawn as a lone dot and is not joined to the previous point.
    auto ops = t.addPoint(1, 0, true);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, Op::Dot);
    EXPECT_TRUE(t.addPoint(2, 0, false).empty());   // after a gap: remembered only
    // The point at 3 s is joined back to the one remembered at 2 s.
    EXPECT_EQ(t.addPoint(3, 0, false).at(0).kind, Op::Line);
}

TEST(LogTrend, ReachingTheRightEdgeStartsAgainFromTheLastLabel)
{
    logtrend::Trend t;
    t.prepare(QStringLiteral("10sec"), 100, -100);
    // At 10 px a second the labels step by 10 s, so label 5 is 50 s, which is the right edge at
    // 500 px.
    EXPECT_EQ(t.labels(0)[5], 50);
    for (int s = 0; s <= 50; ++s)
        t.addPoint(s, 0, false);   // second 50 lies exactly on the edge
    // The first point past the edge clears the window and relabels it from 50 s. It then draws 50
    // to 51 s as x 0 to x 10.
    const auto ops = t.addPoint(51, 0, false);
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, Op::Clear);
    EXPECT_EQ(ops[1].kind, Op::Labels);
    EXPECT_DOUBLE_EQ(ops[1].labelStart, 50);
    EXPECT_EQ(ops[2].kind, Op::Line);
    EXPECT_DOUBLE_EQ(ops[2].x1, 0);
    EXPECT_DOUBLE_EQ(ops[2].x2, 10);
}

TEST(LogTrend, OvershootingTheEdgeDrawsTheRestFromTheLeft)
{
    logtrend::Trend t;
    t.prepare(QStringLiteral("10sec"), 100, -100);
    t.addPoint(0, 0, false);
    t.addPoint(48, 0, false);
    // The stretch up to 500 px is drawn first. After the clear and the labels, the remaining 30 px
    // are drawn from x 0.
    const auto ops = t.addPoint(53, 100, false);   // 480 px to 530 px
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, Op::Line);
    EXPECT_EQ(ops[1].kind, Op::Clear);
    EXPECT_EQ(ops[3].kind, Op::Line);
    EXPECT_DOUBLE_EQ(ops[3].x1, 0);
    EXPECT_DOUBLE_EQ(ops[3].y1, 120);   // two fifths of the way from 200 to 0
    EXPECT_DOUBLE_EQ(ops[3].x2, 30);
    // The window's left edge now stands for 50 s, so 54 s continues from x 30 to x 40.
    const auto next = t.addPoint(54, 100, false);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_DOUBLE_EQ(next[0].x1, 30);
    EXPECT_DOUBLE_EQ(next[0].x2, 40);
}

} // namespace
