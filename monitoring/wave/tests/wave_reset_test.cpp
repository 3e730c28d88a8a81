// The wave files' and one-shot viewer's reset puts their globals back to their values at
// program start.
#include "monitoring/wave/oneshot_viewer.h"
#include "monitoring/wave/wave_reset.h"
#include "monitoring/wave/wave_state.h"

#include <gtest/gtest.h>

namespace {

TEST(WaveReset, PutsEveryGlobalBackToItsStart)
{
    // Each global is first moved away from its start value, so a check after the reset can only
    // pass if the reset restored it.
    gIntAlsoUserCsv = 1;
    wave::panelState.SelectWaveData = QStringLiteral("0,2,");
    wave::panelState.loadedOutputs = {1, 2};
    wave::panelState.fileVersion = 2;
    gIntAppSource = 1;
    gAryAppValueCursors.resize(2);
    gAryAppTimeCursors.resize(3);
    gTypOneShotStart.wMinute = 12;

    mon::resetWaveLibrary();

    EXPECT_EQ(gIntAlsoUserCsv, 0);
    EXPECT_TRUE(wave::panelState.SelectWaveData.isEmpty());
    EXPECT_TRUE(wave::panelState.loadedOutputs.empty());
    // The file version's start value is 1, not 0, so the reset does not simply zero everything.
    EXPECT_EQ(wave::panelState.fileVersion, 1);
    EXPECT_EQ(gIntAppSource, 0);
    EXPECT_TRUE(gAryAppValueCursors.empty());
    EXPECT_TRUE(gAryAppTimeCursors.empty());
    EXPECT_EQ(gTypOneShotStart.wMinute, 0);
}

} // namespace
