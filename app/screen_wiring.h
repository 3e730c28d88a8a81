#pragma once
// The composition root's wiring of the screens: every screen folder registers its mode
// screens, parts and window factories here.
#include "settings_screen/bank_panel_model.h"

namespace lnk {
class Amplifier;
}
namespace shell {
class GraphControlFailureReport;
}
namespace mon {
class GraphModel;
class GraphScreen;
class MonitoringServices;
}

namespace startup {

// Registers everything anew (earlier registrations are forgotten), each screen handed
// the amplifier it reaches (which outlives the registrations). The graph screen, made
// anew at each registration, keeps the graph's state in graph (which outlives every
// registration; the program makes one beside the amplifier). graphFailures, when
// given, is told why a graph window's control could not be made (the program's message;
// tests that do not look at it leave it out). Returns the services the monitoring
// screens were handed and provided their own to (a test hands them to a screen of its
// own in their place).
mon::MonitoringServices& registerScreens(mon::GraphModel& graph, lnk::Amplifier& amp,
                                         shell::GraphControlFailureReport* graphFailures = nullptr);
// The one object of the monitoring screens' services (registerScreens hands it to them):
// what the rest of the program reaches of those screens.
mon::MonitoringServices& monitoringServices();
// The program's screens: registerScreens with the program's message for a graph control
// that cannot be made (told once a run, naming the library and why).
void registerProgramScreens(mon::GraphModel& graph, lnk::Amplifier& amp);
// The graph window 0 and the graph panel's trigger mode as the bank panel refreshes them
// after a bank change or an import, through the graph screen (which must outlive it). The
// program makes one beside the graph screen and hands it to the bank panel when it is
// registered.
class BankPanelGraph final : public bank::GraphRefresh {
public:
    explicit BankPanelGraph(mon::GraphScreen& graph) : graph_(graph) {}
    bool graphWindowVisible() override;
    void refreshGraph() override;
    void graphTriggerMode() override;

private:
    mon::GraphScreen& graph_;
};

} // namespace startup
