// The graph settings of the view file, at their defaults until the file is read.
#include "monitoring/shared/graph/graph_settings.h"

#include <tuple>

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

namespace {

// Every global of this file, in the order of their definitions.
auto graphSettings()
{
    return std::tie(gAryOffSet, gAryScaleY, gLngScaleX, gLngScaleXLive, gAryScaleYTop, gAryScaleYBot,
                    gIntDisplayNumber, gIntDrawMode, gIntDrawTarget, gIntGrpDraw, gIntParticleType, gAryTargetOut);
}

// Their values at program start, as the definitions above give them.
const auto kStartValues = std::apply([](const auto&... v) { return std::make_tuple(v...); }, graphSettings());

} // namespace

void mon::resetGraphSettings()
{
    graphSettings() = kStartValues;
}
