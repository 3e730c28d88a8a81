// The values kept in the view file, at their defaults until the file is read.
#include "frame/config/view_file_globals.h"

int gIntDigMode = 1;
int gIntDigArrange = 0;
std::array<int, kDigCellCount> gAryDigCheck{};
std::array<int, kDigCellCount> gAryDigOut{};
std::array<int, kDigCellCount> gAryDigContents{};
std::array<int, kDigCellCount> gAryDigMethod{};
std::array<QString, kDigCellCount> gAryDigLabel;

std::array<double, kGrpArrayCount> gAryOffSet{};
std::array<int32_t, kGrpArrayCount> gAryScaleY{};
int32_t gLngScaleX = 4;
int32_t gLngScaleXLive = 4;
std::array<double, kGrpArrayCount> gAryScaleYTop{};
std::array<double, kGrpArrayCount> gAryScaleYBot{};
double gDblDpMin = 0;
double gDblDpMax = -1;
int gIntGraphOption = 0;
int gIntWaveNumber = 1;
int gIntDisplayNumber = 1;
int gIntGrpWindowCount = 1;
int gIntDrawMode = 0;
int gIntDrawTarget = 0;
int gIntGrpDraw = 0;
int gIntParticleType = 0;
int gIntGrpType = 0;
std::array<int, kGrpArrayCount> gAryTargetOut{};
std::array<int32_t, kGrpArrayCount> gAryGraphUnit{};

int gIntLogSampling = 0;
std::array<int, kLogOutputCount> gAryLogOutPut{};
std::array<int, kLogOutputCount> gAryLogSelect{};
int gIntLogEndCond = 0;
int32_t gLngLogEndTime = 0;
int gIntLogTimeCond = 0;
int gIntLogGraphCH = 0;
int gIntLogParticle = 1;
int gIntLogUnit = 2;
int32_t gLngLogScaleX = 60;
int gIntLogDailyFileOut = 1;

int32_t gLngDigTop = 0, gLngDigLeft = 0, gLngDigWidth = 0, gLngDigHeight = 0, gLngDigWindowState = 0;
int32_t gLngCfgTop = 0, gLngCfgLeft = 0, gLngCfgWidth = 0, gLngCfgHeight = 0, gLngCfgWindowState = 0;
int32_t gLngLogTop = 0, gLngLogLeft = 0, gLngLogWidth = 0, gLngLogHeight = 0, gLngLogWindowState = 0;
int32_t gLngIfuTop = 0, gLngIfuLeft = 0, gLngIfuWidth = 0, gLngIfuHeight = 0, gLngIfuWindowState = 0;
int32_t gLngGrpScaleTop = 0, gLngGrpScaleLeft = 0, gLngGrpCursorTop = 0, gLngGrpCursorLeft = 0;
std::array<int32_t, kGrpArrayCount> gAryGrpTop{};
std::array<int32_t, kGrpArrayCount> gAryGrpLeft{};
std::array<int32_t, kGrpArrayCount> gAryGrpWidth{};
std::array<int32_t, kGrpArrayCount> gAryGrpHeight{};
std::array<int32_t, kGrpArrayCount> gAryGrpWindowState{};
int32_t gLngDigDisp = 0, gLngGrpDisp = 0, gLngCfgDisp = 0, gLngLogDisp = 0, gLngIfuDisp = 0;
int32_t gLngLastMode = 9999;
