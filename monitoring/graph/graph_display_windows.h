#pragma once
// The graph control each graph window hosts, and the settings the frame keeps for it in
// the model (GraphAxes::windowStates: the line switches and colours the frame sets).
#include "monitoring/shared/graph/graph_model.h"

namespace qcom {
class IGraph;
}

namespace mon {
// Passes the stored properties of window number to its control, when it has one.
void applyGraphControl(const GraphModel& model, int number);
// True when the window hosts a real control.
bool hasGraphControl(int number);
// The window's control (nullptr without one).
qcom::IGraph* graphControl(int number);

// The five windows as the main window's load leaves them: numbers 0..4, each with its
// number pending for the caption, flags clear.
void initGraphWindowStates(GraphModel& model);
} // namespace mon
