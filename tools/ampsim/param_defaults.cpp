#include "tools/ampsim/param_defaults.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ampsim {

namespace {

// Codes that the amplifiers report but never take.
constexpr std::array<uint16_t, 13> kReadOnly = {0xC070, 0xC091, 0xC092, 0xC01F, 0xC020, 0xC023, 0xC024,
                                                0xC076, 0xC077, 0xC093, 0xC094, 0xC0B8, 0xC0B9};

// Decimal code of the measured value of a fresh amplifier, by type (area "D3").
constexpr std::array<int, 7> kPointCode = {1, 0, 1, 0, 2, 3, 4};

// Settings common to the measuring types 0..5, in device values.
void measuringCommon(std::map<uint16_t, int64_t>& p)
{
    for (uint16_t code : {0x8000, 0x8001, 0x8002, 0x8003, 0x8005, 0x8007, 0x8008, 0x8009, 0x800A, 0x800E,
                          0x800F, 0x8010, 0x8011, 0x8012, 0x8013, 0x8014, 0x8015})
        p[code] = 0;
    for (uint16_t code : {0xC005, 0xC006, 0xC007, 0xC022, 0xC025, 0xC026, 0xC027, 0xC028, 0xC029, 0xC02A,
                          0xC02B, 0xC02C, 0xC02D, 0xC040, 0xC043, 0xC044, 0xC045, 0xC015, 0xC010})
        p[code] = 0;
    p[0x800B] = 1;      // zero-reset memory on
    p[0x800C] = 0;
    p[0xC03F] = 2;      // amplifiers of the FORFEND group
    p[0xC042] = 256;    // averaging
    p[0xC046] = 1;      // cutters
    p[0xC047] = 55555;  // clamp value MAX
    // Monitor focus: 20 mA at the upper end of the display range, 4 mA at the lower
    // (each type sets the two display values to its own range below).
    p[0xC019] = 20;
    p[0xC01D] = 4;
}

} // namespace

std::map<uint16_t, int64_t> defaultParams(int ampType)
{
    std::map<uint16_t, int64_t> p;
    switch (ampType) {
    case 0:
        measuringCommon(p);
        p[0x8004] = 0;       // intensity mode: displacement
        p[0xC091] = 400;     // LO and LW (tenths)
        p[0xC092] = 100;
        p[0xC000] = 50000;   // thresholds 50 / 30 at code 1
        p[0xC004] = 30000;
        p[0xC00C] = 30000;   // self-trigger level 30
        p[0xC008] = 200;     // hysteresis 0.2
        p[0xC00A] = 49;      // intensity hysteresis 0.049
        p[0xC040] = 5000;
        p[0xC017] = 50000;
        p[0xC01B] = 30000;
        p[0xC018] = 0;
        p[0xC01C] = 0;
        p[0xC01A] = 0;
        p[0xC01E] = 0;
        p[0xC01F] = 50000;   // display range
        p[0xC020] = 30000;
        p[0xC023] = 50000;
        p[0xC024] = 30000;
        p[0xC050] = 0;
        break;
    case 1:
    case 2:
    case 3:
        measuringCommon(p);
        p[0xC070] = 1;       // sensor type
        p[0xC000] = 59999;   // thresholds 5.9999 / -1.9999 at code 0
        p[0xC004] = -19999;
        p[0xC00C] = 0;
        p[0xC009] = 0;
        p[0x800C] = ampType == 1 ? 0 : 1;  // sub-display: the first choice of each type
        p[0xC076] = 10000;   // display range
        p[0xC077] = 0;
        p[0xC017] = 10000;   // monitor focus at the ends of the display range
        p[0xC01B] = 0;
        p[0xC078] = kPointCode[static_cast<size_t>(ampType)];
        if (ampType == 2) {
            p[0x8004] = 0;
            p[0xC091] = 400;  // display range (a + b) / 10 and (a - b) / 10
            p[0xC092] = 100;
            p[0xC000] = 5999;  // code 1: 5.999 / -1.999
            p[0xC004] = -1999;
            p[0xC017] = 50000;
            p[0xC01B] = 30000;
        }
        if (ampType == 3) {
            p[0x8016] = 1;       // scale turn-over
            p[0xC0A0] = 32768;   // span 0
        }
        for (uint16_t code : {0xC031, 0xC032, 0xC033, 0xC035, 0xC036, 0xC037, 0xC039, 0xC03A, 0xC03B})
            p[code] = 0;
        break;
    case 4:
        measuringCommon(p);
        p[0xC042] = 64;
        p[0xC000] = 59999;   // 599.99 / -199.99 at code 2
        p[0xC004] = -19999;
        p[0xC009] = 1;       // hysteresis 0.01
        p[0xC00D] = 59999;
        p[0xC00E] = -19999;
        p[0x801C] = 0;
        p[0xC040] = 500;
        p[0xC017] = 5000;
        p[0xC01B] = -5000;
        p[0xC02A] = 56987;   // linear adjustment counts of 20 mA and 4 mA
        p[0xC02B] = 11397;
        p[0xC02C] = 20;
        p[0xC02D] = 4;
        p[0x8017] = 0;       // measurement mode
        p[0x8018] = 0;
        p[0xC04A] = 1000;    // sensor distance 10 mm
        p[0x8019] = 0;
        p[0xC04B] = 100;
        p[0x801A] = 0;
        p[0x801F] = 0;
        p[0xC013] = 0;
        p[0xC04F] = 59999;   // warning level 599.99
        p[0xC093] = 5000;    // display range
        p[0xC094] = -5000;
        p[0xC0B8] = 5000;
        p[0xC0B9] = -5000;
        p[0xC095] = 2;
        p[0xC0BA] = 2;
        break;
    case 5:
        measuringCommon(p);
        p[0x800B] = 0;
        p[0xC000] = 3000;    // 300 / 50 at code 3
        p[0xC004] = 500;
        p[0xC00C] = 500;     // self-trigger level 50
        p[0xC009] = 25;      // hysteresis 2.5 (tenths)
        p[0xC010] = 25;
        p[0xC017] = 3000;
        p[0xC01B] = 500;
        p[0xC019] = 109;     // voltage output: +4 V and -4 V
        p[0xC01D] = 101;
        p[0xC02A] = 56987;
        p[0xC02B] = 11397;
        p[0xC02C] = 109;
        p[0xC02D] = 101;
        p[0x801F] = 0;       // sensor form
        p[0xC01F] = 3000;    // display range
        p[0xC020] = 500;
        break;
    default:  // 6, the air-particle amplifier
        p[0xC000] = 59999;
        p[0xC004] = 59999;
        p[0xC009] = 0;
        p[0xC042] = 1;
        p[0x8010] = 0;
        p[0xC025] = 1;
        p[0xC028] = 1;
        p[0x800C] = 1;
        for (uint16_t code : {0x8003, 0x8007, 0x8008, 0x8009, 0x800F, 0x8018, 0x801A, 0x801B, 0x801C, 0x801E, 0x801F})
            p[code] = 0;
        p[0xC04A] = 60;      // measuring time
        p[0x8017] = 1;       // cleanliness standard CF
        p[0x8019] = 1;       // wind control manual
        p[0x801D] = 4;       // high-power wind level 5
        p[0xC04B] = 60;      // high-power time
        p[0xC078] = 4;
        break;
    }
    return p;
}

