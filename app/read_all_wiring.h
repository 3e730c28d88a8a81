#pragma once
// What the read of all settings and the default sets ask of the program: the platform
// code of the pauses, the channel header strip showing the channel the read settled on,
// and a default set's single wave before the graph screens are registered (the wave
// factors are left to the graph screens, which own them).
namespace startup {
// Connects them to the link; called with the program's start-up steps.
void installReadAllHooks();
} // namespace startup
