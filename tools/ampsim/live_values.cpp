/*
 * Produces the moving "F0" live values. valueAt turns the clock into a measured swing and shows it
 * through the channel's line. kindValue derives the other three entries from that value,
 * judgementBits and headWord build each entry's head, and rawOf packs the signed value. block
 * walks the sources in order, using the frozen time when one is set and any pinned raw value in
 * place of a computed one.
 */
#include "tools/ampsim/live_values.h"

#include <cmath>

namespace ampsim {

int64_t LiveValues::valueAt(const LiveSource& s, int64_t nowMs)
{
    double measured = s.centre;
    if (s.amplitude != 0 && s.periodMs > 0) {
        // The phase repeats every period: with periodMs 20000 and nowMs 25000, the remainder 5000
        // gives a quarter turn, pi/2.
        const double phase = 2.0 * M_PI * static_cast<double>(nowMs % s.periodMs) / static_cast<double>(s.periodMs);
        // A slow sine with a faster ripple on top looks like a real signal on a trend chart.
        measured += s.amplitude * (0.85 * std::sin(phase) + 0.15 * std::sin(7.0 * phase));
    }
    // floor(x + 0.5) rounds halves upward: 2.5 gives 3, and -2.5 gives -2.
    return static_cast<int64_t>(std::floor(s.line.shown(measured) + 0.5));
}

uint32_t LiveValues::rawOf(int64_t value)
{
    // Positive values stop at 2147483645, below kValueError and kValueNoData. A negative v is
    // offset by 4294967294, so -1 becomes 4294967293, and anything below -2147483646 is held at
    // 2147483648.
    if (value >= 0)
        return static_cast<uint32_t>(value > 2147483645 ? 2147483645 : value);
    const int64_t raw = value + 4294967294LL;
    return static_cast<uint32_t>(raw < 2147483648LL ? 2147483648LL : raw);
}

uint32_t LiveValues::judgementBits(const LiveSource& s, int64_t value)
{
    uint32_t code;
    // At a value equal to HIGH, particle counts give code 3, while measuring types give 2 (GO).
    if (s.particle)
        code = value >= s.high ? 3 : value >= s.low ? 2 : 0;
    else
        code = value > s.high ? 3 : value < s.low ? 1 : 2;
    // For example, code 2 with value -5 gives (2 << 1) | 1 = 5.
    return (code << 1) | (value < 0 ? 1u : 0u);
}

int64_t LiveValues::kindValue(const LiveSource& s, int kind, int64_t nowMs)
{
    const int64_t v = valueAt(s, nowMs);
    if (s.particle) {
        // 0.3, 0.5 and 1.0 micrometre counts: each larger size a fraction of the smaller.
        if (kind == 2)
            return v * 2 / 5;
        if (kind == 3)
            return v / 10;
        return v;
    }
    if (kind == 3)
        return valueAt(s, nowMs - s.periodMs / 4);  // a second, lagging trace
    return v;
}

uint32_t LiveValues::headWord(int kind, int decimals, uint32_t judgement, int output)
{
    // Kind takes bits 0-3, decimals 4-7, judgement 8-15 and output 16-23, and the top byte stays
    // 0. For example, kind 1, decimals 2, judgement 4 and output 3 give 0x00030421.
    return (static_cast<uint32_t>(kind) & 0x0F) | ((static_cast<uint32_t>(decimals) & 0x0F) << 4)
        | ((judgement & 0xFF) << 8) | ((static_cast<uint32_t>(output) & 0xFF) << 16);
}

std::vector<uint8_t> LiveValues::block(const std::vector<LiveSource>& sources, int64_t nowMs) const
{
    const int64_t t = timeFor(nowMs);
    std::vector<uint8_t> out;
    out.reserve(sources.size() * 32);
    for (const LiveSource& s : sources) {
        // The judgement comes from the kind-0 value once per source and is shared by all four
        // heads, even when an entry is pinned.
        const uint32_t judge = judgementBits(s, valueAt(s, t));
        for (int kind = 0; kind < 4; ++kind) {
            auto pin = pins_.find({s.output, kind});
            // A pin replaces only the 32-bit value; the head is still computed from the source.
            const uint32_t raw = pin != pins_.end() ? pin->second : rawOf(kindValue(s, kind, t));
            const uint32_t head = headWord(kind, s.decimals, judge, s.output);
            // The head goes most significant byte first, and the value after it goes least
            // significant byte first.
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
