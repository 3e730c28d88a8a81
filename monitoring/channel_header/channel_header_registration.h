#pragma once
// Registers the channel headers at the screen registry: the online header (frmCommon)
// with the part that refreshes its channel count, the offline header
// (frmCommonOffline), and the header's service to the other monitoring screens.
namespace shell {
class ScreenRegistry;
}

namespace mon {

void registerChannelHeader(shell::ScreenRegistry& registry);

} // namespace mon
