#pragma once
// The raising of the docked side windows: cleared when a main screen becomes active;
// the first side window activated afterwards brings the side windows to the front and
// sets it.
#include <cstdint>

extern int16_t gIntSideWindowsRaised;
// Back to the start value (tests).
void subResetSideWindowState();
