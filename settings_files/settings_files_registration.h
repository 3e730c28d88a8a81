#pragma once
// The settings files' part of the composition root: the Setting List windows in the
// screen registry, and the hooks that reach the shell (main caption, screen refresh,
// window lookup).
namespace shell {
class ScreenRegistry;
}

namespace sfile {
void registerScreens(shell::ScreenRegistry& registry);
} // namespace sfile
