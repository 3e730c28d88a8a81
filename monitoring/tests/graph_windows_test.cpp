// The graph windows and panels together against the emulator: a run starts with its
// command list, reads once a second into the windows' charts, and stops.
#include "frame/config/app_config.h"
#include "frame/shell/main_window_globals.h"
#include "link/link_config.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "link/serial_link.h"
#include "monitoring/graph_chart_widget.h"
#include "monitoring/graph_panels.h"
#include "monitoring/graph_screen.h"
#include "monitoring/graph_window.h"
#include "monitoring/tests/graph_test_support.h"
#include "platform/clock.h"
#include "platform/controls/label.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/scroll_bar.h"
#include "platform/message_box.h"
#include "tools/ampsim/ampsim.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace graphtest;

// Two outputs on the emulator, each shown in its own window (grpDraw 1, drawMode 2), with scale
// index 9 and centre 0 in every window. A main form holds the sensor panel, the settings panel and
// two graph windows.
class GraphWindows : public GraphEmulatorTest {
protected:
    void SetUp() override
    {
        // Resets the graph globals and hooks first, so the settings below replace the fixture's
        // single wave on output 0.
        GraphModelTest::SetUp();
        startEmulator(2);
        gDblChCount = 2;
        gIntGrpWindowCount = 2;
        gIntDisplayNumber = 2;
        gIntGrpDraw = 1;
        gIntDrawMode = 2;
        setWaves({0, 1});
        gAryScaleY.fill(9);
        gAryOffSet.fill(0);
        main = std::make_unique<ctl::MdiMainForm>(QStringLiteral("frmMAIN"));
        main->resize(1200, 800);
        sensor = mon::createGrpSensor(main.get());
        setting = mon::createGrpSetting(main.get());
        for (int n = 0; n < 2; ++n)
            windows[n] = mon::createGrpWindow(n, main.get());
        // Panels and windows are loaded before connectAcquisition, so the run finds them ready.
        sensor->load();
        setting->load();
        for (FrmGrpA* w : windows)
            w->load();
        mon::connectAcquisition();
    }
    void TearDown() override
    {
        // The main form owns the panels and windows, so destroying it first removes them before
        // the emulator test's teardown runs.
        main.reset();
        GraphEmulatorTest::TearDown();
    }

    std::unique_ptr<ctl::MdiMainForm> main;
    FrmGrpSensor* sensor = nullptr;
    FrmGrpSetting* setting = nullptr;
    std::array<FrmGrpA*, 2> windows{};
};

TEST_F(GraphWindows, RunStartsReadsIntoEveryWindowAndStops)
{
    // The first click starts the run and sends the command list in the exact order shown. The
    // scroll bar is disabled while running, and the data timer's interval is 1.
    mon::startStopClicked();
    EXPECT_EQ(sim->commands(), (std::vector<std::string>{"0202A010000080010020", "0202A010000080010121",
                                                         "0202A011000080010200", "300580000024"}));
    EXPECT_TRUE(mon::graphRunning());
    EXPECT_TRUE(mon::graphTimerRunning());
    EXPECT_FALSE(windows[0]->scrollGrp->isEnabled());
    EXPECT_EQ(sensor->tmrgrpDataCWF.interval(), 1);

    sim->clearLog();
    // Two ticks per simulated second give one read each, so three seconds make three commands and
    // three waves counted.
    for (int second = 0; second < 3; ++second) {
        sensor->tmrgrpDataCWF.tick();
        sensor->tmrgrpDataCWF.tick();   // within the second: no read
        clock.offset += 1000;
    }
    EXPECT_EQ(sim->commands().size(), 3u);
    EXPECT_EQ(gLngWaveCount, 3);
    const mon::ChartData& first = windows[0]->Chart2D1->model().data;
    const mon::ChartData& second = windows[1]->Chart2D1->model().data;
    // The chart data is indexed by wave, then point. Each window must hold a sample at point 2 in
    // its own wave's row.
    EXPECT_NE(first.high[0][2], mon::kChartHole);    // window 1 shows wave 1 in channel 1
    EXPECT_NE(second.high[1][2], mon::kChartHole);   // window 2 shows wave 2 in channel 2
    // At this time base each label step is 50 s, so label 5 reads 250s.
    EXPECT_EQ(windows[0]->lblScaleX(0)->caption(), "0s");
    EXPECT_EQ(windows[0]->lblScaleX(5)->caption(), "250s");

    // A second click stops the run, stops the timer and re-enables scrolling. The last draw block
    // is padded with kNoValue.
    mon::startStopClicked();
    EXPECT_FALSE(mon::graphRunning());
    EXPECT_FALSE(mon::graphTimerRunning());
    EXPECT_TRUE(windows[0]->scrollGrp->isEnabled());
    EXPECT_EQ(gAryDrawBlock1[1].dblDrawMax.value[3], mon::kNoValue);   // the block padded at Stop
    EXPECT_EQ(gLngLastBlockPos, 2);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(GraphWindows, NoOutputRefusesTheStart)
{
    // With no channels the start is refused: one message box, answered OK, and nothing is sent.
    gDblChCount = 0;
    boxes.answer(plat::MbOk);
    mon::startStopClicked();
    EXPECT_FALSE(mon::graphRunning());
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(sim->commands().empty());
}

TEST_F(GraphWindows, ScaleStepsRelabelTheActiveWindow)
{
    shell::activeGraphNumber = 0;
    gAryOffSet[0] = 50;
    gAryScaleY[0] = 13;   // step 2
    // Going from index 13 (step 2) to 12 (step 5) gives top 50+20×5 = 150 and bottom −50. The
    // labels, the chart's yMax and the start top all follow.
    mon::scaleStep(0);  // coarser: step 5
    EXPECT_EQ(gAryScaleY[0], 12);
    EXPECT_EQ(windows[0]->lblScaleY(0)->caption(), "150");
    EXPECT_EQ(windows[0]->lblScaleY(4)->caption(), "-50");
    EXPECT_EQ(windows[0]->Chart2D1->model().data.yMax, 150);
    EXPECT_EQ(gAryStartScaleYTop[0], 150);
}

TEST_F(GraphWindows, ControlsAreDescribedByTheirNames)
{
    // Accessible descriptions and names come from the controls' object names.
    EXPECT_EQ(windows[0]->scrollGrp->accessibleDescription(), "scrollGrp");
    EXPECT_EQ(windows[0]->lblScaleY(2)->accessibleDescription(), "lblScaleY(2)");
    EXPECT_EQ(windows[0]->picGrp1->accessibleName(), "picGrp1");
}

} // namespace
