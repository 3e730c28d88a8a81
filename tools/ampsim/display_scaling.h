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

// The line from a measured value (device units at the measured decimal code) to the
// value shown (device units at the scaling's code): the display values of the scaling
// points against their measured values. Without a scaling it leaves values as they are.
struct ScalingLine {
    double slope = 1.0;            // shown units per measured unit
    double offset = 0.0;           // shown units
    double measuredFactor = 1.0;   // device units per measured unit
    double shownFactor = 1.0;      // device units per shown unit
    int code = 0;                  // decimal code of the values shown

    double shown(double measuredDevice) const
    {
        return (slope * (measuredDevice / measuredFactor) + offset) * shownFactor;
    }
    // The measured value that shows as the value given (for a line that is not flat).
    double measured(double shownDevice) const
    {
        return (shownDevice / shownFactor - offset) / slope * measuredFactor;
    }
};

// The line of a channel without a scaling: values shown as measured, at its own code.
ScalingLine unscaledLine(const ChannelConfig& ch);
// The line of the channel's scaling points; mode is the one of its last execution. The
// unscaled line while its scaling is off (and always for the air-particle amplifier).
ScalingLine scalingLine(const ChannelConfig& ch, ScalingMode mode);

// What the channel reports now; mode is the one of its last execution.
DisplayShape displayShape(const ChannelConfig& ch, ScalingMode mode);
// The channel's measured range carried through a line.
DisplayShape displayShape(const ChannelConfig& ch, const ScalingLine& line);

} // namespace ampsim
