// The graph reaches the program only through the host its screen is made with: the
// mode's stop of a run, and the stop the other monitoring screens ask of the graph's
// service, free the bank panel and the other screens of that host and of no other; the
// screen talks to the amplifier of its last registration; a host without a bank panel
// counts every channel of the unit as an output.
#include "frame/core/interface_state.h"
#include "frame/shell/screen_registry.h"
#include "link/measure_reading.h"
#include "monitoring/graph/graph_mode_screen.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/graph/graph_reset.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/shared/shared_reset.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/up_down_button.h"
#include "test_support/plain_link.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <utility>
#include <gtest/gtest.h>
#include "test_support/program_graph_model.h"

namespace {

// Records what the graph screen asks of the program.
class CountingHost final : public mon::GraphScreenHost {
public:
    void enableBankPanel(int flag) override { bankPanel << flag; }
    void lockOtherScreens(bool locked) override { locks << locked; }
    void hideGraphWindow(ctl::Form* window) override { hidden << window; }
    void logScaleLabels(const QString& offset, const QString&) override { centres << offset; }
    QList<int> bankPanel;
    QList<bool> locks;
    QList<ctl::Form*> hidden;
    QStringList centres;
};

class GraphHost : public ::testing::Test {
protected:
    void TearDown() override
    {
        shell::screenRegistry().clear();
        mon::resetGraphLibrary(testsupport::programGraphModel());
        mon::resetMonitoringSharedLibrary(testsupport::programGraphModel());
    }
    testsupport::PlainLink link;
    mon::GraphModel graphModel;
    mon::MonitoringServices services;
};

TEST_F(GraphHost, TheModeReachesTheHostOfItsRegistrationOnly)
{
    shell::ScreenRegistry& registry = shell::screenRegistry();
    registry.clear();
    CountingHost first;
    mon::GraphScreen firstScreen(graphModel, first, services, link.amp(), link.amp());
    mon::registerGraphScreens(registry, firstScreen);
    registry.modeScreen(ScreenGraph).stopAcquisition();
    EXPECT_EQ(first.bankPanel, QList<int>{1}) << "the bank panel enabled again";
    EXPECT_EQ(first.locks, QList<bool>{false}) << "the other screens unlocked";

    // Registered again with another host: the first one hears nothing more.
    CountingHost second;
    mon::GraphScreen secondScreen(graphModel, second, services, link.amp(), link.amp());
    mon::registerGraphScreens(registry, secondScreen);
    registry.modeScreen(ScreenGraph).stopAcquisition();
    EXPECT_EQ(first.bankPanel.size(), 1);
    EXPECT_EQ(first.locks.size(), 1);
    EXPECT_EQ(second.bankPanel, QList<int>{1});
    EXPECT_EQ(second.locks, QList<bool>{false});

    // The service it provided to the other monitoring screens stops through that host too.
    services.graph().stopRun();
    EXPECT_EQ(first.bankPanel.size(), 1);
    EXPECT_EQ(second.bankPanel, (QList<int>{1, 1}));
    EXPECT_EQ(second.locks, (QList<bool>{false, false}));
}

// The windows and panels live once, whichever screen asks for them: each takes the screen
// that asked last, and its events reach that screen's host alone (a window closed by the
// user, a centre step on the settings panel).
TEST_F(GraphHost, TheWindowsAndPanelsReachTheHostOfTheScreenThatTookThem)
{
    ctl::MdiMainForm main(QStringLiteral("frmMAIN"));
    CountingHost first;
    CountingHost second;
    mon::GraphScreen firstScreen(graphModel, first, services, link.amp(), link.amp());
    mon::GraphScreen secondScreen(graphModel, second, services, link.amp(), link.amp());
    for (auto [screen, host] : {std::pair{&firstScreen, &first}, std::pair{&secondScreen, &second}}) {
        FrmGrpA* window = screen->window(0, &main);
        FrmGrpSetting* setting = screen->settingPanel(&main);
        ASSERT_EQ(window, mon::grpWindow(0)) << "made once";
        ASSERT_EQ(setting, mon::grpSetting()) << "made once";
        int cancel = 0;
        window->onUnload(cancel);
        EXPECT_EQ(cancel, 1) << "a closed window stays, hidden";
        EXPECT_EQ(host->hidden, QList<ctl::Form*>{window});
        setting->updOffset->onStep(ctl::kSpinUp);
        EXPECT_EQ(host->centres.size(), 1) << "the centre label of the logging screen";
    }
    EXPECT_EQ(first.hidden.size(), 1) << "the first screen's host hears nothing more";
    EXPECT_EQ(first.centres.size(), 1);
}

TEST_F(GraphHost, WithoutABankPanelEveryChannelCountsAsAnOutput)
{
    lnk::SystemImage image;
    image.gDblChCount = 3;
    mon::GraphScreenHost noBankPanel;
    EXPECT_EQ(noBankPanel.bankOutputCount(image), 3);
}

} // namespace
