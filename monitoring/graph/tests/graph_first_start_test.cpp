// The first Start of the graph against the emulator as the run command starts it: the
// main window loaded without a view file that keeps the windows' scales, the settings of
// the current channel read as a screen switch reads them, then a run of ticks. The trace
// of every window lies inside its scale and moves.
#include "test_support/startup_test_support.h"
#include "link/amp_catalogue.h"
#include "link/amplifier.h"
#include "link/read_all.h"
#include "frame/shell/main_window_globals.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/graph/graph_view_fields.h"
#include "monitoring/graph/graph_mode_screen.h"
#include "monitoring/graph/graph_options_model.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/graph/graph_window_scales.h"
#include "frame/config/app_config.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/shared/graph/graph_state.h"
#include "test_support/graph_screen_support.h"

#include <algorithm>
#include <cmath>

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
    image.gTypParamImage = typParamImage{};
    image.displayRangeKnown = false;
    model.settings.gDblDpMin = 0;
    model.settings.gDblDpMax = -1;
    mon::GraphModeScreen graph(screen);
    graph.mainWindowLoaded();
    // Then the read of the current channel's settings, and what the screens do with them.
    image.gIntCurCh = 1;
    image.gAryAmpType.assign(2, 0);
    image.gAryAmpType[1] = static_cast<int16_t>(config.channels[0].ampType);
    ASSERT_TRUE(fnkReadAllSettings(plainLink.amp()));
    graph.settingsRead();

    ASSERT_TRUE(mon::sendStartCommands(model, plainLink.amp()));
    std::vector<double> samples;
    for (int second = 0; second < 24; ++second) {
        sim->withDevice([second](ampsim::Device& d) { d.live().freezeAt(int64_t{second} * 1000); });
        clock.offset += 1000;
        ASSERT_TRUE(acquisition.tick());
        samples.push_back(model.buffers().gAryWaveRing1.value[static_cast<size_t>(second)]);
    }
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    for (int n = 0; n < kGrpWindowCount; ++n) {
        const double top = model.settings.gAryScaleYTop[static_cast<size_t>(n)];
        const double bottom = model.settings.gAryScaleYBot[static_cast<size_t>(n)];
        EXPECT_GE(*low, bottom) << "window " << n;
        EXPECT_LE(*high, top) << "window " << n;
        EXPECT_GT(*high - *low, (top - bottom) / 10) << "window " << n << ": a trace that moves visibly";
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// Three channels of three types, one window per output chosen in the graph options:
// each window takes the scale of its own output's display range and its unit (the
// current channel's from its settings, the others' as their amplifiers report them).
TEST_F(GraphFirstStart, EachWindowOfSeveralOutputsTakesItsOwnOutputsScale)
{
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels = {ampsim::defaultChannel(1), ampsim::defaultChannel(4), ampsim::defaultChannel(6)};
    // The second amplifier reports 0 .. 20.00 (code 2), whatever its type's own range.
    config.channels[1].decimalCode = 2;
    config.channels[1].rangeMax = 2000;
    config.channels[1].rangeMin = 0;
    startEmulator(config);
    gTypAppConfig.strUnit = {QStringLiteral("mm"), QStringLiteral("%"), QStringLiteral("pcs"), QStringLiteral("None")};
    gAryGraphUnit = {2, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    image.gTypParamImage = typParamImage{};
    image.displayRangeKnown = false;
    model.settings.gDblDpMin = 0;
    model.settings.gDblDpMax = -1;
    mon::GraphModeScreen graph(screen);
    graph.mainWindowLoaded();
    image.gIntCurCh = 1;
    image.gDblChCount = 3;
    image.gAryAmpType = {0, 1, 4, 6};
    ASSERT_TRUE(fnkReadAllSettings(plainLink.amp()));
    graph.settingsRead();

    // Graph Option: one window per output, CH1 to CH3, Set.
    mon::OptionChoice choice;
    choice.pattern = 1;
    choice.drawTarget = 1;
    choice.ticked = {true, true, true};
    mon::applyOptionChoice(model, choice, image);
    screen.SetOptionData();
    ASSERT_EQ(gIntGrpWindowCount, 3);
    const struct {
        int scaleY;
        double top, bottom;
        int unit;
    } windows[] = {
        {18, 1.5, -0.5, 0},               // 0 .. 1: 0.05 a step; mm
        {15, 20, 0, 1},                   // 0 .. 20: 0.5 a step; %
        {4, 69999.5, -10000.5, 2},        // 0 .. 59999 counts: 2000 a step; pcs
    };
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const size_t w = static_cast<size_t>(n);
        EXPECT_EQ(model.settings.gAryScaleY[w], windows[w].scaleY);
        EXPECT_DOUBLE_EQ(model.settings.gAryScaleYTop[w], windows[w].top);
        EXPECT_DOUBLE_EQ(model.settings.gAryScaleYBot[w], windows[w].bottom);
        EXPECT_EQ(gAryGraphUnit[w], windows[w].unit);
    }

    // The particle counts (400 to 2000) lie inside their window's scale.
    ASSERT_TRUE(mon::sendStartCommands(model, plainLink.amp()));
    for (int second = 0; second < 10; ++second) {
        sim->withDevice([second](ampsim::Device& d) { d.live().freezeAt(int64_t{second} * 1000); });
        clock.offset += 1000;
        ASSERT_TRUE(acquisition.tick());
        const double count = mon::waveRing(model, 3).value[static_cast<size_t>(second)];
        EXPECT_GE(count, model.settings.gAryScaleYBot[2]);
        EXPECT_LE(count, model.settings.gAryScaleYTop[2]);
        EXPECT_GE(count, 400);
    }

    // A scale chosen in a window stays while the window keeps its output.
    model.settings.gAryScaleY[1] = 3;
    screen.SetOptionData();
    EXPECT_EQ(model.settings.gAryScaleY[1], 3);
}

// Before the current channel's settings are read no display range is known: a window
// whose scale nobody set shows its type's default range, never a scale derived from the
// empty settings (0 .. 0 gave 0.04 .. -0.04, which the view file then kept). Once read,
// every window shows its own output's range, in its output's unit (another channel's once
// the window is first needed after the start), and Start changes none.
TEST_F(GraphFirstStart, EachWindowShowsItsOwnOutputsRangeFromItsFirstShowing)
{
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels = {ampsim::defaultChannel(1), ampsim::defaultChannel(4), ampsim::defaultChannel(6)};
    config.channels[1].decimalCode = 2;
    config.channels[1].rangeMax = 2000;
    config.channels[1].rangeMin = 0;
    startEmulator(config);
    gTypAppConfig.strUnit = {QStringLiteral("mm"), QStringLiteral("%"), QStringLiteral("pcs"), QStringLiteral("None")};
    // The view file a run with one window per output stored, its scales not stored.
    model.settings.gIntDrawMode = 2;
    gIntGrpWindowCount = model.settings.gIntDisplayNumber = 3;
    setWaves({0, 1, 2});
    gAryGraphUnit = {2, 2, 2, -1, -1, -1, -1, -1, -1, -1};
    model.settings.gAryScaleY.fill(-1);

    image.gTypParamImage = typParamImage{};
    image.displayRangeKnown = false;
    model.settings.gDblDpMin = 0;
    model.settings.gDblDpMax = -1;
    image.gIntCurCh = 1;
    image.gDblChCount = 3;
    image.gAryAmpType = {0, 1, 4, 6};
    mon::GraphModeScreen graph(screen);
    graph.mainWindowLoaded();
    // Before the read: the default range of the current channel's type, whole on the axis.
    typParamImage typeDefaults{};
    for (const lnk::ImageValue& v : lnk::ampTypeRow(1).defaults)
        v.applyTo(typeDefaults);
    ASSERT_GT(typeDefaults.dblRangeMax, typeDefaults.dblRangeMin);
    for (int n = 0; n < kGrpWindowCount; ++n) {
        SCOPED_TRACE(n);
        const size_t w = static_cast<size_t>(n);
        EXPECT_GE(model.settings.gAryScaleYTop[w], typeDefaults.dblRangeMax);
        EXPECT_LE(model.settings.gAryScaleYBot[w], typeDefaults.dblRangeMin);
        EXPECT_LE(model.settings.gAryScaleYTop[w] - model.settings.gAryScaleYBot[w], 4 * (typeDefaults.dblRangeMax - typeDefaults.dblRangeMin));
    }

    ASSERT_TRUE(fnkReadAllSettings(plainLink.amp()));
    sim->clearLog();
    graph.settingsRead();
    // The start reads nothing of the other channels: their windows wait for their ranges
    // until they are first needed after it, here the graph shown.
    EXPECT_TRUE(sim->commands().empty());
    EXPECT_TRUE(model.axes.rangeAwaited[1]);
    EXPECT_TRUE(model.axes.rangeAwaited[2]);
    graph.startFinished();
    EXPECT_TRUE(sim->commands().empty()) << "read without a window shown";
    graph.windowPlaced(0);
    const struct {
        int scaleY;
        double top, bottom;
        int unit;
    } windows[] = {
        {18, 1.5, -0.5, 0},
        {15, 20, 0, 1},
        {4, 69999.5, -10000.5, 2},
    };
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const size_t w = static_cast<size_t>(n);
        EXPECT_EQ(model.settings.gAryScaleY[w], windows[w].scaleY);
        EXPECT_DOUBLE_EQ(model.settings.gAryScaleYTop[w], windows[w].top);
        EXPECT_DOUBLE_EQ(model.settings.gAryScaleYBot[w], windows[w].bottom);
        EXPECT_EQ(gAryGraphUnit[w], windows[w].unit);
    }
    EXPECT_FALSE(mon::followWindowOutputs(model, plainLink.amp())) << "Start changed a window's scale";
}

