#pragma once
// The graph windows after a wave file was loaded: the trace slots and windows of the
// file's view type (the graph screen then lays the screen out and redraws it around the
// loaded data, GraphScreen::finishWaveLoad).
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/wave_load_layout.h"

namespace wave {

// Every trace slot of both controls of every window off; each planned slot given its
// unit and channel on both controls and switched on when it is shown (as model keeps
// them); the windows in use shown, the others hidden.
void showLoadedLayout(mon::GraphModel& model, const LoadedLayout& layout);

} // namespace wave
