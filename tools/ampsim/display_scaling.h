#pragma once
// The display range an amplifier reports (areas "D1", "D2" and the decimal code "D3"):
// its measured range while scaling is off, and that range carried through the scaling
// line while it is on. The line is made of the scaling points the channel holds: one
// point shifts the measured value (an inverse one also turns it over), two points give
// the line through both.
#include <cstdint>
#include <set>

#include "tools/ampsim/system_config.h"

namespace ampsim {

enum class ScalingMode { OnePoint, OnePointInverse, TwoPoint };

// The mode the scaling points written before an execution ("41") ask for: the second
// point's codes make it a two-point scaling, the inverse display code an inverse one.
ScalingMode scalingModeOfWrites(const std::set<uint16_t>& written, int ampType);
// Whether a parameter code is one of the scaling points.
bool isScalingPointCode(uint16_t code);

struct DisplayShape {
    int64_t max = 0;   // "D1", device units at code
    int64_t min = 0;   // "D2"
    int code = 0;      // "D3"
};

// What the channel reports now; mode is the one of its last execution.
DisplayShape displayShape(const ChannelConfig& ch, ScalingMode mode);

} // namespace ampsim
