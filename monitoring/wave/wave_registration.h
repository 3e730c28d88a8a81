#pragma once
// Registers the wave-file panel at the screen registry and connects the wave actions
// to the main window; provides the panel's buttons to the other monitoring screens in
// services, through which the panel reaches the graph (services must outlive it).
namespace shell {
class ScreenRegistry;
}
namespace mon {
class MonitoringServices;
}

namespace wave {
void registerWaveScreens(shell::ScreenRegistry& registry, mon::MonitoringServices& services);
} // namespace wave
