#pragma once
// The graph windows after a wave file was loaded: the trace slots and windows of the
// file's view type, then the screen laid out and redrawn around the loaded data.
#include "monitoring/shared/wave_load_layout.h"

namespace mon {
class GraphScreenHost;
}

namespace wave {

// Every trace slot of both controls of every window off; each planned slot given its
// unit and channel on both controls and switched on when it is shown; the windows in
// use shown, the others hidden.
void showLoadedLayout(const LoadedLayout& layout);

// The side panels arranged around the wave panel, every wave's draw blocks rebuilt and
// every window redrawn, the stored display settings applied again and the time axis of
// each window in use renewed (the scale texts going to host as well).
void finishLoadInWindows(mon::GraphScreenHost& host);

} // namespace wave
