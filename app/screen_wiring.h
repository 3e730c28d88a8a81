#pragma once
// The composition root's wiring of the screens: every screen folder registers its mode
// screens, parts and window factories here.
namespace shell {
class GraphControlFailureReport;
}
namespace bank {
class GraphRefresh;
}
namespace mon {
class MonitoringServices;
}

namespace startup {

// Registers everything anew (earlier registrations are forgotten). graphFailures, when
// given, is told why a graph window's control could not be made (the program's message;
// tests that do not look at it leave it out). Returns the services the monitoring
// screens were handed and provided their own to (a test hands them to a screen of its
// own in their place).
mon::MonitoringServices& registerScreens(shell::GraphControlFailureReport* graphFailures = nullptr);
// The program's screens: registerScreens with the program's message for a graph control
// that cannot be made (told once a run, naming the library and why).
void registerProgramScreens();
// The graph window 0 and the graph panel's trigger mode as the bank panel refreshes them
// (handed to the bank panel when it is registered).
bank::GraphRefresh& bankPanelGraph();

} // namespace startup
