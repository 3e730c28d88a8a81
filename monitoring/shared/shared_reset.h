#pragma once
// Every global of the monitoring screens' shared unit (the graph state, the rings and
// draw blocks) back to its value at program start, in one call (tests).
namespace mon {
void resetMonitoringSharedLibrary();
} // namespace mon
