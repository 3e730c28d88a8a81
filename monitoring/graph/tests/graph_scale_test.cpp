// The vertical-scale ladder, the default scale, rounding to the scale, the label values
// and the time axes.
#include "frame/core/globals_text.h"
#include "frame/shell/main_window_globals.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "test_support/graph_screen_support.h"
#include "platform/testsupport/scoped_env.h"
#include "platform/vb_number.h"

#include <gtest/gtest.h>

namespace {

using namespace graphtest;

// Tests the vertical-scale ladder, the default scale, rounding to the scale, the label texts, the
// time axes and where values fall on the plot. Each test starts from windows with no scale index
// (-1) and a centre of 0, a "." decimal and window 0 active. range() writes a point code and
// display range into the image, which subSetDefaultScaleY and subDefaultScaleYIndex read. The
// parameterised suites pass table rows through those functions and through timeAxisLabels.
class Scale : public GraphModelTest {
protected:
    void SetUp() override
    {
        GraphModelTest::SetUp();
        shell::activeGraphNumber = 0;
        gStrDecimal = QStringLiteral(".");
        model.settings.gAryScaleY.fill(-1);
        model.settings.gAryOffSet.fill(0);
    }
    void range(long code, double low, double high)
    {
        // The code is narrowed to int32_t; every code the tests use fits.
        image.gTypParamImage.lngPoint = static_cast<int32_t>(code);
        image.gTypParamImage.dblRangeMin = low;
        image.gTypParamImage.dblRangeMax = high;
    }
};

// The code and range go into the image; index, top and bottom are the expected ladder index and
// plot limits for window 0.
struct DefaultCase {
    long code;
    double low, high;
    int index;
    double top, bottom;
};

class DefaultScale : public Scale, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultScale, CoversTheDisplayRangeWithFortySteps)
{
    const DefaultCase& c = GetParam();
    range(c.code, c.low, c.high);
    subSetDefaultScaleY(model, image);
    EXPECT_EQ(model.settings.gAryScaleY[0], c.index);
    EXPECT_DOUBLE_EQ(model.settings.gAryScaleYTop[0], c.top);
    EXPECT_DOUBLE_EQ(model.settings.gAryScaleYBot[0], c.bottom);
}

// Each row's top and bottom are the range's centre plus and minus twenty steps. For example,
// 0..100 at index 12 (step 5) gives 50 ± 100, which is 150 and -50. Code 3 stays at index 7 (step
// 200) and code 2 at index 18 (step 0.05), whatever the range would ask for.
INSTANTIATE_TEST_SUITE_P(
    Ladder, DefaultScale,
    ::testing::Values(DefaultCase{1, 0, 100, 12, 150, -50},                 // q 25: step 5
                      DefaultCase{4, 0, 1000000, 0, 1500000, -500000},      // q 250000: step 50000
                      DefaultCase{4, 0, 800000, 1, 800000, 0},              // q exactly 200000
                      DefaultCase{0, 0, 0.05, 22, 0.065, -0.015},           // q 0.0125 raised to 0.02
                      DefaultCase{3, 0, 100000, 7, 54000, 46000},           // held at the coarse end
                      DefaultCase{2, 0, 1, 18, 1.5, -0.5}));                // held at the fine end

// Index 14 already suits code 1, so neither it nor the offset changes. Code 9 is not known, so
// index 40 is left as it is.
TEST_F(Scale, KeepsAnIndexThatFitsTheCodeAndIgnoresUnknownCodes)
{
    range(1, 0, 100);
    model.settings.gAryScaleY[0] = 14;
    model.settings.gAryOffSet[0] = 7;
    subDefaultScaleYIndex(model, image);
    EXPECT_EQ(model.settings.gAryScaleY[0], 14);
    EXPECT_EQ(model.settings.gAryOffSet[0], 7);
    range(9, 0, 100);
    model.settings.gAryScaleY[0] = 40;
    subDefaultScaleYIndex(model, image);
    EXPECT_EQ(model.settings.gAryScaleY[0], 40);
}

