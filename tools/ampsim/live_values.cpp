#include "tools/ampsim/live_values.h"

#include <cmath>

namespace ampsim {

int64_t LiveValues::valueAt(const LiveSource& s, int64_t nowMs)
{
    if (s.amplitude == 0 || s.periodMs <= 0)
        return s.centre;
    const double phase = 2.0 * M_PI * static_cast<double>(nowMs % s.periodMs) / static_cast<double>(s.periodMs);
    // A slow sine with a faster ripple on top looks like a real signal on a trend chart.
    const double v = static_cast<double>(s.amplitude) * (0.85 * std::sin(phase) + 0.15 * std::sin(7.0 * phase));
    return s.centre + static_cast<int64_t>(std::floor(v + 0.5));
}

uint32_t LiveValues::rawOf(int64_t value)
{
    if (value >= 0)
        return static_cast<uint32_t>(value > 2147483645 ? 2147483645 : value);
    const int64_t raw = value + 4294967294LL;
    return static_cast<uint32_t>(raw < 2147483648LL ? 2147483648LL : raw);
}

uint32_t LiveValues::judgementBits(const LiveSource& s, int64_t value)
{
    if (s.high == 0 && s.low == 0)
        return 0x02;  // no thresholds set: GO
    if (value > s.high)
        return 0x01;
    if (value < s.low)
        return 0x04;
    return 0x02;
}

uint32_t LiveValues::headWord(int kind, int decimals, uint32_t judgement, int output)
{
    return (static_cast<uint32_t>(kind) & 0x0F) | ((static_cast<uint32_t>(decimals) & 0x0F) << 4)
        | ((judgement & 0xFF) << 8) | ((static_cast<uint32_t>(output) & 0xFF) << 16);
}

std::vector<uint8_t> LiveValues::block(const std::vector<LiveSource>& sources, int64_t nowMs) const
{
    const int64_t t = frozen_ ? *frozen_ : nowMs;
    std::vector<uint8_t> out;
    out.reserve(sources.size() * 32);
    for (const LiveSource& s : sources) {
        const int64_t value = valueAt(s, t);
        const uint32_t judge = judgementBits(s, value);
        for (int kind = 0; kind < 4; ++kind) {
            uint32_t raw;
            auto pin = pins_.find({s.output, kind});
            if (pin != pins_.end())
                raw = pin->second;
            else if (kind == 0)
                raw = judge;                                   // judgement state of the output
            else if (kind == 1)
                raw = rawOf(value);                            // value as judged
            else if (kind == 2)
                raw = rawOf(value);                            // measured value
            else
                raw = rawOf(valueAt(s, t - s.periodMs / 4));   // a second, lagging trace
            const uint32_t head = headWord(kind, s.decimals, judge, s.output);
            out.push_back(static_cast<uint8_t>(head >> 24));
            out.push_back(static_cast<uint8_t>(head >> 16));
            out.push_back(static_cast<uint8_t>(head >> 8));
            out.push_back(static_cast<uint8_t>(head));
            out.push_back(static_cast<uint8_t>(raw));
            out.push_back(static_cast<uint8_t>(raw >> 8));
            out.push_back(static_cast<uint8_t>(raw >> 16));
            out.push_back(static_cast<uint8_t>(raw >> 24));
        }
    }
    return out;
}

} // namespace ampsim
