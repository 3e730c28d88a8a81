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
    // The test changes the program's model, which is the model the reset below is handed.
    mon::GraphModel& model = testsupport::programGraphModel();
    // Each field is set away from the value the reset must give, including the last slot of ring
    // 5's head.
    model.run.gAryWaveFactor.fill(1);
    model.run.gIntMonitorHalted = 1;
    model.run.gLngGrpChNo = 4;
    model.run.gArySavedTargetOut.fill(3);
    model.run.gIntLiveSettingsSaved = -1;
    model.run.gDblSamplePosMax = 1;
    model.run.gIntTriggerMode = 2;
    model.axes.scrollValues.fill(0);
    model.axes.gAryThresholdH.fill(5);
    model.axes.gAryThresholdL.fill(5);
    model.axes.gAryCursor1[2] = 1.5;
    model.axes.gAryUnitText[1] = QStringLiteral("mm");
    model.run.sensorPanel.lUpDataCnt = 17;
    model.run.sensorPanel.piFileVersion = 1;
    model.run.gTypGrpStart.hour = 9;
    model.run.gIntHoldGraphFlag = 1;
    mon::GraphBuffers& rings = model.buffers();
    rings.gAryWaveRing1.value[5] = 12;
    rings.gAryWaveRing5.head[19999] = 0x01010010;
    rings.gAryWaveRingSub.value[0] = 3;
    rings.gAryDrawBlock3[4].dblDrawMin.value[7] = 8;
    rings.gAryDrawBlockSub[1].dblDrawMax.head[0] = -16777216;
    rings.gLngWaveCount = 20000;
    rings.gLngWaveTimeBase = 200000;
    rings.gLngBlockCount = 7;
    rings.gLngPlotBlockCount = 9;
    rings.gLngWaveCountSub = 11;
    rings.gLngBlockCountSub = 2;

    // The reset reaches the model through programGraphModel again, so the checks below only mean
    // something if both calls give the same model.
    mon::resetMonitoringSharedLibrary(testsupport::programGraphModel());

    // Many start values are not zero: wave factors 10000, saved targets and thresholds -1, scroll
    // values 16, file version 2, sample position 573.75.
    for (double f : model.run.gAryWaveFactor)
        EXPECT_EQ(f, 10000);
    EXPECT_EQ(model.run.gIntMonitorHalted, 0);
    EXPECT_EQ(model.run.gLngGrpChNo, 0);
    for (int out : model.run.gArySavedTargetOut)
        EXPECT_EQ(out, -1);
    EXPECT_EQ(model.run.gIntLiveSettingsSaved, 0);
    EXPECT_EQ(model.run.gDblSamplePosMax, 573.75);
    EXPECT_EQ(model.run.gIntTriggerMode, 0);
    for (int v : model.axes.scrollValues)
        EXPECT_EQ(v, 16);
    for (double t : model.axes.gAryThresholdH)
        EXPECT_EQ(t, -1);
    for (double t : model.axes.gAryThresholdL)
        EXPECT_EQ(t, -1);
    EXPECT_EQ(model.axes.gAryCursor1[2], 0);
    EXPECT_TRUE(model.axes.gAryUnitText[1].isEmpty());
    EXPECT_EQ(model.run.sensorPanel.lUpDataCnt, 0);
    EXPECT_EQ(model.run.sensorPanel.piFileVersion, 2);
    EXPECT_EQ(model.run.gTypGrpStart, GraphStartTime{});
    EXPECT_EQ(model.run.gIntHoldGraphFlag, 0);
    EXPECT_EQ(rings.gAryWaveRing1.value[5], 0);
    EXPECT_EQ(rings.gAryWaveRing5.head[19999], 0);
    EXPECT_EQ(rings.gAryWaveRingSub.value[0], 0);
    EXPECT_EQ(rings.gAryDrawBlock3[4].dblDrawMin.value[7], 0);
    EXPECT_EQ(rings.gAryDrawBlockSub[1].dblDrawMax.head[0], 0);
    EXPECT_EQ(rings.gLngWaveCount, 0);
    EXPECT_EQ(rings.gLngWaveTimeBase, 0);
    EXPECT_EQ(rings.gLngBlockCount, 0);
    EXPECT_EQ(rings.gLngPlotBlockCount, 0);
    EXPECT_EQ(rings.gLngWaveCountSub, 0);
    EXPECT_EQ(rings.gLngBlockCountSub, 0);
}

// Once the settings file was read, the start-up puts the graph's channel and every wave
// factor of the model it is handed back to their start; the rest of the run state stays.
TEST(MonitoringSharedReset, StartUpResetsTheChannelAndTheWaveFactorsOfItsModel)
{
    // A fresh model, not the program's, shows that the start-up reset acts on the model it is
    // given.
    mon::GraphModel model;
    model.run.gLngGrpChNo = 3;
    model.run.gAryWaveFactor.fill(1);
    model.run.gIntTriggerMode = 2;
    model.run.gIntLiveSettingsSaved = -1;

    mon::resetGraphAtStartup(model);

    EXPECT_EQ(model.run.gLngGrpChNo, 0);
    for (double f : model.run.gAryWaveFactor)
        EXPECT_EQ(f, 10000);
    // The trigger mode and the saved-settings flag, both set away from their start, must come
    // through untouched.
    EXPECT_EQ(model.run.gIntTriggerMode, 2);
    EXPECT_EQ(model.run.gIntLiveSettingsSaved, -1);
}

} // namespace
