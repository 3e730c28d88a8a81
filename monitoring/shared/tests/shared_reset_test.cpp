// The shared unit's reset puts the graph state, the rings and the draw blocks back to
// their values at program start.
#include "monitoring/shared/graph/graph_buffers.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/shared/shared_reset.h"

#include <gtest/gtest.h>
#include "test_support/program_graph_model.h"

namespace {

TEST(MonitoringSharedReset, PutsEveryGlobalBackToItsStart)
{
    gAryWaveFactor.fill(1);
    gIntMonitorHalted = 1;
    gLngGrpChNo = 4;
    gArySavedTargetOut.fill(3);
    gIntLiveSettingsSaved = -1;
    gDblSamplePosMax = 1;
    gIntTriggerMode = 2;
    testsupport::programGraphModel().axes.scrollValues.fill(0);
    testsupport::programGraphModel().axes.gAryThresholdH.fill(5);
    testsupport::programGraphModel().axes.gAryThresholdL.fill(5);
    testsupport::programGraphModel().axes.gAryCursor1[2] = 1.5;
    testsupport::programGraphModel().axes.gAryUnitText[1] = QStringLiteral("mm");
    mon::sensorPanel.lUpDataCnt = 17;
    mon::sensorPanel.piFileVersion = 1;
    gTypGrpStart.hour = 9;
    gIntHoldGraphFlag = 1;
    gAryWaveRing1.value[5] = 12;
    gAryWaveRing5.head[19999] = 0x01010010;
    gAryWaveRingSub.value[0] = 3;
    gAryDrawBlock3[4].dblDrawMin.value[7] = 8;
    gAryDrawBlockSub[1].dblDrawMax.head[0] = -16777216;
    gLngWaveCount = 20000;
    gLngWaveTimeBase = 200000;
    gLngBlockCount = 7;
    gLngPlotBlockCount = 9;
    gLngWaveCountSub = 11;
    gLngBlockCountSub = 2;

    mon::resetMonitoringSharedLibrary(testsupport::programGraphModel());

    for (double f : gAryWaveFactor)
        EXPECT_EQ(f, 10000);
    EXPECT_EQ(gIntMonitorHalted, 0);
    EXPECT_EQ(gLngGrpChNo, 0);
    for (int out : gArySavedTargetOut)
        EXPECT_EQ(out, -1);
    EXPECT_EQ(gIntLiveSettingsSaved, 0);
    EXPECT_EQ(gDblSamplePosMax, 573.75);
    EXPECT_EQ(gIntTriggerMode, 0);
    for (int v : testsupport::programGraphModel().axes.scrollValues)
        EXPECT_EQ(v, 16);
    for (double t : testsupport::programGraphModel().axes.gAryThresholdH)
        EXPECT_EQ(t, -1);
    for (double t : testsupport::programGraphModel().axes.gAryThresholdL)
        EXPECT_EQ(t, -1);
    EXPECT_EQ(testsupport::programGraphModel().axes.gAryCursor1[2], 0);
    EXPECT_TRUE(testsupport::programGraphModel().axes.gAryUnitText[1].isEmpty());
    EXPECT_EQ(mon::sensorPanel.lUpDataCnt, 0);
    EXPECT_EQ(mon::sensorPanel.piFileVersion, 2);
    EXPECT_EQ(gTypGrpStart, GraphStartTime{});
    EXPECT_EQ(gIntHoldGraphFlag, 0);
    EXPECT_EQ(gAryWaveRing1.value[5], 0);
    EXPECT_EQ(gAryWaveRing5.head[19999], 0);
    EXPECT_EQ(gAryWaveRingSub.value[0], 0);
    EXPECT_EQ(gAryDrawBlock3[4].dblDrawMin.value[7], 0);
    EXPECT_EQ(gAryDrawBlockSub[1].dblDrawMax.head[0], 0);
    EXPECT_EQ(gLngWaveCount, 0);
    EXPECT_EQ(gLngWaveTimeBase, 0);
    EXPECT_EQ(gLngBlockCount, 0);
    EXPECT_EQ(gLngPlotBlockCount, 0);
    EXPECT_EQ(gLngWaveCountSub, 0);
    EXPECT_EQ(gLngBlockCountSub, 0);
}

} // namespace
