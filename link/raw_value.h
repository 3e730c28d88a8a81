#pragma once
// The raw 32-bit value of a measurement entry as the amplifiers send it, and the two
// codes that stand for no number. Every reader of measured values (the digital
// display, the graph acquisition, the logging run) takes the signed value from here.
#include <cstdint>

namespace lnk {

constexpr double kRawErrorCode = 2147483646.0;   // the amplifier reports an error ("E")
constexpr double kRawNoDataCode = 2147483647.0;  // no data ("-")

// True for either code.
inline bool isRawCode(double raw) { return raw == kRawErrorCode || raw == kRawNoDataCode; }

// The signed device value of a raw entry: a raw value above 2147483647 stands for
// raw - 4294967294 (the amplifiers' own encoding of negative values, one off from two's
// complement, so that -1 and -2 never collide with the two codes).
double signedRawValue(double raw);

} // namespace lnk
