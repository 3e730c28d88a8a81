// The first Start of the graph against the emulator as the run command starts it: the
// main window loaded without a view file that keeps the windows' scales, the settings of
// the current channel read as a screen switch reads them, then a run of ticks. The trace
// of every window lies inside its scale and moves.
#include "frame/core/tests/startup_test_support.h"
#include "link/amp_catalogue.h"
#include "link/param_image.h"
#include "link/link_state.h"
#include "link/read_all.h"
#include "frame/shell/main_window_globals.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/graph/graph_view_globals.h"
#include "monitoring/graph/graph_mode_screen.h"
#include "monitoring/shared/graph_scale.h"
#include "monitoring/shared/graph_state.h"
#include "monitoring/graph/tests/graph_test_support.h"

#include <algorithm>

namespace {

using namespace graphtest;

class GraphFirstStart : public GraphEmulatorTest {};

TEST_F(GraphFirstStart, TraceOfTheRunCommandsEmulatorMovesInsideTheDefaultScale)
{
    const ampsim::SystemConfig config =
        ampsim::commandDefaultConfig(startup_test::buildProgramDir().toStdString());
    ASSERT_EQ(config.channels.size(), 1u);
    startEmulator(config);

    // The main window's load: nothing read yet, no stored scale.
    lnk::resetParamImageGlobals();
    gDblDpMin = 0;
    gDblDpMax = -1;
    mon::GraphModeScreen graph;
    graph.mainWindowLoaded();
    // Then the read of the current channel's settings, and what the screens do with them.
    gIntCurCh = 1;
    gAryAmpType.assign(2, 0);
    gAryAmpType[1] = static_cast<int16_t>(config.channels[0].ampType);
    ASSERT_TRUE(fnkReadAllSettings());
    graph.settingsRead();

    ASSERT_TRUE(mon::sendStartCommands());
    std::vector<double> samples;
    for (int second = 0; second < 24; ++second) {
        sim->withDevice([second](ampsim::Device& d) { d.live().freezeAt(int64_t{second} * 1000); });
        clock.offset += 1000;
        ASSERT_TRUE(mon::acquisitionTick());
        samples.push_back(gAryWaveRing1.value[static_cast<size_t>(second)]);
    }
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    for (int n = 0; n < kGrpWindowCount; ++n) {
        const double top = gAryScaleYTop[static_cast<size_t>(n)];
        const double bottom = gAryScaleYBot[static_cast<size_t>(n)];
        EXPECT_GE(*low, bottom) << "window " << n;
        EXPECT_LE(*high, top) << "window " << n;
        EXPECT_GT(*high - *low, (top - bottom) / 10) << "window " << n << ": a trace that moves visibly";
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
