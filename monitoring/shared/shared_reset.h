#pragma once
// The graph's state of a model (its run state, what its windows show besides the waves,
// the rings and draw blocks) back to its value at program start, in one call (tests).
namespace mon {
class GraphModel;
void resetMonitoringSharedLibrary(GraphModel& model);
} // namespace mon
