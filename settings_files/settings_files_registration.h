#pragma once
// The settings files' part of the composition root: the Setting List windows in the
// screen registry.
namespace shell {
class ScreenRegistry;
}

namespace sfile {

// Registers the Setting List windows; the Setting List takes them from the registry.
void registerScreens(shell::ScreenRegistry& registry);

} // namespace sfile
