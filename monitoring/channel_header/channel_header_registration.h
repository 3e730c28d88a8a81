#pragma once
// Registers the channel headers at the screen registry: the online header (frmCommon)
// with the part that refreshes its channel count and the offline header
// (frmCommonOffline), and provides the header's service to the other monitoring screens
// in services. The headers reach the settings window through settings, the graph
// through services and the amplifier's settings as amp; all must outlive them.
namespace lnk {
class SettingsAccess;
}
namespace shell {
class ScreenRegistry;
}

namespace mon {
class ChannelHeaderSettings;
class MonitoringServices;

void registerChannelHeader(shell::ScreenRegistry& registry, ChannelHeaderSettings& settings,
                           MonitoringServices& services, lnk::SettingsAccess& amp);

} // namespace mon
