#pragma once
// The program's answer to a second start: its windows come to the front (the main
// window, or the start-up window while it starts, with the dialogs over it).
namespace startup {
void bringWindowsToFront();
} // namespace startup
