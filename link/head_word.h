#pragma once
// The head word that goes with every value the amplifier system sends, and its fields.
//
// Two replies carry one. A measurement record of the "F0" area holds, from bit 0, the
// entry's kind (4 bits), its decimal places (4 bits), the judgement bits (8 bits) and
// the output number (8 bits). A sample of a waveform holds the levels of the LOW, PASS
// and HIGH outputs (bits 0..2), the Warning and Attention flags of particle amplifiers
// (bits 9 and 10), the level of the timing input (bit 15), the channel (bits 16..19),
// the over flag (bit 23), the hold bits (29..31) and the unit number (bits 24..31; 255
// marks a reset).
//
// The graph's rings and draw blocks and the wave files keep a head word as a number,
// whichever reply it came with; each reader takes it apart in the layout its own rule
// names, through this class. Nothing outside the link shifts or masks a head word.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lnk {

// The fields a waveform sample's head word is put together from (a wave file row).
struct SampleHeadFields {
    int unit = 0;       // -128..255: the top byte (a negative number is its two's complement)
    int channel = 0;    // 0..15
    bool timing = false;
    bool low = false;
    bool pass = false;
    bool high = false;
    bool over = false;
};

// The fields a measurement record's head word is put together from: a sample of the
// graph's rings rebuilt from a wave file row.
struct RecordHeadFields {
    int kind = 0;              // 0..15
    int decimals = 0;          // 0..15
    int judgementCode = 0;     // 0 none, 1 LOW, 2 PASS, 3 HIGH
    bool timingInput = false;  // level of the timing input
    bool negative = false;     // the value is below 0
    int output = 0;            // 0..255: the output's channel number
};

class HeadWord {
public:
    constexpr HeadWord() = default;
    constexpr explicit HeadWord(uint32_t bits) : bits_(bits) {}

    // The word a ring, block or file keeps as a number: the number cut toward zero, its
    // low 32 bits; a number that is not finite gives 0.
    static HeadWord fromStored(double stored)
    {
        // A number inside what a 64-bit integer holds is cut toward zero by the cast
        // itself (the usual case, on every point the graph draws).
        if (std::fabs(stored) < 9.2e18)
            return HeadWord{static_cast<uint32_t>(static_cast<int64_t>(stored))};
        if (!std::isfinite(stored))
            return HeadWord{};
        // Heads are kept as 32-bit numbers, signed or not; the clamp only keeps a damaged
        // number inside what a 64-bit integer holds.
        const double whole = std::trunc(std::clamp(stored, -9.2e18, 9.2e18));
        return HeadWord{static_cast<uint32_t>(static_cast<int64_t>(whole))};
    }
    // A sample's head word from its fields.
    static HeadWord ofSample(const SampleHeadFields& fields);
    // A measurement record's head word from its fields.
    static HeadWord ofRecord(const RecordHeadFields& fields);

    uint32_t bits() const { return bits_; }
    // The word as the signed 32-bit number the draw blocks and the files hold.
    int32_t asLong() const { return static_cast<int32_t>(bits_); }
    // Bit n (0 = lowest, up to 31); false for any other n.
    bool bit(int n) const;

    // Measurement-record layout.
    int kind() const;            // bits 0..3
    int decimals() const;        // bits 4..7
    int judgementBits() const;   // bits 8..15 (bit b of these is bit 8 + b of the word)
    int output() const { return static_cast<int>((bits_ >> kOutputShift) & 0xFFU); }   // bits 16..23
    // The judgement bits as the graph shows them: the judgement code (bits 1..2 of them:
    // 1 LOW, 2 PASS, 3 HIGH, 0 none), the timing input (bit 3) and the sign (bit 0).
    int judgementCode() const;
    bool timingInput() const;
    bool negative() const;

    // Waveform-sample layout.
    bool low() const { return bit(0); }
    bool pass() const { return bit(1); }
    bool high() const { return bit(2); }
    bool warning() const { return bit(9); }
    bool attention() const { return bit(10); }
    bool timing() const { return bit(15); }
    bool over() const { return bit(23); }
    int channel() const;         // bits 16..19
    int unit() const;            // bits 24..31, 0..255
    int signedUnit() const;      // bits 24..31 as a signed byte, -128..127
    // The same word with another unit number in bits 24..31 (its low 8 bits).
    HeadWord withUnit(int unit) const;

    friend bool operator==(HeadWord, HeadWord) = default;

private:
    static constexpr uint32_t kOutputShift = 16;
    uint32_t bits_ = 0;
};

} // namespace lnk