void applyTypeShape(ChannelConfig& ch)
{
    const int type = std::clamp(ch.ampType, 0, 6);
    ch.decimalCode = kPointCode[static_cast<size_t>(type)];
    ch.directCode = ch.decimalCode;
    ch.scalingCode = ch.decimalCode;
    switch (type) {
    case 0:
    case 2:
        ch.rangeMax = 50000;
        ch.rangeMin = 30000;
        break;
    case 1:
    case 3:
        ch.rangeMax = 10000;
        ch.rangeMin = 0;
        break;
    case 4:
        ch.rangeMax = 5000;   // the measured range of C093/C094
        ch.rangeMin = -5000;
        break;
    case 5:
        ch.rangeMax = 3000;   // the measured range of C01F/C020
        ch.rangeMin = 500;
        break;
    default:
        ch.rangeMax = 59999;
        ch.rangeMin = 0;
        break;
    }
}

bool parameterKnown(int /*ampType*/, uint16_t /*code*/)
{
    // Every code is answered; codes a type does not use read as 0.
    return true;
}

bool isReadOnlyParameter(int /*ampType*/, uint16_t code)
{
    return std::find(kReadOnly.begin(), kReadOnly.end(), code) != kReadOnly.end();
}

Swing swingOf(const DisplayShape& range, int64_t high, int64_t low, bool particle)
{
    const double top = static_cast<double>(range.max);
    const double bottom = static_cast<double>(range.min);
    const double span = top - bottom;
    if (span <= 0)
        return {bottom, 0};
    const auto inside = [&](int64_t v) { return v > range.min && v < range.max; };
    if (!inside(high) && !inside(low)) {
        constexpr double kFewestCounts = 400;
        constexpr double kMostCounts = 2000;
        if (particle && bottom <= kFewestCounts && top >= kMostCounts)
            return {(kFewestCounts + kMostCounts) / 2, (kMostCounts - kFewestCounts) / 2};
        return {(top + bottom) / 2, span * 0.15};
    }
    const double a = std::clamp(static_cast<double>(std::min(high, low)), bottom, top);
    const double b = std::clamp(static_cast<double>(std::max(high, low)), bottom, top);
    Swing s;
    s.centre = (a + b) / 2;
    s.amplitude = std::max((b - a) * 0.75, span / 50);
    s.amplitude = std::min({s.amplitude, s.centre - bottom, top - s.centre});
    return s;
}

LiveSource liveSourceFor(const ChannelConfig& ch, int output)
{
    return liveSourceFor(ch, output, unscaledLine(ch));
}

LiveSource liveSourceFor(const ChannelConfig& ch, int output, const ScalingLine& line)
{
    LiveSource s;
    s.output = output;
    s.particle = ch.ampType == 6;
    s.line = line;
    s.decimals = s.particle ? 0 : std::clamp(4 - line.code, 0, 4);
    auto get = [&](uint16_t code) {
        auto it = ch.params.find(code);
        return it == ch.params.end() ? int64_t{0} : it->second;
    };
    s.high = get(0xC000);
    s.low = get(0xC004);
    s.periodMs = 20000 + 3000 * output;
    // The swing is chosen where the values are seen, on the display, and taken back
    // through the line to the measured value that the line then shows.
    const Swing shown = swingOf(displayShape(ch, line), s.high, s.low, s.particle);
    if (line.slope == 0)
        return s;   // a flat line shows one value whatever is measured
    s.centre = line.measured(shown.centre);
    s.amplitude = shown.amplitude * line.measuredFactor / (std::abs(line.slope) * line.shownFactor);
    return s;
}

} // namespace ampsim
