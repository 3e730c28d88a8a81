// The graph reaches the program only through the host its registration is handed: the
// mode's stop of a run, and the stop the other monitoring screens ask of the graph's
// service, free the bank panel and the other screens of that host and of no other; a host
// without a bank panel counts every channel of the unit as an output.
#include "frame/core/interface_state.h"
#include "frame/shell/screen_registry.h"
#include "link/measure_reading.h"
#include "link/param_image.h"
#include "monitoring/graph/graph_mode_screen.h"
#include "monitoring/graph/graph_reset.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/shared/shared_reset.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

// Records what the graph screen asks of the program.
class CountingHost final : public mon::GraphScreenHost {
public:
    void enableBankPanel(int flag) override { bankPanel << flag; }
    void lockOtherScreens(bool locked) override { locks << locked; }
    QList<int> bankPanel;
    QList<bool> locks;
};

class GraphHost : public ::testing::Test {
protected:
    void TearDown() override
    {
        shell::screenRegistry().clear();
        mon::resetGraphLibrary();
        mon::resetMonitoringSharedLibrary();
    }
    lnk::ReadingFeed readings;
    mon::MonitoringServices services;
};

TEST_F(GraphHost, TheModeReachesTheHostOfItsRegistrationOnly)
{
    shell::ScreenRegistry& registry = shell::screenRegistry();
    registry.clear();
    CountingHost first;
    mon::registerGraphScreens(registry, readings, services, first);
    registry.modeScreen(ScreenGraph).stopAcquisition();
    EXPECT_EQ(first.bankPanel, QList<int>{1}) << "the bank panel enabled again";
    EXPECT_EQ(first.locks, QList<bool>{false}) << "the other screens unlocked";

    // Registered again with another host: the first one hears nothing more.
    CountingHost second;
    mon::registerGraphScreens(registry, readings, services, second);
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

TEST_F(GraphHost, WithoutABankPanelEveryChannelCountsAsAnOutput)
{
    const double channels = gDblChCount;
    gDblChCount = 3;
    mon::GraphScreenHost noBankPanel;
    EXPECT_EQ(noBankPanel.bankOutputCount(), 3);
    gDblChCount = channels;
}

} // namespace
