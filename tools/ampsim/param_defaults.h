#pragma once
// Parameter families per amplifier type: the device values a fresh amplifier of each
// type holds, which codes it knows, and where its live values sit.
#include <cstdint>
#include <map>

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

// The live-value source of a channel, derived from its thresholds and range.
LiveSource liveSourceFor(const ChannelConfig& channel, int output);

} // namespace ampsim
