#pragma once
// The display choices and window places kept in the view file: the digital display's
// cells, the graph and logging settings, and where the windows stood.
#include <QString>

#include <array>
#include <cstdint>

constexpr int kDigCellCount = 10;     // cells of the digital display
constexpr int kGrpArrayCount = 10;    // per-window and per-wave graph values
constexpr int kLogOutputCount = 11;   // outputs a logging run can hold

// EDIT
extern int gIntDigMode;
extern int gIntDigArrange;
extern std::array<int, kDigCellCount> gAryDigCheck;
extern std::array<int, kDigCellCount> gAryDigOut;
extern std::array<int, kDigCellCount> gAryDigContents;
extern std::array<int, kDigCellCount> gAryDigMethod;
extern std::array<QString, kDigCellCount> gAryDigLabel;

// GRAPH
extern std::array<double, kGrpArrayCount> gAryOffSet;
extern std::array<int32_t, kGrpArrayCount> gAryScaleY;
extern int32_t gLngScaleX;
extern int32_t gLngScaleXLive;
extern std::array<double, kGrpArrayCount> gAryScaleYTop;
extern std::array<double, kGrpArrayCount> gAryScaleYBot;
extern double gDblDpMin;
extern double gDblDpMax;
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

// LOGGING
extern int gIntLogSampling;
extern std::array<int, kLogOutputCount> gAryLogOutPut;
extern std::array<int, kLogOutputCount> gAryLogSelect;
extern int gIntLogEndCond;
extern int32_t gLngLogEndTime;
extern int gIntLogTimeCond;
extern int gIntLogGraphCH;
extern int gIntLogParticle;
extern int gIntLogUnit;
extern int32_t gLngLogScaleX;
extern int gIntLogDailyFileOut;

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
