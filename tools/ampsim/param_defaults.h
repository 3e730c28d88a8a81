#pragma once
// Parameter families per amplifier type: the device values a fresh amplifier of each
// type holds, which codes it knows, and where its live values sit.
#include <cstdint>
#include <map>

#include "tools/ampsim/display_scaling.h"
#include "tools/ampsim/live_values.h"
#include "tools/ampsim/system_config.h"

namespace ampsim {

// Device values of a fresh amplifier of the type (parameter code -> value).
std::map<uint16_t, int64_t> defaultParams(int ampType);

// Decimal codes and ranges of a fresh amplifier of the channel's type.
void applyTypeShape(ChannelConfig& channel);

// Whether an amplifier of the type answers the code; unknown codes get "2203".
bool parameterKnown(int ampType, uint16_t code);

// Codes that are only read (ranges, sensor type, ...): writes get "2203".
bool isReadOnlyParameter(int ampType, uint16_t code);

// The live-value source of a channel, derived from its thresholds and the display range
// it shows through the line (unscaled when none is given): the value stays inside the
// range and swings across the thresholds that lie inside it (see swingOf).
LiveSource liveSourceFor(const ChannelConfig& channel, int output);
LiveSource liveSourceFor(const ChannelConfig& channel, int output, const ScalingLine& line);

// Where a shown value swings (device units at the shown code): its centre and how far
// it goes either side.
struct Swing {
    double centre = 0;
    double amplitude = 0;
};
// Thresholds inside the range: a swing around them that reaches a quarter of their band
// beyond each (at least a fiftieth of the range, so that equal thresholds are crossed
// too), kept inside the range. Thresholds outside the range (the types' own defaults
// lie at or beyond its ends): the middle of the range, 35 % to 65 % of it; air-particle
// counts, clean-room counts of 400 to 2000 where the range holds them.
Swing swingOf(const DisplayShape& range, int64_t high, int64_t low, bool particle);

} // namespace ampsim
