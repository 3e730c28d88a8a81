#pragma once
// The values kept in the view file that more than one screen or the window layout
// uses: the graph settings and where the windows stood. The digital display, logging
// and the graph keep the rest beside their own code.
#include <QString>

#include <array>
#include <cstdint>

constexpr int kGrpArrayCount = 10;    // per-window and per-wave graph values

// GRAPH
extern std::array<double, kGrpArrayCount> gAryOffSet;
extern std::array<int32_t, kGrpArrayCount> gAryScaleY;
extern int32_t gLngScaleX;
extern int32_t gLngScaleXLive;
extern std::array<double, kGrpArrayCount> gAryScaleYTop;
extern std::array<double, kGrpArrayCount> gAryScaleYBot;
extern int gIntGraphOption;
extern int gIntWaveNumber;
extern int gIntDisplayNumber;
extern int gIntGrpWindowCount;
extern int gIntDrawMode;
extern int gIntDrawTarget;
extern int gIntGrpDraw;
extern int gIntParticleType;
extern int gIntGrpType;
extern std::array<int, kGrpArrayCount> gAryTargetOut;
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
