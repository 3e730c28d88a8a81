#pragma once
// The values kept in the view file that the floors below the screens use: the graph
// settings the shell and the texts read (the number of graph windows and of waves, the
// chart kind, the GraphOption menu choice, the windows' units) and where the windows
// stood. The monitoring screens keep the rest of the graph settings in the graph unit
// (monitoring/shared/graph/graph_settings.h); the digital display and logging keep
// theirs beside their own code.
#include <QString>

#include <array>
#include <cstdint>

constexpr int kGrpArrayCount = 10;    // per-window and per-wave graph values

// GRAPH (the rest: monitoring/shared/graph/graph_settings.h)
extern int gIntGraphOption;
extern int gIntWaveNumber;
extern int gIntGrpWindowCount;
extern int gIntGrpType;
extern std::array<int32_t, kGrpArrayCount> gAryGraphUnit;

// POSITION (twips and window states)
extern int32_t gLngDigTop, gLngDigLeft, gLngDigWidth, gLngDigHeight, gLngDigWindowState;
extern int32_t gLngCfgTop, gLngCfgLeft, gLngCfgWidth, gLngCfgHeight, gLngCfgWindowState;
extern int32_t gLngLogTop, gLngLogLeft, gLngLogWidth, gLngLogHeight, gLngLogWindowState;
extern int32_t gLngIfuTop, gLngIfuLeft, gLngIfuWidth, gLngIfuHeight, gLngIfuWindowState;
extern int32_t gLngGrpScaleTop, gLngGrpScaleLeft, gLngGrpCursorTop, gLngGrpCursorLeft;
extern std::array<int32_t, kGrpArrayCount> gAryGrpTop;
extern std::array<int32_t, kGrpArrayCount> gAryGrpLeft;
extern std::array<int32_t, kGrpArrayCount> gAryGrpWidth;
extern std::array<int32_t, kGrpArrayCount> gAryGrpHeight;
extern std::array<int32_t, kGrpArrayCount> gAryGrpWindowState;
extern int32_t gLngDigDisp, gLngGrpDisp, gLngCfgDisp, gLngLogDisp, gLngIfuDisp;
extern int32_t gLngLastMode;   // screen mode to reopen; 9999 none

namespace cfg {
// Every global of this file back to its value at program start (tests).
void resetViewFileGlobals();
} // namespace cfg
