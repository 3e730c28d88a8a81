#pragma once
// Registers the wave-file panel at the screen registry and connects the wave actions
// to the main window.
namespace shell {
class ScreenRegistry;
}

namespace wave {
void registerWaveScreens(shell::ScreenRegistry& registry);
} // namespace wave