TEST_F(Scale, LabelValuesAndPerDivisionTexts)
{
    // The five labels run from top to bottom, two spacings either side of the centre: 50 ± 2×50.
    EXPECT_EQ(mon::scaleYLabelValues(50, 5), (std::array<double, 5>{150, 100, 50, 0, -50}));
    EXPECT_EQ(fnkScaleLabelText(12.345678), "12.3457");
    EXPECT_EQ(fnkScaleLabelText(-0.5), "-0.5");
    model.settings.gAryScaleY[0] = 23;
    // An index past the ladder (30) is pulled back to 24, and -1 is raised to 0. Both are written
    // back into the model before the text id is chosen.
    EXPECT_EQ(subDispScaleYLabel(model), 844);
    model.settings.gAryScaleY[0] = 30;
    EXPECT_EQ(subDispScaleYLabel(model), 845);
    EXPECT_EQ(model.settings.gAryScaleY[0], 24);
    model.settings.gAryScaleY[0] = -1;
    EXPECT_EQ(subDispScaleYLabel(model), 819);
    EXPECT_EQ(model.settings.gAryScaleY[0], 0);
}

// The per-division text names what lies between two neighbouring vertical labels (and
// so between two grid lines), in both languages and at every ladder index.
TEST_F(Scale, PerDivisionTextNamesTheSpacingOfTheLabels)
{
    // Points the program directory at the build's so that each language's resource library loads.
    // The language is reset after each pass.
    plat::testsupport::ScopedEnv program("QEL_PROGRAM_DIR", qgetenv("QEL_BUILD_PROGRAM_DIR"));
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        ASSERT_TRUE(core::loadResLibraryFor(english));
        for (int index = 0; index <= kScaleYIndexMax; ++index) {
            double step = 0;
            double digits = 0;
            ASSERT_TRUE(fnkScaleYStepOf(index, step, digits));
            const std::array<double, 5> labels = mon::scaleYLabelValues(0, step);
            const QString text = fncFenwickLoadResString(fnkScaleYTextId(index));
            // At centre 0 the gap between labels 1 and 2 equals one division, so the number in the
            // resource text must match it.
            EXPECT_DOUBLE_EQ(plat::vbVal(text), labels[1] - labels[2]) << index << ": " << text.toStdString();
        }
        core::resetLanguageLibrary();
    }
}

TEST_F(Scale, RoundsToThePrecisionTheLongerLimitShows)
{
    model.settings.gAryScaleYTop[0] = 60;
    model.settings.gAryScaleYBot[0] = 20;
    // With limits 60 and 20 the value keeps three decimals, rounded the same way on either side of
    // zero. A limit of 60000 leaves none, and ±0.5 leaves four.
    EXPECT_DOUBLE_EQ(fnkRoundToScaleY(model, 12.345678), 12.346);
    EXPECT_DOUBLE_EQ(fnkRoundToScaleY(model, -12.345678), -12.346);
    model.settings.gAryScaleYTop[0] = 60000;
    EXPECT_DOUBLE_EQ(fnkRoundToScaleY(model, 12.345678), 12);
    model.settings.gAryScaleYTop[0] = 0.5;
    model.settings.gAryScaleYBot[0] = -0.5;
    EXPECT_DOUBLE_EQ(fnkRoundToScaleY(model, 0.123456), 0.1235);
}

struct AxisCase {
    int history;
    int32_t count;
    std::array<double, 6> labels;
};

class LiveAxis : public Scale, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(LiveAxis, LabelsCountDivisionsModuloTheirCycle)
{
    const AxisCase& c = GetParam();
    std::array<double, 6> labels{};
    ASSERT_TRUE(mon::timeAxisLabels(model, 4, c.history, c.count, 0, labels));
    EXPECT_EQ(labels, c.labels) << c.count;
}

// With time-base index 4 the labels are 50 apart and wrap modulo 1000. A count of 20 shows
// 750..950 and then 0. A count of 41 shows -200..-50 as 800..950. History 1 gives plain negative
// labels that end at -500.
INSTANTIATE_TEST_SUITE_P(
    FiftySecondsPerDivision, LiveAxis,
    ::testing::Values(AxisCase{16, 3, {0, 50, 100, 150, 200, 250}}, AxisCase{16, 25, {0, 50, 100, 150, 200, 250}},
                      AxisCase{16, 20, {750, 800, 850, 900, 950, 0}},
                      AxisCase{16, 41, {-200 + 1000, -150 + 1000, -100 + 1000, -50 + 1000, 0, 50}},
                      AxisCase{1, 3, {-750, -700, -650, -600, -550, -500}}));

