// Thresholds from the configuration, marker values, cursor placement, the value of a
// wave at a cursor time and the cursor clamp after a run.
#include "frame/config/app_config.h"
#include "monitoring/graph/graph_markers.h"
#include "test_support/graph_screen_support.h"

#include <gtest/gtest.h>

namespace {

using namespace graphtest;

class Thresholds : public GraphModelTest {
protected:
    void SetUp() override
    {
        GraphModelTest::SetUp();
        cfg::sizeConfigModel();
        typCategoryTable& judge = gTypCfgTable[0].typCategory[CatJudge];
        typBankUnit& row = judge.typRow[2];
        row.lngItem = 40;
        row.lngPairCount = 3;
        row.lngPair[1] = {1, 1200};
        row.lngPair[2] = {2, 300};
        judge.lngItemCount = 1;
        typItemDef& item = judge.typItem[0];
        item.lngId = 40;
        item.lngOffTrig0 = item.lngOffTrig1 = item.lngOffTrig2 = 1;   // a filter would drop it
        item.lngKeyCount = 2;
        item.typKey[0].lngNumber = 1;
        item.typKey[0].lngDivisor = 10;
        item.typKey[1].lngNumber = 2;
        item.typKey[1].lngDivisor = 0;
    }
    void TearDown() override
    {
        cfg::sizeConfigModel();
        GraphModelTest::TearDown();
    }
    typBankUnit& row() { return gTypCfgTable[0].typCategory[CatJudge].typRow[2]; }
};

TEST_F(Thresholds, StoredValueOverTheKeysDivisorWhateverTheTriggerMode)
{
    EXPECT_EQ(fnkThrFromApp(0, 2, 1), "120");
    EXPECT_EQ(fnkFindItemDef(0, CatJudge, 40, SetCurrent, 1), -1);   // the filtered look-up would miss it
}

TEST_F(Thresholds, MissingPiecesGiveMinusOne)
{
    EXPECT_EQ(fnkThrFromApp(0, 2, 2), "-1");    // divisor 0
    EXPECT_EQ(fnkThrFromApp(0, 3, 1), "-1");    // a row without pairs
    EXPECT_EQ(fnkThrFromApp(7, 2, 1), "-1");    // no such table group
    EXPECT_EQ(fnkThrFromApp(0, 500, 1), "-1");  // no such row
    row().lngPair[1] = {5, 1200};
    EXPECT_EQ(fnkThrFromApp(0, 2, 1), "-1");    // pair 1 carries another parameter
    row().lngPair[1] = {1, 1200};
    row().lngPairCount = 1;
    EXPECT_EQ(fnkThrFromApp(0, 2, 1), "-1");    // pair 1 not in use
    row().lngPairCount = 3;
    row().lngItem = 41;
    EXPECT_EQ(fnkThrFromApp(0, 2, 1), "-1");    // item not defined
}

TEST_F(Thresholds, MarkerValuesFollowTheViewTypesWave)
{
    EXPECT_EQ(mon::markerWave(0, 3, 1), 3);
    EXPECT_EQ(mon::markerWave(2, 3, 1), 3);
    EXPECT_EQ(mon::markerWave(1, 3, 1), 1);
    EXPECT_EQ(mon::markerWave(5, 3, 1), 0);
    model.axes.gAryThresholdH[1] = 120;
    model.axes.gAryThresholdL[1] = 30;
    model.axes.gAryCursor1[3] = 15;
    model.axes.gAryCursor2[3] = 25;
    image.gTypParamImage.dblSelfTriggerLevel = 7;
    mon::fillMarkerValues(model, image, 1, 3);
    EXPECT_EQ(model.axes.gAryMarkerValue[0], 120);
    EXPECT_EQ(model.axes.gAryMarkerValue[1], 7);
    EXPECT_EQ(model.axes.gAryMarkerValue[2], 30);
    EXPECT_EQ(model.axes.gAryMarkerValue[3], 15);
    EXPECT_EQ(model.axes.gAryMarkerValue[4], 25);
}

TEST(GraphCursor, FractionOfThePlotHeldWithinTheTimeLabels)
{
    EXPECT_DOUBLE_EQ(mon::cursorFraction(0, 250, 125), 0.5);
    EXPECT_DOUBLE_EQ(mon::cursorFraction(0, 250, 900), 1);   // placed at the right edge
    EXPECT_DOUBLE_EQ(mon::cursorFraction(0, 250, -5), 0);
    EXPECT_DOUBLE_EQ(mon::cursorFraction(100, 100, 50), 0);  // t5 equal to t0: left edge
}

using CursorValue = GraphModelTest;

TEST_F(CursorValue, FindsTheWavesSampleAtOrBeforeTheCursor)
{
    gTypAppConfig.lngUnitLayout[4 * CatJudge] = 0x20;
    image.gIntUnitNo = 0;
    // Ring index 0..9: output 0 (slot 0x20) on unit 0.
    for (int i = 0; i < 10; ++i) {
        model.buffers().gAryWaveRing1.value[static_cast<size_t>(i)] = 100 + i;
        model.buffers().gAryWaveRing1.head[static_cast<size_t>(i)] = 0x20000000 + 0x10;
    }
    EXPECT_EQ(fnkCurDataGet(model, image, 0, 0), 100);
    EXPECT_EQ(fnkCurDataGet(model, image, 0.05, 0), 105);
    EXPECT_EQ(fnkCurDataGet(model, image, 0.5, 0), mon::kNoValue);   // index 50 is empty
    EXPECT_EQ(fnkCurDataGet(model, image, -1, 0), mon::kNoValue);    // before the origin
    EXPECT_EQ(fnkCurDataGet(model, image, 1e6, 0), mon::kNoValue);   // beyond the ring
    model.buffers().gAryWaveRing1.head[3] += 0x800000;                   // an over flag in the plot step
    EXPECT_EQ(fnkCurDataGet(model, image, 0.05, 0), mon::kNoValue);
    model.settings.gAryTargetOut[0] = -1;
    EXPECT_EQ(fnkCurDataGet(model, image, 0, 0), mon::kNoValue);
    gTypAppConfig.lngUnitLayout[4 * CatJudge] = 0;
}

TEST_F(CursorValue, ACursorOnAHundredthLooksFromItsOwnPlace)
{
    gTypAppConfig.lngUnitLayout[4 * CatJudge] = 0x20;
    image.gIntUnitNo = 0;
    for (int i = 0; i < 60; ++i) {
        model.buffers().gAryWaveRing1.value[static_cast<size_t>(i)] = i;
        model.buffers().gAryWaveRing1.head[static_cast<size_t>(i)] = 0x20000000 + 0x10;
    }
    // 100 x 0.29 is 28.999... in binary: the place is still 29.
    const struct {
        double time;
        double place;
    } cases[] = {{0.29, 29}, {0.57, 57}, {0.14, 14}, {0.07, 7}, {0.5, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(fnkCurDataGet(model, image, c.time, 0), c.place) << c.time;
    gTypAppConfig.lngUnitLayout[4 * CatJudge] = 0;
}

TEST_F(CursorValue, LookUpNearTheRingsEndStaysInside)
{
    model.settings.gLngScaleX = 0;   // a plot step range that would pass the ring's end
    model.buffers().gAryWaveRing1.head[19999] = 0x10;
    model.buffers().gAryWaveRing1.value[19999] = 9;
    EXPECT_EQ(fnkCurDataGet(model, image, 199.99, 0), 9);
}

TEST_F(CursorValue, ClampAfterARunHoldsBothCursorsInTheLastSpan)
{
    model.axes.gDblTimePerDiv = 50;
    model.run.gIntSamplingIchi = 0;
    model.axes.gAryCursor1[0] = 900;
    model.axes.gAryCursor2[0] = 100;
    EXPECT_TRUE(mon::clampCursorTimes(model, 0));
    EXPECT_EQ(model.axes.gAryCursor1[0], 250);
    EXPECT_EQ(model.axes.gAryCursor2[0], 100);
    EXPECT_FALSE(mon::clampCursorTimes(model, 0));
}

} // namespace
