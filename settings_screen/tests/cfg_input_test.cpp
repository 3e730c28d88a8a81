// Spin buttons and the text-field rules of pages 0 to 2.
#include "settings_screen/tests/cfg_fixture.h"

namespace {

using namespace cfgtest;

TEST_F(CfgFixture, SpinStopsAtItsLimitAndMarksTheRow)
{
    // Type 1 is opened with the differential function on, 5 cutters and the hold on, so page 0
    // lays out the cutters box with 5 as its loaded value.
    open(1);
    image().gTypParamImage.lngDifferentialFunction = 1;
    image().gTypParamImage.lngCutters = 5;
    image().gTypParamImage.lngHold = 1;
    settingsPage(0).layout();
    type("txtCutters", "8");
    // Direction 0 steps up, but 8 is already the top, so the text stays 8; row 2 is still painted,
    // as changed, because 8 differs from the loaded 5.
    spinStep(*model, 12, 0);
    EXPECT_EQ(text("txtCutters"), "8");
    EXPECT_TRUE(rows[2]);
    // Direction 1 steps down: 8 becomes 7.
    spinStep(*model, 12, 1);
    EXPECT_EQ(text("txtCutters"), "7");
    EXPECT_TRUE(rows[2]);
    type("txtCutters", "6");
    // 6 stepped down gives 5, the loaded value, so row 2 is painted as unchanged again.
    spinStep(*model, 12, 1);
    EXPECT_FALSE(rows[2]);
    type("txtCutters", "x");
    // The map is emptied so the check below sees whether the step painted any row at all.
    rows.clear();
    spinStep(*model, 12, 0);
    EXPECT_EQ(text("txtCutters"), "x");
    EXPECT_TRUE(rows.empty());
}

TEST_F(CfgFixture, SpinStepsByTheLastShownDecimal)
{
    open(1);
    image().gTypParamImage.lngPoint = 2;
    image().gTypParamImage.dblPointFactor = 100;
    image().gTypParamImage.lngHold = 1;
    image().gTypParamImage.lngTrigger = 1;
    settingsPage(2).layout();
    type("txtTriga", "1.5");
    // lngPoint 2 with dblPointFactor 100 gives a step of 0.01, so 1.5 becomes 1.51 and not 2.5.
    spinStep(*model, 8, 0);
    EXPECT_EQ(text("txtTriga"), "1.51");
}

TEST_F(CfgFixture, ClampLevelLimitsFollowTheOutput)
{
    open(1);
    image().gTypParamImage.dblMonitorFocusOutput1 = 105;
    // Button 7 with output 105: direction 0 gives the upper limit 5 and direction 1 gives the
    // lower limit -5.
    EXPECT_EQ(spinLimit(7, 0, 1, image().gTypParamImage), 5);
    EXPECT_EQ(spinLimit(7, 1, 1, image().gTypParamImage), -5);
    image().gTypParamImage.dblMonitorFocusOutput1 = 20;
    // With output 20 the upper limit becomes 21.
    EXPECT_EQ(spinLimit(7, 0, 1, image().gTypParamImage), 21);
    image().gTypParamImage.dblHighThreshold = 1000;
    image().gTypParamImage.dblLowThreshold = 0;
    EXPECT_EQ(spinLimit(1, 0, 5, image().gTypParamImage), 599.99);   // the same limit as the check
}

TEST_F(CfgFixture, HeldButtonRepeatsAfterOneSecond)
{
    open(1);
    image().gTypParamImage.lngTimerFunction = 1;
    image().gTypParamImage.dblTimerData = 10;
    settingsPage(1).layout();
    // The press is at y 2 of a height of 10, which is above the middle, so the value steps up at
    // once from 10 to 11 and the direction is recorded as 0.
    spinPress(*model, 3, 2, 10, 5000);   // upper half
    EXPECT_EQ(text("txtTime"), "11");
    EXPECT_EQ(gIntSpinDirection, 0);
    for (int64_t now = 5125; now <= 6000; now += kSpinRepeatMs)
        spinTick(*model, now);
    EXPECT_EQ(text("txtTime"), "11");   // nothing within the first second
    // Past the first second each tick steps once: the eight ticks from 6125 to 7000 take 11 to 19.
    for (int64_t now = 6125; now <= 7000; now += kSpinRepeatMs)
        spinTick(*model, now);
    EXPECT_EQ(text("txtTime"), "19");
    spinPress(*model, 3, 5, 10, 9000);   // exactly the middle: no step
    EXPECT_EQ(text("txtTime"), "19");
    // y 8 is below the middle, so the value steps down and the direction becomes 1.
    spinPress(*model, 3, 8, 10, 9000);
    EXPECT_EQ(text("txtTime"), "18");
    EXPECT_EQ(gIntSpinDirection, 1);
}

TEST_F(CfgFixture, HeldButtonWaitsItsSecondAtAnyUptime)
{
    open(1);
    image().gTypParamImage.lngTimerFunction = 1;
    image().gTypParamImage.dblTimerData = 10;
    // A fresh start, just past 2^31 ms (24.9 days) and 40 days of uptime.
    for (int64_t pressed : {int64_t{5000}, int64_t{2147483648} + 100, int64_t{40} * 24 * 3600 * 1000}) {
        // Laying out page 1 again puts 10 back into txtTime, so each pass starts from the same
        // value.
        settingsPage(1).layout();
        spinPress(*model, 3, 2, 10, pressed);
        EXPECT_EQ(text("txtTime"), "11") << pressed;
        spinTick(*model, pressed + 1000);
        EXPECT_EQ(text("txtTime"), "11") << pressed;   // still within the first second
        // The first repeat comes 1125 ms after the press, one repeat interval past the second, and
        // this holds for each of the three press times.
        spinTick(*model, pressed + 1125);
        EXPECT_EQ(text("txtTime"), "12") << pressed;
    }
}

TEST_F(CfgFixture, LeavingABoxComparesOrRestores)
{
    open(1);
    image().gTypParamImage.lngTimerFunction = 1;
    image().gTypParamImage.dblTimerData = 10;
    image().gTypParamImage.lngDifferentialFunction = 1;
    image().gTypParamImage.lngCutters = 3;
    image().gTypParamImage.lngHold = 1;
    layoutAll();
    // A timer text that is not a number is replaced by the loaded 10 when the box loses focus, and
    // row 1 is painted as unchanged.
    type("txtTime", "abc");
    model->textLostFocus("txtTime");
    EXPECT_EQ(text("txtTime"), "10");
    EXPECT_FALSE(rows[1]);
    type("txtTime", "12");
    model->textLostFocus("txtTime");
    EXPECT_TRUE(rows[1]);
    // The cutters box does not restore text that is not a number: "abc" is kept and its row is
    // painted as changed.
    type("txtCutters", "abc");
    model->textLostFocus("txtCutters");
    EXPECT_EQ(text("txtCutters"), "abc");
    EXPECT_TRUE(rows[2]);
    type("txtHisu", "zz");
    rows.clear();
    // The hysteresis box puts back the loaded value as numText shows it, and it paints no row.
    model->textLostFocus("txtHisu");
    EXPECT_EQ(text("txtHisu"), CfgModel::numText(image().gTypParamImage.dblHysteresis));
    EXPECT_TRUE(rows.empty());
}

TEST_F(CfgFixture, ValidatePatterns)
{
    open(1);
    image().gTypParamImage.lngHold = 1;
    image().gTypParamImage.lngTrigger = 1;
    image().gTypParamImage.dblSelfTriggerLevel = 2;
    settingsPage(2).layout();
    rows.clear();
    type("txtTriga", "3");
    // textValidate paints nothing for a number; only text that is not a number marks row 2.
    model->textValidate("txtTriga");
    EXPECT_TRUE(rows.empty());   // a number: left to LostFocus
    type("txtTriga", "x");
    model->textValidate("txtTriga");
    EXPECT_TRUE(rows[2]);
    // textPage gives the page that txtTriga belongs to.
    EXPECT_EQ(model->textPage("txtTriga"), 2);
}

// The measuring-time box of the air-particle amplifier has only its comparison on
// leaving: the focus does not select its text and Enter is not taken to the OK button.
TEST_F(CfgFixture, MeasuringTimeBoxOnlyComparesOnLeaving)
{
    open(6);
    EXPECT_FALSE(model->textSelectsOnFocus("txtMeasTime"));
    // A result of -1 means the box has no page.
    EXPECT_EQ(model->textPage("txtMeasTime"), -1);
    EXPECT_TRUE(model->textSelectsOnFocus("txtTime"));
    type("txtMeasTime", "");
    model->textLostFocus("txtMeasTime");
    // Unlike txtTime, the empty text is not restored; it is compared as 0 with intMeasTime.
    EXPECT_EQ(rows[0], image().gTypParamImage.intMeasTime != 0);   // empty reads as 0
    EXPECT_EQ(text("txtMeasTime"), "");
}

TEST_F(CfgFixture, CountBoxTakesDigitsOnly)
{
    open(2);
    EXPECT_TRUE(model->textKeyAccepted("txtBibun2", '7'));
    // Key code 8 is backspace in ASCII, so editing keys still pass even though the box takes only
    // digits.
    EXPECT_TRUE(model->textKeyAccepted("txtBibun2", 8));
    EXPECT_FALSE(model->textKeyAccepted("txtBibun2", '-'));
    EXPECT_FALSE(model->textKeyAccepted("txtBibun2", '.'));
    // txtTime takes a decimal point, while the count box rejects it.
    EXPECT_TRUE(model->textKeyAccepted("txtTime", '.'));
}

} // namespace
