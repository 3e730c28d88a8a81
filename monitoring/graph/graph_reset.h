#pragma once
// The graph screen's state in a model back to its start, in one call (tests): the run
// state and what the windows show (the window states, trace slots, scales' outputs,
// placing, time-base label, the acquisition's state) and the display range the view file
// keeps. The windows themselves stay: their tests own them.
#include "monitoring/shared/graph/graph_model.h"

namespace mon {
void resetGraphLibrary(GraphModel& model);
} // namespace mon
