// Rebuilding the draw blocks from the rings, the blocks a window shows and the block
// count of the time axis.
#include "monitoring/graph/graph_blocks.h"
#include "test_support/graph_screen_support.h"

#include <gtest/gtest.h>

namespace {

using namespace graphtest;
using mon::kNoValue;
using mon::kResetHead;

// Fills ring 1 directly, so that rebuilding can be checked without storing samples tick by tick.
class Rebuild : public GraphModelTest {
protected:
    // Ring 1 holds `count` samples valued by their index, with heads naming output 1.
    void fillRing(int32_t count, int32_t writeIndex)
    {
        for (int i = 0; i < mon::kRingSize; ++i) {
            model.buffers().gAryWaveRing1.value[static_cast<size_t>(i)] = i < count ? i : 0;
            model.buffers().gAryWaveRing1.head[static_cast<size_t>(i)] = i < count ? 0x01010000 + i : 0;
        }
        // gLngWaveCount is the number of samples held and lUpDataCnt the ring's write index. With
        // 1500 and 1500 the ring is not yet full.
        model.buffers().gLngWaveCount = count;
        model.run.sensorPanel.lUpDataCnt = writeIndex;
    }
};

TEST_F(Rebuild, CaseAFillsBlocksFromTheRingStartWithTheNewPlotStep)
{
    // At two samples a point, 1500 samples give 750 points, i.e. 15 full blocks. So no last
    // position is recorded and block 16 is not padded.
    fillRing(1500, 1500);
    model.settings.gLngScaleX = 5;   // two samples a point
    ASSERT_TRUE(mon::rebuildAllDrawBlocks(model));
    EXPECT_EQ(model.buffers().gLngBlockCount, 15);
    EXPECT_EQ(model.buffers().gLngLastBlockPos, -1);
    EXPECT_EQ(model.buffers().gLngBlockLead, 0);
    const typDrawBlock& first = model.buffers().gAryDrawBlock1[1];
    EXPECT_EQ(first.dblDrawMax.value[0], 1);
    EXPECT_EQ(first.dblDrawMin.value[0], 0);
    EXPECT_EQ(first.dblDrawAve.value[0], 0.5);
    // The first point takes samples 0 and 1: max 1, min 0, average 0.5, with sample 1's head on
    // the maximum.
    EXPECT_EQ(first.dblDrawMax.head[0], 0x01010001);
    EXPECT_EQ(model.buffers().gAryDrawBlock1[15].dblDrawMax.value[49], 1499);
    EXPECT_EQ(model.buffers().gAryDrawBlock1[16].dblDrawMax.value[0], 0);   // nothing padded after a full block
}

TEST_F(Rebuild, CaseAStartsOffTheGridWithLeadingNoValuePointsAndPadsTheLastBlock)
{
    fillRing(60, 60);
    // A time base of 250 gives a lead of 25 no-value points. Samples 0..24 fill points 25..49 of
    // block 1 and samples 25..59 fill points 0..34 of block 2.
    model.buffers().gLngWaveTimeBase = 250;   // half a block past the grid at one sample a point
    mon::rebuildAllDrawBlocks(model);
    EXPECT_EQ(model.buffers().gLngBlockLead, 25);
    const typDrawBlock& first = model.buffers().gAryDrawBlock1[1];
    EXPECT_EQ(first.dblDrawMax.value[24], kNoValue);
    EXPECT_EQ(first.dblDrawMax.value[25], 0);
    EXPECT_EQ(first.dblDrawMax.value[49], 24);
    EXPECT_EQ(model.buffers().gLngBlockCount, 2);
    EXPECT_EQ(model.buffers().gAryDrawBlock1[2].dblDrawMax.value[34], 59);
    EXPECT_EQ(model.buffers().gLngLastBlockPos, 34);
    // Points 35..49 of block 2 are padded with kNoValue and kResetHead in the maxima, minima and
    // averages alike.
    for (auto* points : {&model.buffers().gAryDrawBlock1[2].dblDrawMax, &model.buffers().gAryDrawBlock1[2].dblDrawMin, &model.buffers().gAryDrawBlock1[2].dblDrawAve}) {
        EXPECT_EQ(points->value[35], kNoValue);
        EXPECT_EQ(points->head[49], kResetHead);
    }
}

TEST_F(Rebuild, CaseBTakesTheNewestTwentyBlocksOfAFullRing)
{
    // A full ring with write index 0 keeps the newest 20 blocks of 50 points, which are samples
    // 19000..19999.
    fillRing(20000, 0);
    model.buffers().gLngWaveTimeBase = 200000;
    mon::rebuildAllDrawBlocks(model);
    EXPECT_EQ(model.buffers().gLngBlockCount, 20);
    EXPECT_EQ(model.buffers().gLngLastBlockPos, -1);
    EXPECT_EQ(model.buffers().gAryDrawBlock1[1].dblDrawMax.value[0], 19000);
    EXPECT_EQ(model.buffers().gAryDrawBlock1[20].dblDrawMax.value[49], 19999);
    EXPECT_EQ(model.run.sensorPanel.piScaleFlag, 0);
}

TEST_F(Rebuild, CaseBEndsInAPartBlockWhenTheWriteIndexIsOffTheGrid)
{
    // The newest sample is 1024. Block 20 holds 25 of them, so with 19 full blocks before it the
    // first sample shown is 1024 - 974 = 50.
    fillRing(20000, 1025);
    model.buffers().gLngWaveTimeBase = 200000;
    mon::rebuildAllDrawBlocks(model);
    EXPECT_EQ(model.buffers().gAryDrawBlock1[1].dblDrawMax.value[0], 50);
    EXPECT_EQ(model.buffers().gAryDrawBlock1[20].dblDrawMax.value[24], 1024);
    EXPECT_EQ(model.buffers().gAryDrawBlock1[20].dblDrawMax.value[25], kNoValue);
    EXPECT_EQ(model.buffers().gLngLastBlockPos, 24);
}

TEST_F(Rebuild, CaseBMovesItsStartOntoTheTimeGrid)
{
    fillRing(20000, 1000);
    model.buffers().gLngWaveTimeBase = 200130;
    // With the time base 130 past the grid, the start moves onto the grid: the first point is
    // sample 37 and piScaleFlag becomes 2.
    mon::rebuildAllDrawBlocks(model);
    EXPECT_EQ(model.run.sensorPanel.piScaleFlag, 2);
    EXPECT_EQ(model.buffers().gAryDrawBlock1[1].dblDrawMax.value[0], 37);
}

TEST_F(Rebuild, PlotBlockCountCountsDivisionsBeforeAndInTheRing)
{
    model.buffers().gLngWaveTimeBase = 200000;
    model.run.sensorPanel.lUpDataCnt = 1025;
    // A time base of 200000 counts 400 divisions before the ring. Write index 1025 adds 21, since
    // 1025 / 50 = 20.5 is rounded up.
    EXPECT_EQ(mon::plotBlockCountFromRing(model), 400 + 21);
    model.buffers().gLngWaveTimeBase = 200130;   // part of a division before the ring counts whole
    EXPECT_EQ(mon::plotBlockCountFromRing(model), 401 + 21);
    // With piDrawFlag set, the count is 20 whatever the time base.
    model.run.sensorPanel.piDrawFlag = 1;
    EXPECT_EQ(mon::plotBlockCountFromRing(model), 20);
}

TEST_F(Rebuild, TimeBaseStepStopsAtItsLimits)
{
    model.settings.gLngScaleX = 8;
    // Stepping with 0 at scale 8 and with 1 at scale 4 both report false, and neither changes the
    // scale nor redraws.
    EXPECT_FALSE(mon::stepTimeBase(model, plainLink.amp(), 0, recorder()));
    model.settings.gLngScaleX = 4;
    EXPECT_FALSE(mon::stepTimeBase(model, plainLink.amp(), 1, recorder()));
    EXPECT_EQ(model.settings.gLngScaleX, 4);
    EXPECT_TRUE(redraws.isEmpty());
}

// counter is the block counter, history the position on the time axis, and shown the five expected
// block numbers from left to right, 0 where a slot is empty.
struct ShownCase {
    int32_t counter;
    int history;
    int32_t timeBase;
    std::array<int, 5> shown;
};

class ShownBlocks : public GraphModelTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownBlocks, NewestBlockRightOnceFiveAreFull)
{
    const ShownCase& c = GetParam();
    model.buffers().gLngWaveTimeBase = c.timeBase;
    EXPECT_EQ(mon::shownBlocks(model, c.counter, c.history), c.shown) << c.counter << " at " << c.history;
}

