/*
 * Packs and unpacks the 32-bit head word in its two layouts: record (kind, decimals, judgement
 * byte, output) and sample (output levels, timing, channel, over flag, unit). The builders mask
 * each field to its width before shifting, so an out-of-range field cannot spill into its
 * neighbour, and the readers shift and mask the same positions back.
 */
#include "link/head_word.h"

#include <algorithm>
#include <cmath>

namespace lnk {

namespace {
constexpr uint32_t kUnitShift = 24;
constexpr uint32_t kDecimalsShift = 4;
constexpr uint32_t kJudgementShift = 8;
constexpr uint32_t kChannelShift = 16;
constexpr uint32_t kTimingBit = 15;
constexpr uint32_t kOverBit = 23;
} // namespace

HeadWord HeadWord::ofSample(const SampleHeadFields& f)
{
    // The mask turns a negative unit into its two's complement byte: -1 becomes 0xFF, giving
    // 0xFF000000.
    uint32_t bits = (static_cast<uint32_t>(f.unit) & 0xFFU) << kUnitShift;
    bits |= (static_cast<uint32_t>(f.channel) & 0x0FU) << kChannelShift;
    bits |= (f.timing ? 1U : 0U) << kTimingBit;
    bits |= (f.over ? 1U : 0U) << kOverBit;
    bits |= (f.low ? 1U : 0U) | (f.pass ? 2U : 0U) | (f.high ? 4U : 0U);
    return HeadWord{bits};
}

HeadWord HeadWord::ofRecord(const RecordHeadFields& f)
{
    // Example: code 2 (PASS) with timing input on and not negative gives (2<<1)|8 = 12, stored as
    // 0x0C00 once shifted into bits 8..15.
    const uint32_t judgement = ((static_cast<uint32_t>(f.judgementCode) & 3U) << 1) | (f.timingInput ? 8U : 0U)
        | (f.negative ? 1U : 0U);
    uint32_t bits = static_cast<uint32_t>(f.kind) & 0x0FU;
    bits |= (static_cast<uint32_t>(f.decimals) & 0x0FU) << kDecimalsShift;
    bits |= judgement << kJudgementShift;
    bits |= (static_cast<uint32_t>(f.output) & 0xFFU) << kOutputShift;
    return HeadWord{bits};
}

bool HeadWord::bit(int n) const
{
    // An n outside 0..31 returns false rather than shifting by an amount the language leaves
    // undefined.
    if (n < 0 || n > 31)
        return false;
    return ((bits_ >> n) & 1U) != 0;
}

int HeadWord::kind() const
{
    return static_cast<int>(bits_ & 0x0FU);
}

int HeadWord::decimals() const
{
    return static_cast<int>((bits_ >> 4) & 0x0FU);
}

int HeadWord::judgementBits() const
{
    return static_cast<int>((bits_ >> 8) & 0xFFU);
}

int HeadWord::judgementCode() const
{
    return (judgementBits() >> 1) & 3;
}

bool HeadWord::timingInput() const
{
    return (judgementBits() & 8) != 0;
}

bool HeadWord::negative() const
{
    return (judgementBits() & 1) != 0;
}

int HeadWord::channel() const
{
    return static_cast<int>((bits_ >> kChannelShift) & 0x0FU);
}

int HeadWord::unit() const
{
    // No mask is needed, since a 32-bit unsigned value shifted right by 24 keeps only 8 bits.
    return static_cast<int>(bits_ >> kUnitShift);
}

int HeadWord::signedUnit() const
{
    // The top byte read as signed: 0xFF gives -1 and 0x80 gives -128.
    return static_cast<int8_t>(static_cast<uint8_t>(bits_ >> kUnitShift));
}

HeadWord HeadWord::withUnit(int unit) const
{
    // The low 24 bits are kept as they are and only the top byte is replaced.
    return HeadWord{(bits_ & 0x00FFFFFFU) | ((static_cast<uint32_t>(unit) & 0xFFU) << kUnitShift)};
}

} // namespace lnk
