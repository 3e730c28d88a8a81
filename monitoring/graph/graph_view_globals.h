#pragma once
// The display range the view file keeps for the graph (GRAPH DPMIN and DPMAX; a
// maximum below the minimum means none is stored).
extern double gDblDpMin;
extern double gDblDpMax;

namespace mon {
// Every global of this file back to its value at program start (tests).
void resetGraphViewGlobals();
} // namespace mon
