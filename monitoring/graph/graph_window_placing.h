#pragma once
// The graph windows in use placed beside the docked panel column, and kept there while
// the column moves on the graph screen.
#include "monitoring/shared/graph/graph_model.h"

#include <array>
#include <functional>

namespace ctl {
class Form;
}

namespace mon {

// The graph windows in use beside the docked panels of column (those made): side by side
// when the set of windows in use changed or their stored places are missing or overlap,
// else where they stand, pulled back from the panels. While the graph screen is in use, a
// move of a panel of the column has again place them anew, until owner, the screen that
// placed them, is forgotten. Where they were placed is kept in model (GraphAxes::placement).
void placeWindowsBeside(GraphModel& model, const std::array<ctl::Form*, 4>& column, const void* owner,
                        std::function<void()> again);
// The column's watch no longer places the windows for owner (it goes).
void forgetWindowPlacing(const void* owner);
// Not placed yet: the next placing keeps the places the view file stored (tests).
void resetWindowPlacing(GraphModel& model);

} // namespace mon
