#pragma once
// The plot step of the time base and the judgement-unit slot of an output: what the
// graph's acquisition, a wave save and a wave load compute alike.
#include <cstdint>
#include "monitoring/shared/graph/graph_model.h"

namespace mon {

// Samples per plotted point by the time-base index: 4 -> 1, 5 -> 2, 6 -> 4, 7 -> 10,
// 8 -> 20, else 1; always 1 while piFileVersion is 1.
int plotStep(int32_t scaleX, int fileVersion);
int plotStep(const mon::GraphModel& model);   // for the model's gLngScaleX and the panel's piFileVersion

// The judgement-unit slot of an output: the first unit of the Judge category + n.
int judgeUnitOfOutput(int output);

} // namespace mon

// fnkJudgeUnitOfOutput: the judgement-unit slot of an output.
int fnkJudgeUnitOfOutput(int output);
// fnkGrpSetPlotSpace: the plot step of the live time base.
int fnkGrpSetPlotSpace(const mon::GraphModel& model);
