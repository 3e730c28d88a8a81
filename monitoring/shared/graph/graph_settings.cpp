// The graph settings of the view file, at their defaults until the file is read.
#include "monitoring/shared/graph/graph_settings.h"

std::array<double, kGrpArrayCount> gAryOffSet{};
std::array<int32_t, kGrpArrayCount> gAryScaleY{};
int32_t gLngScaleX = 4;
int32_t gLngScaleXLive = 4;
std::array<double, kGrpArrayCount> gAryScaleYTop{};
std::array<double, kGrpArrayCount> gAryScaleYBot{};
int gIntDisplayNumber = 1;
int gIntDrawMode = 0;
int gIntDrawTarget = 0;
int gIntGrpDraw = 0;
int gIntParticleType = 0;
std::array<int, kGrpArrayCount> gAryTargetOut{};

void mon::resetGraphSettings()
{
    gAryOffSet = std::array<double, kGrpArrayCount>{};
    gAryScaleY = std::array<int32_t, kGrpArrayCount>{};
    gLngScaleX = 4;
    gLngScaleXLive = 4;
    gAryScaleYTop = std::array<double, kGrpArrayCount>{};
    gAryScaleYBot = std::array<double, kGrpArrayCount>{};
    gIntDisplayNumber = 1;
    gIntDrawMode = 0;
    gIntDrawTarget = 0;
    gIntGrpDraw = 0;
    gIntParticleType = 0;
    gAryTargetOut = std::array<int, kGrpArrayCount>{};
}
