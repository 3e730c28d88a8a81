#pragma once
// Fixture of the graph model tests: every graph global back to its start, the live
// graph settings of one wave on output 0 at the 50 s time base, and recorders of the
// redraw hooks.
#include "frame/view_file_globals.h"
#include "link/link_state.h"
#include "monitoring/graph_acquisition.h"
#include "monitoring/graph_buffers.h"
#include "monitoring/graph_display_windows.h"
#include "monitoring/graph_state.h"

#include <QList>
#include <gtest/gtest.h>

namespace graphtest {

inline void setWaves(std::initializer_list<int> outputs)
{
    gAryTargetOut.fill(-1);
    int n = 0;
    for (int out : outputs)
        gAryTargetOut[static_cast<size_t>(n++)] = out;
    gIntWaveNumber = n;
}

class GraphModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mon::resetGraphBuffers();
        mon::resetGraphState();
        mon::resetAcquisition();
        gLngScaleX = 4;
        gLngScaleXLive = 4;
        gIntHoldGraphFlag = 0;
        gIntGrpDraw = 0;
        gIntDrawMode = 0;
        gIntParticleType = 0;
        setWaves({0});
        mon::acquisitionHooks.redrawWindows = [this](int point) { redraws << point; };
        mon::acquisitionHooks.refreshTimeAxes = [this] { ++axisRefreshes; };
    }
    void TearDown() override
    {
        mon::resetAcquisition();
        mon::resetGraphBuffers();
        mon::resetGraphState();
    }

    // Stores one tick's samples (one value per wave, the head naming output 1).
    void storeTick(std::initializer_list<double> values, int32_t head = 0x01010010)
    {
        int wave = 0;
        const int count = static_cast<int>(values.size());
        for (double v : values) {
            ++wave;
            mon::storeSample(wave, gAryTargetOut[static_cast<size_t>(wave - 1)], v, head, mon::waveRing(wave),
                               mon::drawBlocks(wave), wave == count);
        }
    }

    QList<int> redraws;
    int axisRefreshes = 0;
};

} // namespace graphtest
