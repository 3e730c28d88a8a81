#pragma once
// The composition root's wiring of the screens: every screen folder registers its mode
// screens, parts and window factories here.
namespace startup {

// Registers everything anew (earlier registrations are forgotten).
void registerScreens();

} // namespace startup
