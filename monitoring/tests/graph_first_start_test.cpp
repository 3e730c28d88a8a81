// The first Start of the graph against the emulator as the run command starts it: the
// windows' scale chosen when the main window loads (nothing read yet), the settings of
// the current channel read, then a run of ticks. The trace lies inside the scale and
// moves.
#include "frame/core/tests/startup_test_support.h"
#include "link/amp_catalogue.h"
#include "link/param_image.h"
#include "link/link_state.h"
#include "link/read_all.h"
#include "frame/shell/main_window_globals.h"
#include "monitoring/graph_scale.h"
#include "monitoring/graph_state.h"
#include "monitoring/tests/graph_test_support.h"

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

    // The main window's load: a fresh parameter image, every window's default scale.
    lnk::resetParamImageGlobals();
    for (int n = 0; n < kGrpWindowCount; ++n) {
        shell::activeGraphNumber = n;
        subSetDefaultScaleY();
    }
    shell::activeGraphNumber = 0;
    // Then the read of the current channel's settings.
    gIntCurCh = 1;
    gAryAmpType.assign(2, 0);
    gAryAmpType[1] = static_cast<int16_t>(config.channels[0].ampType);
    ASSERT_TRUE(fnkReadAllSettings());

    ASSERT_TRUE(mon::sendStartCommands());
    std::vector<double> samples;
    for (int second = 0; second < 12; ++second) {
        sim->withDevice([second](ampsim::Device& d) { d.live().freezeAt(int64_t{second} * 1000); });
        clock.offset += 1000;
        ASSERT_TRUE(mon::acquisitionTick());
        samples.push_back(gAryWaveRing1.value[static_cast<size_t>(second)]);
    }
    const double top = gAryScaleYTop[0];
    const double bottom = gAryScaleYBot[0];
    ASSERT_LT(bottom, top);
    for (double v : samples) {
        EXPECT_GE(v, bottom);
        EXPECT_LE(v, top);
    }
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_GT(*high - *low, (top - bottom) / 10) << "a trace that moves visibly";
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
