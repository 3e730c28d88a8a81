// The live values against what the emulated amplifier itself reports: every value lies
// inside the display range of "D1"/"D2", is written with the decimals of "D3", and swings
// across the thresholds C000/C004, for every type, in a system of several channels and
// after a scaling.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/ampsim/device.h"

namespace ampsim {
namespace {

// The measured (kind 1) entry of an output in "F0": its value as the readers decode it
// and the decimals and judgement code of its head word.
struct Entry {
    int64_t value = 0;
    int decimals = 0;
    int judgement = 0;
};

Entry measuredEntry(Device& d, int output, int64_t at)
{
    const Reply r = d.handle("00000", "0101F00000000001", at);
    const auto& b = r.data;
    for (size_t i = 0; i + 8 <= b.size(); i += 8) {
        const uint32_t head = (uint32_t{b[i]} << 24) | (uint32_t{b[i + 1]} << 16) | (uint32_t{b[i + 2]} << 8) | b[i + 3];
        if (static_cast<int>((head >> 16) & 0xFF) != output || (head & 0x0F) != 1)
            continue;
        const uint32_t raw = b[i + 4] | (uint32_t{b[i + 5]} << 8) | (uint32_t{b[i + 6]} << 16) | (uint32_t{b[i + 7]} << 24);
        return {raw <= 2147483647u ? int64_t{raw} : int64_t{raw} - 4294967294LL, static_cast<int>((head >> 4) & 0x0F),
                static_cast<int>((head >> 9) & 0x03)};
    }
    ADD_FAILURE() << "no entry of output " << output;
    return {};
}

// "D1"/"D2": sign byte and 24 bits; "D3": element count, then the code.
int64_t rangeArea(Device& d, const char* area, int ch)
{
    char cmd[24];
    std::snprintf(cmd, sizeof cmd, "0101%s%04X000001", area, ch);
    const Reply r = d.handle("00000", cmd, 0);
    EXPECT_EQ(r.data.size(), 4u) << cmd;
    if (r.data.size() != 4)
        return 0;
    const int64_t v = (int64_t{r.data[1]} << 16) | (int64_t{r.data[2]} << 8) | r.data[3];
    if (std::string(area) == "D3")
        return (r.data[2] << 8) | r.data[3];
    return r.data[0] ? -v : v;
}

// A threshold as the settings screen reads it: sign byte, 00h, 16 or 32 bits.
int64_t readParam(Device& d, uint16_t code, int ch)
{
    char cmd[24];
    std::snprintf(cmd, sizeof cmd, "0201%04X%04X8001", code, ch);
    const Reply r = d.handle("00000", cmd, 0);
    int64_t v = 0;
    for (size_t i = 8; i < r.data.size(); ++i)
        v = (v << 8) | r.data[i];
    return r.data.size() > 6 && r.data[6] ? -v : v;
}

void writeParam(Device& d, uint16_t code, int64_t value)
{
    char cmd[40];
    std::snprintf(cmd, sizeof cmd, "0202%04X00018001%04X%04X", code, value < 0 ? 0x0100 : 0,
                  static_cast<unsigned>(value < 0 ? -value : value));
    ASSERT_EQ(d.handle("00000", cmd, 0).response, 0) << cmd;
}

// What a channel showed over two of its periods, against its own reports.
struct Seen {
    int64_t low = INT64_MAX, high = INT64_MIN;
    int64_t above = 0, below = 0, between = 0;   // samples above HIGH, below LOW, between
};

Seen watch(Device& d, int ch)
{
    Seen s;
    const int64_t high = readParam(d, 0xC000, ch);
    const int64_t low = readParam(d, 0xC004, ch);
    const int decimals = d.channel(ch).ampType == 6 ? 0 : 4 - static_cast<int>(rangeArea(d, "D3", ch));
    for (int64_t t = 0; t < 60000; t += 250) {
        const Entry e = measuredEntry(d, ch, t);
        EXPECT_EQ(e.decimals, decimals) << "at " << t;
        s.low = std::min(s.low, e.value);
        s.high = std::max(s.high, e.value);
        // Judgement codes: measuring types 3 above HIGH, 1 below LOW; air-particle counts
        // 3 at or above HIGH, 0 below LOW.
        const bool particle = d.channel(ch).ampType == 6;
        const bool isAbove = particle ? e.value >= high : e.value > high;
        const bool isBelow = e.value < low;
        s.above += isAbove;
        s.below += isBelow;
        s.between += !isAbove && !isBelow;
        EXPECT_EQ(e.judgement, isAbove ? 3 : isBelow ? (particle ? 0 : 1) : 2) << "at " << t << ": " << e.value;
    }
    return s;
}

void expectInsideAndAcross(Device& d, int ch)
{
    const int64_t top = rangeArea(d, "D1", ch);
    const int64_t bottom = rangeArea(d, "D2", ch);
    const Seen s = watch(d, ch);
    EXPECT_GE(s.low, bottom);
    EXPECT_LE(s.high, top);
    EXPECT_GT(s.above, 0) << "never above HIGH " << readParam(d, 0xC000, ch);
    EXPECT_GT(s.below, 0) << "never below LOW " << readParam(d, 0xC004, ch);
    EXPECT_GT(s.between, 0);
}

// A system of every type as a configuration file names them, without thresholds.
TEST(LiveRange, EveryTypeOfAConfiguredSystemSwingsAcrossItsThresholdsInsideItsRange)
{
    SystemConfig config = defaultConfig();
    std::string text;
    for (int type = 0; type <= 6; ++type)
        text += "[CHANNEL]\nType=" + std::to_string(type) + "\n";
    // A range of one's own, below zero.
    text += "[CHANNEL]\nType=4\nRangeMax=-1000\nRangeMin=-9000\n";
    std::string error;
    ASSERT_TRUE(parseConfigText(text, config, error)) << error;
    Device d(config);
    ASSERT_EQ(d.channelCount(), 8);
    for (int ch = 1; ch <= d.channelCount(); ++ch) {
        SCOPED_TRACE("channel " + std::to_string(ch) + ", type " + std::to_string(d.channel(ch).ampType));
        expectInsideAndAcross(d, ch);
    }
}

// Thresholds given stay as given: inside the range the value crosses them, a narrow band
// and a wide one; at the types' own defaults (at or beyond the ends of the range) it
// stays inside the range all the same.
TEST(LiveRange, GivenThresholdsStayAndTheValueStaysInsideTheRange)
{
    SystemConfig config = defaultConfig();
    std::string error;
    ASSERT_TRUE(parseConfigText("[CHANNEL]\nType=1\nC000=2600\nC004=2500\n"
                                "[CHANNEL]\nType=4\nC000=4000\nC004=-4000\n",
                                config, error))
        << error;
    config.channels.push_back(defaultChannel(1));
    config.channels.push_back(defaultChannel(4));
    config.channels.push_back(defaultChannel(6));
    Device d(config);
    expectInsideAndAcross(d, 1);
    expectInsideAndAcross(d, 2);
    EXPECT_EQ(readParam(d, 0xC000, 2), 4000);
    for (int ch = 3; ch <= 5; ++ch) {
        SCOPED_TRACE(ch);
        const Seen s = watch(d, ch);
        EXPECT_GE(s.low, rangeArea(d, "D2", ch));
        EXPECT_LE(s.high, rangeArea(d, "D1", ch));
        EXPECT_GT(s.high - s.low, (rangeArea(d, "D1", ch) - rangeArea(d, "D2", ch)) / 50) << "a value that moves";
    }
}

// The one amplifier of the run command scaled by two points, 0.1 shows 100.0 and 0.9
// shows 900.0: it reports 0 .. 1000.0 at one decimal, thresholds 600.0 and 400.0, and
// its values go through the same line (0.35 .. 0.65 become 350.0 .. 650.0). An inverse
// one-point scaling turns the values over with the range.
TEST(LiveRange, AnExecutedScalingMovesTheValuesThroughItsLine)
{
    struct Case {
        const char* name;
        std::vector<std::pair<uint16_t, int64_t>> writes;
        double slope, offset;   // shown = slope * measured + offset, in shown units
        int64_t top, bottom;
        int code;
    };
    const Case cases[] = {
        {"two points", {{0xC025, 1000}, {0xC028, 1000}, {0xC027, 3}, {0xC026, 9000}, {0xC029, 9000}}, 1000, 0, 10000, 0,
         3},
        {"one point inverse", {{0xC02E, 9000}, {0xC028, 1000}, {0xC027, 0}}, -1, 1, 10000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device d(commandDefaultConfig(""));
        std::vector<int64_t> before;
        for (int64_t t = 0; t < 30000; t += 700)
            before.push_back(measuredEntry(d, 1, t).value);
        for (const auto& [code, value] : c.writes)
            writeParam(d, code, value);
        ASSERT_EQ(d.handle("00000", "300541010000", 0).response, 0);
        EXPECT_EQ(rangeArea(d, "D1", 1), c.top);
        EXPECT_EQ(rangeArea(d, "D2", 1), c.bottom);
        EXPECT_EQ(rangeArea(d, "D3", 1), c.code);
        expectInsideAndAcross(d, 1);
        const double shownFactor = c.code == 3 ? 10 : 10000;
        size_t i = 0;
        for (int64_t t = 0; t < 30000; t += 700, ++i) {
            const double measured = static_cast<double>(before[i]) / 10000;
            const double shown = static_cast<double>(measuredEntry(d, 1, t).value) / shownFactor;
            EXPECT_NEAR(shown, c.slope * measured + c.offset, 1 / shownFactor) << "at " << t;
        }
    }
}

} // namespace
} // namespace ampsim
