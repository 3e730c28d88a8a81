#pragma once
// Every global of the window shell back to its value at program start, in one call
// (tests): the main window and the screens made for it are deleted.
namespace shell {
void resetShellLibrary();
} // namespace shell