// A view file that stores -1 for a window's scale ("not stored") gives that window the
// default scale of its output (here the display range 0 .. 1), as the first start does;
// the scales it stores stay.
TEST_F(GraphFirstStart, AScaleStoredAsNotStoredTakesItsOutputsDefault)
{
    const ampsim::SystemConfig config =
        ampsim::commandDefaultConfig(startup_test::buildProgramDir().toStdString());
    startEmulator(config);
    image.gTypParamImage = typParamImage{};
    image.displayRangeKnown = false;
    model.settings.gDblDpMin = 0;
    model.settings.gDblDpMax = 1;   // a run stored its scales
    model.settings.gAryScaleY = {12, -1, 12, -5, 12};
    model.settings.gAryOffSet = {50, 50, 50, 50, 50};
    mon::GraphModeScreen graph(screen);
    graph.mainWindowLoaded();
    image.gIntCurCh = 1;
    image.gAryAmpType.assign(2, 0);
    image.gAryAmpType[1] = static_cast<int16_t>(config.channels[0].ampType);
    ASSERT_TRUE(fnkReadAllSettings(plainLink.amp()));
    graph.settingsRead();
    for (int n : {0, 2, 4}) {
        EXPECT_EQ(model.settings.gAryScaleY[static_cast<size_t>(n)], 12) << n;
        EXPECT_EQ(model.settings.gAryOffSet[static_cast<size_t>(n)], 50) << n;
    }
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        const size_t w = static_cast<size_t>(n);
        EXPECT_GT(model.settings.gAryScaleY[w], 0);
        EXPECT_GE(model.settings.gAryScaleYTop[w], 1);
        EXPECT_LE(model.settings.gAryScaleYBot[w], 0);
        EXPECT_LE(model.settings.gAryScaleYTop[w] - model.settings.gAryScaleYBot[w], 4);   // 40 steps cover the range, no more
    }
}

} // namespace
