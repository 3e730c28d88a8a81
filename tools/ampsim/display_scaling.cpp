/*
 * Turns a channel's stored scaling parameters into a straight line from measured device units to
 * shown device units, then carries the channel's measured range through that line to get the
 * reported maximum, minimum and decimal code. scalingModeOfWrites picks the mode from the point
 * codes written, scalingLine reads the points from the channel's params map under that mode, and
 * displayShape applies the line to rangeMax and rangeMin. Any parameter missing from the map reads
 * as zero.
 */
#include "tools/ampsim/display_scaling.h"

#include <algorithm>
#include <cmath>

namespace ampsim {

namespace {

// Parameter codes looked up in the channel's params map; inverseCode picks between the two inverse
// display codes by amplifier type.
constexpr uint16_t kScalingOn = 0x8010;
constexpr uint16_t kDisplay1 = 0xC025;
constexpr uint16_t kDisplay2 = 0xC026;
constexpr uint16_t kScalingCode = 0xC027;
constexpr uint16_t kMeasured1 = 0xC028;
constexpr uint16_t kMeasured2 = 0xC029;
constexpr uint16_t kInverseDisplay = 0xC02E;        // types 1..6
constexpr uint16_t kInverseDisplayType0 = 0xC044;
// What the 24-bit magnitude of a range area holds.
constexpr int64_t kRangeLimit = 0xFFFFFF;

// Device units per plain unit at a decimal code: the code is clamped to 0..4 and gives
// 10^(4-code), so code 0 gives 10000, code 2 gives 100, and codes 4 and up give 1.
double factorOf(int code)
{
    return std::pow(10.0, 4 - std::clamp(code, 0, 4));
}

int64_t get(const ChannelConfig& ch, uint16_t code)
{
    const auto it = ch.params.find(code);
    return it == ch.params.end() ? 0 : it->second;
}

uint16_t inverseCode(int ampType)
{
    return ampType == 0 ? kInverseDisplayType0 : kInverseDisplay;
}

} // namespace

// Two-point wins when both kinds are written. The inverse code checked depends on the amplifier
// type, so writing kInverseDisplay on a type-0 amplifier still yields OnePoint.
ScalingMode scalingModeOfWrites(const std::set<uint16_t>& written, int ampType)
{
    if (written.count(kDisplay2) || written.count(kMeasured2))
        return ScalingMode::TwoPoint;
    if (written.count(inverseCode(ampType)))
        return ScalingMode::OnePointInverse;
    return ScalingMode::OnePoint;
}

bool isScalingPointCode(uint16_t code)
{
    return code == kDisplay1 || code == kDisplay2 || code == kMeasured1 || code == kMeasured2
           || code == kInverseDisplay || code == kInverseDisplayType0;
}

ScalingLine unscaledLine(const ChannelConfig& ch)
{
    ScalingLine line;
    line.code = ch.decimalCode;
    return line;
}

ScalingLine scalingLine(const ChannelConfig& ch, ScalingMode mode)
{
    // The air-particle amplifier scales its counts on its own page; its range stays.
    if (ch.ampType == 6 || get(ch, kScalingOn) != 1)
        return unscaledLine(ch);
    ScalingLine line;
    line.code = static_cast<int>(std::clamp<int64_t>(get(ch, kScalingCode), 0, 4));
    line.measuredFactor = factorOf(ch.decimalCode);
    line.shownFactor = factorOf(line.code);
    // Points are divided by their factors so the line works in plain values; for example, measured
    // 12345 at decimal code 2 becomes 123.45.
    const double m1 = static_cast<double>(get(ch, kMeasured1)) / line.measuredFactor;
    const bool inverse = mode == ScalingMode::OnePointInverse;
    const double s1 = static_cast<double>(get(ch, inverse ? inverseCode(ch.ampType) : kDisplay1)) / line.shownFactor;
    // With one point the slope is 1 (a shift) or -1 (inverse), and the offset below keeps the
    // point on the line. Example: m1=10, s1=3, inverse gives offset 13, so measured 20 shows -7.
    line.slope = inverse ? -1.0 : 1.0;
    if (mode == ScalingMode::TwoPoint) {
        const double m2 = static_cast<double>(get(ch, kMeasured2)) / line.measuredFactor;
        const double s2 = static_cast<double>(get(ch, kDisplay2)) / line.shownFactor;
        // Equal measured points leave the slope at its one-point value, so the line becomes a
        // shift through the first point instead of a division by zero.
        if (m2 != m1)
            line.slope = (s2 - s1) / (m2 - m1);
    }
    line.offset = s1 - line.slope * m1;
    return line;
}

DisplayShape displayShape(const ChannelConfig& ch, ScalingMode mode)
{
    return displayShape(ch, scalingLine(ch, mode));
}

DisplayShape displayShape(const ChannelConfig& ch, const ScalingLine& line)
{
    const auto shown = [&](int64_t end) {
        // Rounded to whole device units and held within the 24-bit range magnitude.
        return std::clamp<int64_t>(std::llround(line.shown(static_cast<double>(end))), -kRangeLimit, kRangeLimit);
    };
    const int64_t a = shown(ch.rangeMax);
    const int64_t b = shown(ch.rangeMin);
    // A negative slope turns the range over, so the ends are reordered. Example: range 0..1000 at
    // code 4, slope -1, offset 13 gives -987 and 13, reported as max 13 and min -987.
    return {std::max(a, b), std::min(a, b), line.code};
}

} // namespace ampsim
