#pragma once
// The hooks by which one screen folder calls another: the channel headers into the
// settings and graph screens, the logging run into the digital display and the output
// selection, the graph into the bank panel, the settings screen into the settings files
// and back. Only the composition root knows both sides.
namespace startup {

// Installs every cross-screen hook (after the screens registered themselves).
void wireCrossScreenHooks();

} // namespace startup
