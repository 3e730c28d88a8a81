#pragma once
// Every global of the window shell back to its value at program start, in one call
// (tests).
namespace shell {
void resetShellLibrary();
} // namespace shell
