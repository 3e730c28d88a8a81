// The display range an emulated amplifier reports: consistent with its own measured
// range and monitor-focus points at its defaults, and carried through the scaling line
// once a scaling is executed.
#include <gtest/gtest.h>

#include <cstdio>

#include "tools/ampsim/device.h"

namespace ampsim {
namespace {

Device deviceOf(int type)
{
    SystemConfig c = defaultConfig();
    c.channels = {defaultChannel(type)};
    return Device(c);
}

int64_t rangeArea(Device& d, const char* area)
{
    const Reply r = d.handle("00000", std::string("0101") + area + "0001000001", 0);
    EXPECT_EQ(r.data.size(), 4u);
    const int64_t v = (int64_t{r.data[1]} << 16) | (int64_t{r.data[2]} << 8) | r.data[3];
    return r.data[0] ? -v : v;
}

int decimalCode(Device& d)
{
    const Reply r = d.handle("00000", "0101D30001000001", 0);
    return r.data.size() == 4 ? (r.data[2] << 8) | r.data[3] : -1;
}

int64_t readParam(Device& d, uint16_t code)
{
    char cmd[32];
    std::snprintf(cmd, sizeof cmd, "0201%04X00018001", code);
    const Reply r = d.handle("00000", cmd, 0);
    EXPECT_EQ(r.data.size(), 10u);
    const int64_t v = (int64_t{r.data[8]} << 8) | r.data[9];
    return r.data[6] ? -v : v;
}

void write(Device& d, uint16_t code, int64_t value)
{
    char cmd[40];
    std::snprintf(cmd, sizeof cmd, "0202%04X00018001%04X%04X", code, value < 0 ? 0x0100 : 0,
                  static_cast<unsigned>(value < 0 ? -value : value));
    ASSERT_EQ(d.handle("00000", cmd, 0).response, 0) << cmd;
}

void operation(Device& d, const char* op)
{
    ASSERT_EQ(d.handle("00000", std::string("3005") + op + "010000", 0).response, 0) << op;
}

// What the monitor-focus window and the scaling wizard take as the display range is
// the range the type's own measured-range parameters give, and the default monitor
// focus points lie at its ends.
TEST(DisplayRange, DefaultsAgreeWithTheTypesOwnRanges)
{
    struct Case {
        int type;
        uint16_t upper, lower;   // measured range parameters (0: none to compare)
    };
    const Case cases[] = {{0, 0xC01F, 0xC020}, {1, 0xC076, 0xC077}, {2, 0, 0},
                          {3, 0xC076, 0xC077}, {4, 0xC093, 0xC094}, {5, 0xC01F, 0xC020}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Device d = deviceOf(c.type);
        const int64_t high = rangeArea(d, "D1");
        const int64_t low = rangeArea(d, "D2");
        if (c.upper) {
            EXPECT_EQ(high, readParam(d, c.upper));
            EXPECT_EQ(low, readParam(d, c.lower));
        }
        EXPECT_EQ(readParam(d, 0xC017), high);
        EXPECT_EQ(readParam(d, 0xC01B), low);
    }
}

// A channel configured with a display range of its own has its monitor-focus points at
// the ends of that range; points configured themselves stay as given.
TEST(DisplayRange, MonitorFocusPointsFollowAConfiguredRange)
{
    struct Case {
        const char* text;
        int64_t high, low, point1, point2;
    };
    const Case cases[] = {
        {"[CHANNEL]\nType=4\nRangeMax=2000\nRangeMin=0\n", 2000, 0, 2000, 0},
        {"[CHANNEL]\nType=1\nRangeMax=5000\nRangeMin=-5000\nC017=3000\n", 5000, -5000, 3000, -5000},
        {"[CHANNEL]\nType=0\nRangeMin=-250\nC01B=-100\n", 50000, -250, 50000, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SystemConfig config = defaultConfig();
        std::string error;
        ASSERT_TRUE(parseConfigText(c.text, config, error)) << error;
        Device d(config);
        EXPECT_EQ(rangeArea(d, "D1"), c.high);
        EXPECT_EQ(rangeArea(d, "D2"), c.low);
        EXPECT_EQ(readParam(d, 0xC017), c.point1);
        EXPECT_EQ(readParam(d, 0xC01B), c.point2);
    }
}

// A type-1 amplifier (measured 0 .. 1 at four decimals) scaled so that 0.1 shows 100 and
// 0.9 shows 900 (whole numbers) shows 0 .. 1000 at code 4; one point shifts the range,
// an inverse one turns it over; scaling off gives the measured range back.
TEST(DisplayRange, FollowsTheExecutedScaling)
{
    struct Case {
        const char* name;
        std::vector<std::pair<uint16_t, int64_t>> writes;
        int64_t high, low;
        int code;
    };
    const std::vector<Case> cases = {
        {"two points", {{0xC025, 100}, {0xC028, 1000}, {0xC027, 4}, {0xC026, 900}, {0xC029, 9000}}, 1000, 0, 4},
        {"one point", {{0xC025, 200}, {0xC028, 5000}, {0xC027, 2}}, 250, 150, 2},
        {"one point inverse", {{0xC02E, 200}, {0xC028, 2000}, {0xC027, 2}}, 220, 120, 2},
        {"quick inverse", {{0xC025, 0}, {0xC028, 10000}, {0xC027, 0}, {0xC026, 10000}, {0xC029, 0}}, 10000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device d = deviceOf(1);
        for (const auto& [code, value] : c.writes)
            write(d, code, value);
        // Written points change nothing until the scaling is executed.
        EXPECT_EQ(rangeArea(d, "D1"), 10000);
        EXPECT_EQ(decimalCode(d), 0);
        operation(d, "41");
        EXPECT_EQ(rangeArea(d, "D1"), c.high);
        EXPECT_EQ(rangeArea(d, "D2"), c.low);
        EXPECT_EQ(decimalCode(d), c.code);
        // The monitor-focus points follow the new range.
        EXPECT_EQ(readParam(d, 0xC017), c.high);
        EXPECT_EQ(readParam(d, 0xC01B), c.low);
        write(d, 0x8010, 0);
        EXPECT_EQ(readParam(d, 0xC017), 10000);
        EXPECT_EQ(readParam(d, 0xC01B), 0);
        EXPECT_EQ(rangeArea(d, "D1"), 10000);
        EXPECT_EQ(rangeArea(d, "D2"), 0);
        EXPECT_EQ(decimalCode(d), 0);
        // Scaling on again takes the points of the last execution.
        write(d, 0x8010, 1);
        EXPECT_EQ(rangeArea(d, "D1"), c.high);
    }
}

} // namespace
} // namespace ampsim