// Example: counter 25 stands for block 5, so at history 16 blocks 1..5 are shown. At 13 the view
// is three blocks back across the wrap (18, 19, 20, 1, 2), and a time base of 200000 shifts three
// blocks to the right.
INSTANTIATE_TEST_SUITE_P(
    Live, ShownBlocks,
    ::testing::Values(ShownCase{7, 16, 0, {3, 4, 5, 6, 7}}, ShownCase{7, 15, 0, {2, 3, 4, 5, 6}},
                      ShownCase{25, 16, 0, {1, 2, 3, 4, 5}}, ShownCase{25, 13, 0, {18, 19, 20, 1, 2}},
                      ShownCase{3, 16, 0, {1, 2, 3, 0, 0}}, ShownCase{3, 11, 0, {0, 0, 0, 0, 0}},
                      ShownCase{3, 12, 0, {0, 0, 0, 0, 1}}, ShownCase{3, 16, 200000, {0, 0, 1, 2, 3}},
                      ShownCase{0, 16, 0, {0, 0, 0, 0, 0}}));

// A loaded wave (and the live wave drawn over it) shows at the newest position as a run
// does: its first blocks from the left, the newest at the right once five are full.
TEST_F(Rebuild, LoadedWaveShowsItsNewestBlocksAtTheNewestPosition)
{
    model.run.sensorPanel.piDrawFlag = 1;
    // Cases with counter 20 show the newest five at history 16 and step back one block per history
    // step, as a live run does.
    model.run.sensorPanel.lngYobiDatEnd = 5000;   // the loaded rows' end time places nothing
    const struct {
        int32_t counter;
        int history;
        std::array<int, 5> shown;
    } cases[] = {
        {3, 16, {1, 2, 3, 0, 0}},
        {3, 12, {0, 0, 0, 0, 1}},
        {3, 1, {0, 0, 0, 0, 0}},
        {20, 16, {16, 17, 18, 19, 20}},
        {20, 12, {12, 13, 14, 15, 16}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mon::shownBlocks(model, c.counter, c.history), c.shown) << c.counter << " at " << c.history;
}

} // namespace
