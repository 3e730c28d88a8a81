#pragma once
// The hooks by which a screen folder calls another folder: the channel headers into the
// settings screen, the graph into the bank panel, the settings screen into the settings
// files and back. Only the composition root knows both sides. The monitoring screens
// reach each other through the services they provide at the screen registry.
namespace mon {
class ChannelHeaderSettings;
}

namespace startup {

// The settings window as the channel headers reach it (handed to them when they are
// registered).
mon::ChannelHeaderSettings& channelHeaderSettings();

// Installs every cross-screen hook (after the screens registered themselves).
void wireCrossScreenHooks();

} // namespace startup
