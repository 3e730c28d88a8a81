/*
 * These tests cover an UpDownButton in two parts. directionAt is a pure rule for which half of the
 * button a position falls in. Under a fake clock, the tests count the steps that a press and hold
 * produce through the repeat timer. The fixture records onStep directions and the raw mouse events
 * as strings. hold advances the clock and ticks the timer by hand, so the repeat delay is counted
 * exactly.
 */
#include "platform/clock.h"
#include "platform/controls/up_down_button.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ctl;

TEST(UpDownButton, DirectionByHalfWithNoneExactlyOnTheMiddle)
{
    struct Case { int pos; int extent; UpDownButton::Orientation o; SpinDirection dir; };
    // With height 20, positions 0 to 9 step up, 10 is the exact middle and takes no step, and 11
    // and above step down. Height 21 has no whole middle, so 10 steps up and 11 steps down.
    const Case cases[] = {
        {0, 20, UpDownButton::Vertical, kSpinUp},
        {9, 20, UpDownButton::Vertical, kSpinUp},
        {10, 20, UpDownButton::Vertical, kSpinNone},
        {11, 20, UpDownButton::Vertical, kSpinDown},
        {10, 21, UpDownButton::Vertical, kSpinUp},     // odd height: no exact middle
        {11, 21, UpDownButton::Vertical, kSpinDown},
        {2, 30, UpDownButton::Horizontal, kSpinDown},  // left half steps down
        {15, 30, UpDownButton::Horizontal, kSpinNone},
        {29, 30, UpDownButton::Horizontal, kSpinUp},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpDownButton::directionAt(c.pos, c.extent, c.o), c.dir) << c.pos << "/" << c.extent;
}

namespace {

struct SpinFixture : ::testing::Test {
    plat::FakeClock clock;
    QWidget form;
    UpDownButton upd{QStringLiteral("updCutters"), UpDownButton::Vertical, &form};
    QList<int> steps;
    QStringList raw;

    void SetUp() override
    {
        // The fake clock is installed before any press so the button reads its times from it;
        // TearDown restores the real clock.
        plat::setClock(&clock);
        upd.setGeometry(0, 0, 16, 20);
        upd.onStep = [this](SpinDirection d) { steps.append(d); };
        upd.onMouseDown = [this](int b, int, int, int y) { raw << QStringLiteral("down %1 %2").arg(b).arg(y); };
        upd.onMouseUp = [this](int b, int, int, int) { raw << QStringLiteral("up %1").arg(b); };
        form.show();
    }
    void TearDown() override { plat::resetClock(); }

    // Ticks of the repeat timer while the button is held for ms milliseconds.
    void hold(int ms)
    {
        // One tick per repeat interval, with ms rounded up to whole intervals. With 125 ms ticks,
        // hold(875) ticks seven times, at 125 to 875 ms.
        for (int t = 0; t < ms; t += kSpinRepeatIntervalMs) {
            clock.advance(kSpinRepeatIntervalMs);
            upd.repeatTimer().tick();
        }
    }
};

} // namespace

TEST_F(SpinFixture, PressReleasedWithinTheDelayStepsOnce)
{
    QTest::mousePress(&upd, Qt::LeftButton, {}, QPoint(8, 3));
    EXPECT_TRUE(upd.repeatTimer().running());
    hold(875);
    QTest::mouseRelease(&upd, Qt::LeftButton, {}, QPoint(8, 3));
    EXPECT_FALSE(upd.repeatTimer().running());
    // All seven ticks come before one second, so only the press itself steps. MouseDown reports
    // button 1 and y as 45 twips for 3 pixels.
    EXPECT_EQ(steps, QList<int>{kSpinUp});
    EXPECT_EQ(raw, (QStringList{"down 1 45", "up 1"}));   // y in twips
}

TEST_F(SpinFixture, HoldingTwoSecondsRepeatsEveryTickAfterTheFirstSecond)
{
    QTest::mousePress(&upd, Qt::LeftButton, {}, QPoint(8, 17));
    hold(2000);   // ticks at 125 .. 2000 ms; those after 1000 ms step
    QTest::mouseRelease(&upd, Qt::LeftButton, {}, QPoint(8, 17));
    // The press steps once, and the ticks at 1125 to 2000 ms add eight more.
    ASSERT_EQ(steps.size(), 1 + 8);
    EXPECT_TRUE(std::all_of(steps.begin(), steps.end(), [](int d) { return d == kSpinDown; }));
    upd.repeatTimer().tick();   // after the release nothing steps
    EXPECT_EQ(steps.size(), 9);
}

TEST_F(SpinFixture, PressOnTheMiddleTakesNoStep)
{
    // y 10 is the middle of the 20-pixel button, so neither the press nor the ticks take a step.
    QTest::mousePress(&upd, Qt::LeftButton, {}, QPoint(8, 10));
    hold(1500);
    QTest::mouseRelease(&upd, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(raw.size(), 2);   // the raw events still come
}

TEST_F(SpinFixture, ANewPressRestartsTheWaitAndDisablingEndsThePress)
{
    QTest::mousePress(&upd, Qt::LeftButton, {}, QPoint(8, 3));
    hold(1250);
    const int afterFirst = int(steps.size());
    QTest::mouseRelease(&upd, Qt::LeftButton, {}, QPoint(8, 3));
    QTest::mousePress(&upd, Qt::LeftButton, {}, QPoint(8, 3));
    hold(1000);
    // The first hold gives the press step plus ticks at 1125 and 1250 ms. After the new press the
    // wait starts again, so ticks up to 1000 ms add nothing.
    EXPECT_EQ(int(steps.size()), afterFirst + 1);   // only the press itself
    upd.setEnabled(false);
    EXPECT_FALSE(upd.pressed());
    EXPECT_FALSE(upd.repeatTimer().running());
}
