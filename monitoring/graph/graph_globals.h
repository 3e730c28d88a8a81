#pragma once
// Values of the graph screens that other screens set: the cursors "1" and "2" of the
// graph windows (the settings window's first page puts the display range into them).

extern double gDblCursor1Value;
extern double gDblCursor2Value;

namespace mon {
// Every global of this file back to its value at program start (tests).
void resetGraphGlobals();
} // namespace mon
