#pragma once
// Registers the wave-file panel at the screen registry and connects the wave actions
// to the main window (the one mainWindow reaches: the file named in its caption and
// comment); provides the panel's buttons to the other monitoring screens in services,
// through which the panel reaches the graph; a load rescales amp's settings to a file of
// other decimals (all must outlive it).
namespace lnk {
class ImageDefaults;
}
namespace shell {
class MainWindowReach;
class ScreenRegistry;
}
namespace mon {
class MonitoringServices;
}

namespace wave {
void registerWaveScreens(shell::ScreenRegistry& registry, mon::MonitoringServices& services, lnk::ImageDefaults& amp,
                         shell::MainWindowReach& mainWindow);
} // namespace wave
