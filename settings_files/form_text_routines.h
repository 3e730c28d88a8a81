#pragma once
// The text routines of this folder's windows (comparison windows, Setting Lists, the
// comment dialog) handed to the form-text dispatcher, so that a window's load, or any
// caller, reaches them by the window's name.

namespace sfile {
// Installs them; running it again changes nothing.
void installFormTextRoutines();
} // namespace sfile
