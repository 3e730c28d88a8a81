#pragma once
// Registers the channel headers at the screen registry: the online header (frmCommon)
// with the part that refreshes its channel count, the offline header
// (frmCommonOffline), and the header's service to the other monitoring screens. The
// headers reach the settings window through settings (which must outlive them).
namespace shell {
class ScreenRegistry;
}

namespace mon {
class ChannelHeaderSettings;

void registerChannelHeader(shell::ScreenRegistry& registry, ChannelHeaderSettings& settings);

} // namespace mon
