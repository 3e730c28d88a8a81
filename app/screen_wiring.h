#pragma once
// The composition root's wiring of the screens: every screen folder registers its mode
// screens, parts and window factories here, each handed the parts of the program it
// reaches, which this object owns.
#include "app/cross_screen_hooks.h"
#include "app/screen_links.h"
#include "frame/shell/main_window_reach.h"
#include "frame/shell/screen_locks.h"
#include "monitoring/graph/graph_screen.h"
#include "settings_screen/bank_panel_model.h"

namespace lnk {
class Amplifier;
}
namespace shell {
class GraphControlFailureReport;
}
namespace mon {
class GraphModel;
class MonitoringServices;
}

namespace startup {

// The graph window 0 and the graph panel's trigger mode as the bank panel refreshes them
// after a bank change or an import, through the graph screen (which must outlive it).
class BankPanelGraph final : public bank::GraphRefresh {
public:
    explicit BankPanelGraph(mon::GraphScreen& graph) : graph_(graph) {}
    bool graphWindowVisible() override;
    void refreshGraph() override;
    void graphTriggerMode() override;

private:
    mon::GraphScreen& graph_;
};

// The program's screens: made, it registers every screen anew at the shell's registry
// (earlier registrations are forgotten), each handed the amplifier it reaches and the
// parts of the program made here (the graph screen, its host, the locks and the reach
// of the main window, the settings screen's links); gone, it forgets them. The graph
// screen keeps the graph's state in graph; the monitoring screens provide their own
// services to monitoring and are handed the others there. graphFailures, when given, is
// told why a graph window's control could not be made (the program's message; tests
// that do not look at it leave it out). graph, amp, monitoring and graphFailures outlive
// it. The program makes one for the run (program.h); a test makes its own over its
// amplifier.
class ProgramScreens {
public:
    ProgramScreens(mon::GraphModel& graph, lnk::Amplifier& amp, mon::MonitoringServices& monitoring,
                   shell::GraphControlFailureReport* graphFailures = nullptr);
    ~ProgramScreens();
    ProgramScreens(const ProgramScreens&) = delete;
    ProgramScreens& operator=(const ProgramScreens&) = delete;

    // The graph's screen object, as the registrations were handed it.
    mon::GraphScreen& graph() { return graph_; }

private:
    shell::MainWindowReach mainWindow_;
    shell::ScreenLocks screenLocks_;
    GraphHostWithBanks graphHost_;
    mon::GraphScreen graph_;
    BankPanelGraph bankPanelGraph_;
    ProgramChannelHeaderSettings channelHeaderSettings_;
    ProgramScalingHost scaling_;
    SettingsWindowLinks settingsWindowLinks_;
    ProgramSettingsOutside settingsOutside_;
    ProgramSettingsFiles settingsFiles_;
    MonitorHaltReset monitorHaltReset_;
};

} // namespace startup