TEST_F(Scale, TimeAxisLeavesTheAcquisitionCountAloneAndRefusesUnknownIndexes)
{
    model.buffers().gLngPlotBlockCount = 41;
    std::array<double, 6> labels{1, 2, 3, 4, 5, 6};
    // The count is passed straight from the buffers, and the call must not change it.
    mon::timeAxisLabels(model, 4, 16, model.buffers().gLngPlotBlockCount, 1, labels);
    EXPECT_EQ(model.buffers().gLngPlotBlockCount, 41);
    EXPECT_FALSE(mon::timeAxisLabels(model, 9, 16, 3, 0, labels));
    EXPECT_EQ(mon::timeLabelText(250, "s"), "250s");
    int zero = -1;
    const auto ms = mon::timeAxisMsLabels(model, 4, 16, 0, zero);
    EXPECT_EQ(ms[0], 7500);
    EXPECT_EQ(zero, 0);
    const auto early = mon::timeAxisMsLabels(model, 4, 1, 0, zero);
    EXPECT_EQ(early[0], 0);
    EXPECT_EQ(early[5], 2500);
    EXPECT_EQ(zero, 0);
    // The last argument moves the millisecond labels, which changes which label is reported as
    // zero.
    mon::timeAxisMsLabels(model, 4, 1, 4, zero);   // labels -2000 .. 500: zero at label 4
    EXPECT_EQ(zero, 4);
}

TEST_F(Scale, TimeBaseTables)
{
    const long perDivision[] = {20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 0};
    for (long i = 0; i <= 9; ++i)
        EXPECT_EQ(fnkGetScale(model, i), perDivision[i]);
    model.run.gIntTriggerMode = 2;
    model.run.holdExtraSetting = 1;
    // Trigger mode 2 with the extra hold setting changes index 3 from 200 to 250.
    EXPECT_EQ(fnkGetScale(model, 3), 250);
    model.settings.gLngScaleX = 7;
    EXPECT_EQ(fnkGrpSetScaleX(model), 5000);
    model.settings.gLngScaleX = 3;
    EXPECT_EQ(fnkGrpSetScaleX(model), 500);
}

TEST_F(Scale, MeasureScaleFitsTheDataIntoTheMiddleHalf)
{
    double centre = 0;
    int index = -1;
    std::array<double, 10> offsets{};
    // The centre is the middle of max and min times 10000: 0.15 gives 1500. The second call shows
    // it is cut to three decimals rather than rounded.
    mon::measureScaleFit(0.18, 0.12, offsets, centre, index);
    EXPECT_DOUBLE_EQ(centre, 1500);
    EXPECT_EQ(index, 9);
    mon::measureScaleFit(12.34567 * 2 / 10000, 0, offsets, centre, index);
    EXPECT_DOUBLE_EQ(centre, 12.345);   // cut, not rounded
    mon::measureScaleFit(1e6, -1e6, offsets, centre, index);
    EXPECT_EQ(index, 0);   // nothing fits: the coarsest
}

TEST(GraphPlotY, ValuesFarOffTheScaleLieOnTheEdgeAndAnUndefinedScaleHasNoPosition)
{
    double y = -1;
    // 50 lies halfway between top 100 and bottom 0, so it maps to 100 on a 200-pixel plot. Values
    // past either limit stick to the edge. Equal limits, or a NaN limit, give false.
    ASSERT_TRUE(mon::valueToPlotY(50, 100, 0, 200, y));
    EXPECT_DOUBLE_EQ(y, 100);
    ASSERT_TRUE(mon::valueToPlotY(2147483647.0, 100, 0, 200, y));
    EXPECT_DOUBLE_EQ(y, 0);
    ASSERT_TRUE(mon::valueToPlotY(-1e300, 100, 0, 200, y));
    EXPECT_DOUBLE_EQ(y, 200);
    EXPECT_FALSE(mon::valueToPlotY(5, 3, 3, 200, y));
    EXPECT_FALSE(mon::valueToPlotY(5, std::nan(""), 3, 200, y));
}

} // namespace
