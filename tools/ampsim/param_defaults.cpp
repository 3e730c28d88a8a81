#include "tools/ampsim/param_defaults.h"

#include <algorithm>
#include <array>

namespace ampsim {

namespace {

// Codes that the amplifiers report but never take.
constexpr std::array<uint16_t, 13> kReadOnly = {0xC070, 0xC091, 0xC092, 0xC01F, 0xC020, 0xC023, 0xC024,
                                                0xC076, 0xC077, 0xC093, 0xC094, 0xC0B8, 0xC0B9};

} // namespace

std::map<uint16_t, int64_t> defaultParams(int ampType)
{
    std::map<uint16_t, int64_t> p;
    p[0xC000] = 10000;  // HIGH threshold
    p[0xC004] = -10000; // LOW threshold
    p[0xC042] = 0;      // averaging
    if (ampType == 6) {
        p[0xC000] = 100000 > 65535 ? 5000 : 5000;
        p[0xC004] = 0;
        p[0xC04A] = 60;   // measuring time
    }
    return p;
}

void applyTypeShape(ChannelConfig& ch)
{
    switch (ch.ampType) {
    case 6:  // particle counts: whole numbers
        ch.decimalCode = 4;
        ch.directCode = 4;
        ch.scalingCode = 4;
        ch.rangeMax = 99999;
        ch.rangeMin = 0;
        break;
    case 4:
        ch.decimalCode = 2;
        ch.directCode = 2;
        ch.scalingCode = 2;
        ch.rangeMax = 59999;
        ch.rangeMin = -19999;
        break;
    default:
        ch.decimalCode = 1;
        ch.directCode = 1;
        ch.scalingCode = 1;
        ch.rangeMax = 99999;
        ch.rangeMin = -99999;
        break;
    }
}

bool parameterKnown(int ampType, uint16_t code)
{
    // A type-3 amplifier has no self-trigger level.
    if (ampType == 3 && code == 0xC00C)
        return false;
    return true;
}

bool isReadOnlyParameter(int /*ampType*/, uint16_t code)
{
    return std::find(kReadOnly.begin(), kReadOnly.end(), code) != kReadOnly.end();
}

LiveSource liveSourceFor(const ChannelConfig& ch, int output)
{
    LiveSource s;
    s.output = output;
    s.decimals = std::clamp(4 - ch.decimalCode, 0, 4);
    auto get = [&](uint16_t code) {
        auto it = ch.params.find(code);
        return it == ch.params.end() ? int64_t{0} : it->second;
    };
    s.high = get(0xC000);
    s.low = get(0xC004);
    if (ch.ampType == 6) {
        // Particle counts: positive, around the HIGH threshold.
        s.centre = std::max<int64_t>(s.high, 100) * 3 / 4;
        s.amplitude = s.centre / 2;
    } else {
        s.centre = (s.high + s.low) / 2;
        s.amplitude = std::max<int64_t>((s.high - s.low) * 3 / 4, 1000);
    }
    s.periodMs = 20000 + 3000 * output;
    return s;
}

} // namespace ampsim
