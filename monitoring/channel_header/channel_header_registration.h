#pragma once
// Registers the channel headers at the screen registry: the online header (frmCommon)
// with the part that refreshes its channel count and the offline header
// (frmCommonOffline), and provides the header's service to the other monitoring screens
// in services. The headers reach the settings window through settings, the graph
// through services, the amplifier's settings with a channel's identification as amp and
// its defaults (the offline header) as defaults; all must outlive them.
namespace lnk {
class ChannelIdentity;
class ImageDefaults;
}
namespace shell {
class ScreenRegistry;
}

namespace mon {
class ChannelHeaderSettings;
class MonitoringServices;

void registerChannelHeader(shell::ScreenRegistry& registry, ChannelHeaderSettings& settings,
                           MonitoringServices& services, lnk::ChannelIdentity& amp,
                           lnk::ImageDefaults& defaults);

} // namespace mon
