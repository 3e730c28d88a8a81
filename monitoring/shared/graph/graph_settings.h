#pragma once
// The graph settings the view file keeps (its GRAPH section) that only the monitoring
// screens use: the per-window vertical scales, the time base, what is drawn and how,
// and the outputs the waves follow. The graph settings the shell and the texts read too
// stay below the screens (frame/config/view_file_globals.h; the README says why).
#include "frame/config/view_file_globals.h"

#include <array>
#include <cstdint>

extern std::array<double, kGrpArrayCount> gAryOffSet;
extern std::array<int32_t, kGrpArrayCount> gAryScaleY;
extern int32_t gLngScaleX;
extern int32_t gLngScaleXLive;
extern std::array<double, kGrpArrayCount> gAryScaleYTop;
extern std::array<double, kGrpArrayCount> gAryScaleYBot;
extern int gIntDisplayNumber;
extern int gIntDrawMode;
extern int gIntDrawTarget;
extern int gIntGrpDraw;
extern int gIntParticleType;
extern std::array<int, kGrpArrayCount> gAryTargetOut;

namespace mon {
// Every global of this file back to its value at program start (tests).
void resetGraphSettings();
} // namespace mon
