#pragma once
// The logging screen's choices as the view file keeps them (section LOGGING), at their
// program-start values until the file is read.
#include <array>
#include <cstdint>

constexpr int kLogOutputCount = 11;   // outputs a logging run can hold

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

namespace mon {
// Every global of this file back to its value at program start (tests).
void resetLogViewGlobals();
} // namespace mon
