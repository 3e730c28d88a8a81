// The vertical scale's ladder, edges and label texts.
#include "frame/shell/main_window_globals.h"
#include "frame/config/view_file_globals.h"
#include "link/param_image.h"
#include "monitoring/graph_scale.h"

#include <gtest/gtest.h>

namespace {

// Index 12 is step 5 around centre 50. Top is 50+20×5 = 150 and bottom is 50−20×5 = −50, and the
// call returns the step.
TEST(GraphScale, TopAndBottomAreTwentyStepsAroundTheCentre)
{
    shell::activeGraphNumber = 1;
    gAryScaleY[1] = 12;   // step 5
    gAryOffSet[1] = 50;
    EXPECT_DOUBLE_EQ(subCalcScaleYTopBot(), 5);
    EXPECT_DOUBLE_EQ(gAryScaleYTop[1], 150);
    EXPECT_DOUBLE_EQ(gAryScaleYBot[1], -50);
    // With index -1, fnkScaleYStep leaves the step the caller passed in (7).
    gAryScaleY[1] = -1;   // unset: the outputs keep what the caller gave
    double step = 7, factor = 3;
    fnkScaleYStep(step, factor);
    EXPECT_DOUBLE_EQ(step, 7);
    // Restores the shared globals so later tests start from zeros.
    shell::activeGraphNumber = 0;
    gAryScaleY[1] = 0;
    gAryOffSet[1] = 0;
}

TEST(GraphScale, TextsOfTheLadder)
{
    EXPECT_EQ(mon::scaleYTextId(22), 841);
    EXPECT_EQ(mon::scaleYTextId(23), 844);
    EXPECT_EQ(mon::scaleYTextId(30), 845);
    EXPECT_EQ(mon::scaleYTextId(-1), 819);
    EXPECT_EQ(mon::scaleYDivisionText(24), QStringLiteral("0.0005"));
    EXPECT_EQ(mon::scaleYPointCode(17), 3);
    EXPECT_EQ(mon::scaleYPointCode(24), 0);
    EXPECT_EQ(mon::scaleYPointCode(14), 4);
    EXPECT_EQ(mon::scaleLabelText(-50), QStringLiteral("-50"));
    // Expects rounding to four decimals (0.12345 gives "0.1235") and no trailing zeros (1.5 gives
    // "1.5").
    EXPECT_EQ(mon::scaleLabelText(0.12345), QStringLiteral("0.1235"));
    EXPECT_EQ(mon::scaleLabelText(1.5), QStringLiteral("1.5"));
}

// A point code, the display range, and the ladder index and centre expected for them.
struct DefaultCase {
    long code;
    double low, high;
    int index;
    double centre;
};

class DefaultScale : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultScale, CoversTheDisplayRange)
{
    const DefaultCase& c = GetParam();
    shell::activeGraphNumber = 0;
    gTypParamImage.lngPoint = c.code;
    gTypParamImage.dblRangeMin = c.low;
    gTypParamImage.dblRangeMax = c.high;
    subSetDefaultScaleY();
    EXPECT_EQ(gAryScaleY[0], c.index);
    EXPECT_DOUBLE_EQ(gAryOffSet[0], c.centre);
    // Resets the shared parameter image and scale so each parameter set starts fresh.
    gTypParamImage = typParamImage{};
    gAryScaleY[0] = 0;
    gAryOffSet[0] = 0;
}

// The centre is always the middle of the range, for example 0..800000 gives 400000. The wider
// range 0..1000000 gets the coarser index 0.
INSTANTIATE_TEST_SUITE_P(Ranges, DefaultScale,
                         ::testing::Values(DefaultCase{1, 0, 100, 12, 50}, DefaultCase{4, 0, 1000000, 0, 500000},
                                           DefaultCase{4, 0, 800000, 1, 400000}, DefaultCase{0, 0, 0.05, 22, 0.025}));

} // namespace
