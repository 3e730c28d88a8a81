#pragma once
// The live measurement values of the "F0" area: per output (channel) four entries of
// kinds 0..3, each a head word (kind, decimals, judgement bits, output number) and a
// 32-bit value. Values move over time so that graphs and logs show something; single
// entries can be pinned (for example to the special codes) by a test or the config.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "tools/ampsim/display_scaling.h"

namespace ampsim {

constexpr uint32_t kValueError = 2147483646u;   // the amplifier reports an error
constexpr uint32_t kValueNoData = 2147483647u;  // no data

// One output's source of values: a measured value that swings around its centre, shown
// through the channel's scaling line.
struct LiveSource {
    int output = 1;           // output number = channel number
    int decimals = 2;         // decimal places written into the head word
    double centre = 0;        // measured device units
    double amplitude = 0;     // measured device units; 0 = constant
    int64_t periodMs = 20000;
    ScalingLine line;         // measured to shown
    int64_t high = 0;         // thresholds for the judgement bits (shown device units)
    int64_t low = 0;
    bool particle = false;    // air-particle counts: kinds 1..3 are three particle sizes
};

class LiveValues {
public:
    // The value an output shows at a time (device units, signed).
    static int64_t valueAt(const LiveSource& source, int64_t nowMs);
    // Raw 32-bit form of a signed value as the readers decode it (a negative value v is
    // sent as v + 4294967294).
    static uint32_t rawOf(int64_t value);
    // Judgement bits (head bits 8..15): bits 1 and 2 the judgement code, bit 0 the sign.
    // Measuring types: code 3 above HIGH, 2 GO, 1 below LOW. Air-particle counts: code 3
    // at or above HIGH, 2 at or above LOW, 0 below both.
    static uint32_t judgementBits(const LiveSource& source, int64_t value);
    // The value of an entry kind (1..3; 0 is the judged value) at a time.
    static int64_t kindValue(const LiveSource& source, int kind, int64_t nowMs);
    static uint32_t headWord(int kind, int decimals, uint32_t judgement, int output);

    // The "F0" data block for these sources at a time: for each source the entries of
    // kinds 0, 1, 2, 3 (8 bytes each: head most significant byte first, value least
    // significant byte first).
    std::vector<uint8_t> block(const std::vector<LiveSource>& sources, int64_t nowMs) const;

    // Pins an entry to a raw value (the special codes among others) until unpinned.
    void pin(int output, int kind, uint32_t raw) { pins_[{output, kind}] = raw; }
    void unpin(int output, int kind) { pins_.erase({output, kind}); }
    void unpinAll() { pins_.clear(); }
    // Freezes time for the values (tests that want fixed numbers); nullopt = run.
    void freezeAt(std::optional<int64_t> ms) { frozen_ = ms; }
    int64_t timeFor(int64_t nowMs) const { return frozen_ ? *frozen_ : nowMs; }
    std::optional<uint32_t> pinned(int output, int kind) const
    {
        auto it = pins_.find({output, kind});
        return it == pins_.end() ? std::nullopt : std::optional<uint32_t>(it->second);
    }

private:
    std::map<std::pair<int, int>, uint32_t> pins_;
    std::optional<int64_t> frozen_;
};

} // namespace ampsim
