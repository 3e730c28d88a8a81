#pragma once
// The graph settings the view file keeps (its GRAPH section) that only the monitoring
// screens use: the per-window vertical scales, the time base, what is drawn and how,
// and the outputs the waves follow. The graph settings the shell and the texts read too
// stay below the screens (frame/config/view_file_globals.h; the README says why).
#include "frame/config/view_file_globals.h"

#include <array>
#include <cstdint>

namespace mon {

// The graph model's settings, at their values at program start until the view file is
// read.
struct GraphSettings {
    std::array<double, kGrpArrayCount> gAryOffSet{};      // centre value of each window
    std::array<int32_t, kGrpArrayCount> gAryScaleY{};     // vertical scale index of each window
    int32_t gLngScaleX = 4;                               // time-base index
    int32_t gLngScaleXLive = 4;                           // time base of the live graph
    std::array<double, kGrpArrayCount> gAryScaleYTop{};   // top of each window's scale
    std::array<double, kGrpArrayCount> gAryScaleYBot{};   // bottom of each window's scale
    int gIntDisplayNumber = 1;                            // graph windows shown
    int gIntDrawMode = 0;
    int gIntDrawTarget = 0;
    int gIntGrpDraw = 0;
    int gIntParticleType = 0;
    std::array<int, kGrpArrayCount> gAryTargetOut{};      // output each wave follows
    // The display range the view file keeps for the graph (GRAPH DPMIN and DPMAX; a
    // maximum below the minimum means none is stored).
    double gDblDpMin = 0;
    double gDblDpMax = -1;
};

} // namespace mon
