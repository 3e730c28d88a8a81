// Storing samples into the rings and draw blocks, the plot step, the stop padding and
// the set-up command texts.
#include "frame/config/app_config.h"
#include "test_support/graph_screen_support.h"

#include <gtest/gtest.h>

namespace {

using namespace graphtest;
using mon::kNoValue;
using mon::kResetHead;

using Acquisition = GraphModelTest;

TEST_F(Acquisition, FirstSampleOpensBlockOneAndCompletesAPointAtStepOne)
{
    // At the default time scale the plot step is 1, so this single sample both opens block 1 and
    // completes point 0.
    storeTick({12.5});
    EXPECT_EQ(model.buffers().gLngBlockCount, 1);
    EXPECT_EQ(model.buffers().gLngPlotBlockCount, 1);
    EXPECT_EQ(model.buffers().gAryDrawBlock1[1].dblDrawMax.value[0], 12.5);
    EXPECT_EQ(model.buffers().gAryDrawBlock1[1].dblDrawAve.value[0], 12.5);
    EXPECT_EQ(model.buffers().gAryWaveRing1.value[0], 12.5);
    EXPECT_EQ(model.buffers().gAryWaveRing1.head[0], 0x01010010);
    EXPECT_EQ(model.run.acquisition.pointIndex, 1);
    EXPECT_EQ(model.run.sensorPanel.lUpDataCnt, 1);
    EXPECT_EQ(model.buffers().gLngWaveCount, 1);
    EXPECT_EQ(redraws, QList<int>{1});
    EXPECT_EQ(model.run.sensorPanel.bIniCnt, -1);
    // The sensor panel's extreme is the sample divided by 10000: 12.5 gives 0.00125.
    EXPECT_DOUBLE_EQ(model.run.sensorPanel.dblMax, 12.5 / 10000);
}

TEST_F(Acquisition, PlotStepReducesSamplesAndRedrawsOnlyWhenAPointCompletes)
{
    // plotStep(5, ...) is 2 (see GraphPlotStep), so only the second sample completes a point.
    model.settings.gLngScaleX = 5;   // two samples a point
    storeTick({3});
    EXPECT_TRUE(redraws.isEmpty());
    storeTick({kNoValue + 1});   // a no-value sample takes part like any other
    EXPECT_EQ(redraws, QList<int>{1});
    const typDrawBlock& b = model.buffers().gAryDrawBlock1[1];
    // The maximum becomes the no-value code 2147483647. The average of 3 and about 2.1e9 is about
    // 1.07e9, hence the GT 1e9 check.
    EXPECT_EQ(b.dblDrawMax.value[0], 2147483647.0);
    EXPECT_EQ(b.dblDrawMin.value[0], 3);
    EXPECT_GT(b.dblDrawAve.value[0], 1e9);
    EXPECT_DOUBLE_EQ(model.run.sensorPanel.dblMax, 3.0 / 10000);   // no-value samples are not extremes
}

TEST_F(Acquisition, CompletingPoint49ClearsTheNextBlockAndWrapsBlock20ToBlock1)
{
    // Block 2 is prefilled so the test can see exactly when it is cleared.
    model.buffers().gAryDrawBlock1[2].dblDrawMax.value.fill(7);
    for (int i = 0; i < 49; ++i)
        storeTick({1});
    EXPECT_EQ(model.buffers().gAryDrawBlock1[2].dblDrawMax.value[10], 7);
    redraws.clear();
    // The fiftieth sample completes point 49, the last of block 1's 50 points. It clears block 2,
    // resets the point index to 0, moves the counter to 2 and records 49 as the last position.
    storeTick({1});
    EXPECT_EQ(model.buffers().gAryDrawBlock1[2].dblDrawMax.value[10], 0);
    EXPECT_EQ(model.run.acquisition.pointIndex, 0);
    EXPECT_EQ(model.buffers().gLngBlockCount, 2);
    EXPECT_EQ(model.buffers().gLngLastBlockPos, 49);
    EXPECT_EQ(redraws, QList<int>{0});

    // 950 samples are 19 blocks of 50, bringing the counter to 21, which blockOfCounter maps back
    // to block 1. The plot count stays at 20 until the next sample lands.
    for (int i = 0; i < 50 * 19; ++i)
        storeTick({2});
    EXPECT_EQ(model.buffers().gLngBlockCount, 21);
    EXPECT_EQ(mon::blockOfCounter(model.buffers().gLngBlockCount), 1);
    EXPECT_EQ(model.buffers().gLngPlotBlockCount, 20);
    storeTick({5});
    EXPECT_EQ(model.buffers().gAryDrawBlock1[1].dblDrawMax.value[0], 5);
    EXPECT_EQ(model.buffers().gLngPlotBlockCount, 21);
}

TEST_F(Acquisition, FullRingWrapsOnceAndMovesTheTimeBaseByOneRingWhateverTheWaveCount)
{
    // Three waves are stored per tick, yet the time-base checks below show one move per ring fill.
    setWaves({0, 1, 2});
    for (int i = 0; i < mon::kRingSize; ++i)
        storeTick({1, 2, 3});
    EXPECT_EQ(model.buffers().gLngWaveCount, 20000);
    // After kRingSize ticks the write index has returned to 0 while the count stays at 20000.
    EXPECT_EQ(model.run.sensorPanel.lUpDataCnt, 0);
    EXPECT_EQ(model.buffers().gLngWaveTimeBase, 0);
    storeTick({4, 5, 6});
    // Only the first sample after a full ring moves the time base, by 200000, and the second full
    // wrap brings it to 400000.
    EXPECT_EQ(model.buffers().gLngWaveTimeBase, 200000);
    EXPECT_EQ(model.buffers().gLngWaveCount, 20000);
    EXPECT_EQ(model.buffers().gAryWaveRing3.value[0], 6);
    for (int i = 1; i < mon::kRingSize; ++i)
        storeTick({1, 2, 3});
    storeTick({1, 2, 3});
    EXPECT_EQ(model.buffers().gLngWaveTimeBase, 400000);
}

TEST_F(Acquisition, HaltedMonitorIgnoresSamples)
{
    model.run.gIntMonitorHalted = 1;
    storeTick({1});
    EXPECT_EQ(model.buffers().gLngWaveCount, 0);
    EXPECT_EQ(model.buffers().gLngBlockCount, 0);
}

TEST_F(Acquisition, StopPartWayPadsWaveOnesMaximaAndRecordsTheLastPoint)
{
    // 37 samples fill points 0..36 of block 1. padOnStop then fills points 37..49 of the maxima
    // with kNoValue and kResetHead, counts one more plot block and refreshes the axis once.
    for (int i = 0; i < 37; ++i)
        storeTick({1});
    const int32_t plotted = model.buffers().gLngPlotBlockCount;
    mon::padOnStop(model, recorder());
    const typDrawBlock& b = model.buffers().gAryDrawBlock1[1];
    EXPECT_EQ(b.dblDrawMax.value[36], 1);
    for (int p = 37; p < 50; ++p) {
        EXPECT_EQ(b.dblDrawMax.value[p], kNoValue);
        EXPECT_EQ(b.dblDrawMax.head[p], kResetHead);
    }
    EXPECT_EQ(b.dblDrawMin.value[40], 0);   // only the maxima are padded
    EXPECT_EQ(model.buffers().gLngLastBlockPos, 36);
    EXPECT_EQ(model.buffers().gLngPlotBlockCount, plotted + 1);
    EXPECT_EQ(axisRefreshes, 1);

    mon::resetForStart(model);
    // After resetForStart the point index is 0, so point 45 keeps its 0.
    mon::padOnStop(model, recorder());   // point index 0: nothing to pad
    EXPECT_EQ(model.buffers().gAryDrawBlock1[1].dblDrawMax.value[45], 0);
}

TEST(GraphSampleValue, ShiftsLargeRawValuesAndDividesByTheHeadsDecimals)
{
    struct Case {
        double raw;
        int32_t head;
        double value;
    };
    const Case cases[] = {
        {4294967295.0, 0, 1},             // above 2^31 - 1: shifted down by 4294967294
        {4294967293.0, 0, -1},
        {2147483646.0, 0, 2147483647.0},  // both special codes arrive as no value
        {2147483647.0, 0, 2147483647.0},
        {2147483632.0, 0, 2147483632.0},  // the largest plain value
        {12345, 0x20, 123.45},            // two decimals
        {4294967194.0, 0x10, -10},        // -100 with one decimal
    };
    // The raw value is printed to identify a failing case.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(mon::sampleValue(lnk::decodeEntry(c.head, c.raw)), c.value) << c.raw;
}

TEST(GraphPlotStep, FollowsTheTimeBaseUnlessAFirstFormatWaveIsShown)
{
    // Scales 0..4 give step 1, scales 5..8 give 2, 4, 10 and 20, and scale 9 falls back to 1.
    const int expected[] = {1, 1, 1, 1, 1, 2, 4, 10, 20, 1};
    for (int scaleX = 0; scaleX <= 9; ++scaleX)
        EXPECT_EQ(mon::plotStep(scaleX, 2), expected[scaleX]) << scaleX;
    // With a second argument of 1, scale 8 still steps by 1.
    EXPECT_EQ(mon::plotStep(8, 1), 1);
}

TEST(GraphStartCommands, SelectTheOutputsWithPlainHexSlotsAndASwappedWaveCount)
{
    // The layout entry is saved here and restored at the end, so later tests see the configured
    // value.
    const int judgeFirst = gTypAppConfig.lngUnitLayout[4 * CatJudge];
    gTypAppConfig.lngUnitLayout[4 * CatJudge] = 0x30;
    const std::array<int, 10> targets{2, 5, 0, -1, -1, -1, -1, -1, -1, -1};
    // Each wave follows the judgement unit of its output: the category's first slot plus
    // the output (the link writes it without leading zeros, see the command texts).
    EXPECT_EQ(mon::outputSelection(3, targets), (std::vector<int>{0x32, 0x35, 0x30}));
    EXPECT_TRUE(mon::outputSelection(1, targets).empty());
    gTypAppConfig.lngUnitLayout[4 * CatJudge] = 2;
    // The sum is plain addition: 2 + 2 = 4 and 0x102 + 2 = 0x104.
    EXPECT_EQ(mon::outputSelection(2, targets).front(), 4);
    gTypAppConfig.lngUnitLayout[4 * CatJudge] = 0x102;
    EXPECT_EQ(mon::outputSelection(2, targets).front(), 0x104);
    gTypAppConfig.lngUnitLayout[4 * CatJudge] = judgeFirst;

    const int values[] = {0, 35, 36, 36, 36, 35, 36, 35, 32, 36, 40};
    // Checks startOperationValue for every wave count from 0 to 10 against the values table.
    for (int n = 0; n <= 10; ++n)
        EXPECT_EQ(mon::startOperationValue(n), values[n]) << n;
}

} // namespace
