// The reads of a program start-up per amplifier type, decoded the way the programs'
// decoders read them, give the type's default settings in shown units.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/ampsim/device.h"

namespace ampsim {
namespace {

// Element k of the programs' reply array is data[k - 4].
int64_t signedValue(const Reply& r)     // format 0: sign at element 10, magnitude from 12
{
    int64_t v = 0;
    for (size_t i = 8; i < r.data.size(); ++i)
        v = v * 256 + r.data[i];
    return r.data.at(6) == 1 ? -v : v;
}

// The single byte at data[6], read unsigned with no sign handling; selections come back in this
// form.
int64_t byteValue(const Reply& r)       // format 1: element 10
{
    return r.data.at(6);
}

// Big-endian from data[2] to the end of the reply, so the value's width follows the reply length;
// no sign is read.
int64_t areaCode(const Reply& r)        // "D3", "C7", "D4": elements 6 to the end
{
    int64_t v = 0;
    for (size_t i = 2; i < r.data.size(); ++i)
        v = v * 256 + r.data[i];
    return v;
}

// data[0] == 1 marks a negative value, and the bytes after it are a big-endian magnitude.
int64_t rangeValue(const Reply& r)      // "D1"/"D2": sign at element 4, value from 5
{
    int64_t v = 0;
    for (size_t i = 1; i < r.data.size(); ++i)
        v = v * 256 + r.data[i];
    return r.data.at(0) == 1 ? -v : v;
}

// Maps a decimal-point code to the divisor that turns a raw reading into shown units: 0 gives
// 10000, 1 gives 1000, 2 gives 100 and 3 gives 10. Any other code, negative or above 3, gives 1.
// For example a raw 59999 with code 0 reads as 5.9999.
double factorOf(int64_t code)
{
    return code >= 0 && code <= 3 ? std::pow(10.0, 4 - static_cast<double>(code)) : 1.0;
}

// Four uppercase hex digits with zero padding, as the command strings need: 0xC000 gives "C000"
// and channel 1 gives "0001".
std::string hex4(int v)
{
    char b[8];
    std::snprintf(b, sizeof b, "%04X", v);
    return b;
}

// Expected shown values for one amplifier type: the HIGH and LOW thresholds and the upper and
// lower range ends.
struct TypeDefaults {
    int type;
    double high, low, rangeMax, rangeMin;
    std::vector<uint16_t> groupCodes;   // codes the type block and groups read
};

TEST(StartUpPerType, DetectionAndReadAllGiveTheTypeDefaults)
{
    // Codes read for every type; each type's groupCodes are appended, and every code must answer
    // with the reply length its form implies.
    const std::vector<uint16_t> common = {0xC042, 0x8000, 0xC043, 0x8001, 0xC00C, 0x800C, 0x8007, 0x8008, 0x8009, 0x8003,
                                          0x800B, 0x800F, 0xC025, 0xC026, 0xC027, 0xC028, 0xC029, 0x8010};
    const TypeDefaults cases[] = {
        {0, 50, 30, 50, 30, {0x8004, 0xC091, 0xC092, 0xC015, 0x8005, 0xC040, 0xC008, 0xC00A, 0x800A, 0xC017, 0xC01B,
                             0xC019, 0xC01D, 0xC018, 0xC01C, 0xC01A, 0xC01E, 0x800E, 0xC01F, 0xC020}},
        {1, 5.9999, -1.9999, 1, 0, {0xC070, 0x8005, 0xC046, 0x8015, 0xC009, 0x800A, 0xC047, 0x8012, 0xC010, 0x8011,
                                    0xC044, 0xC045, 0xC02A, 0xC02B, 0xC02C, 0xC02D, 0xC022, 0xC076, 0xC077}},
        {2, 5.999, -1.999, 50, 30, {0x8004, 0xC070, 0xC091, 0xC092, 0xC009, 0xC022, 0x800E, 0xC015, 0xC046, 0x8005}},
        {3, 5.9999, -1.9999, 1, 0, {0xC070, 0x8016, 0xC0A0, 0xC009, 0xC047, 0x8012, 0xC010, 0xC076, 0xC077}},
        {4, 599.99, -199.99, 50, -50, {0x8017, 0xC093, 0xC094, 0x801C, 0xC00D, 0xC00E, 0x8018, 0xC04A, 0x8019, 0xC04B,
                                    0x801A, 0x801F, 0xC013, 0xC04F, 0x8005, 0xC040}},
        {5, 300, 50, 300, 50, {0xC01F, 0xC020, 0xC009, 0xC047, 0x801F, 0x8012, 0xC010}},
        {6, 59999, 59999, 59999, 0, {0x8017, 0xC04A, 0x801E, 0xC009, 0x8018, 0x801F, 0x8019, 0x801A, 0x801B, 0x801C,
                                     0x801D, 0xC04B}},
    };
    for (const TypeDefaults& c : cases) {
        // On channel 1 both channels carry the tested type; on channel 2 the first channel is type
        // 0, so the replies must come from the addressed channel and not the first.
        for (int channel : {1, 2}) {
            SystemConfig config = defaultConfig();
            config.channels = {defaultChannel(channel == 1 ? c.type : 0), defaultChannel(c.type)};
            Device d(config);
            // Every read must be answered with response 0 and end code "00"; the reply is returned
            // for decoding.
            auto ask = [&](const std::string& cmd) {
                const Reply r = d.handle("00000", cmd, 1000);
                EXPECT_EQ(r.response, 0) << "type " << c.type << ": " << cmd;
                EXPECT_EQ(r.endCode, "00") << cmd;
                return r;
            };
            const std::string ch = hex4(channel);
            SCOPED_TRACE("type " + std::to_string(c.type) + " on channel " + std::to_string(channel));

            // Reads in start-up order: status, type code (D5), firmware (D4), operation 85 and
            // attributes (0501), then the scaled settings.
            const Reply status = ask("0601");
            EXPECT_EQ(std::string(status.data.begin(), status.data.end()), "0002");
            EXPECT_EQ(d.channel(channel).typeCode, areaCode(ask("0101D5" + ch + "000001")));
            const int64_t firmware = areaCode(ask("0101D4" + ch + "000001"));
            EXPECT_GT(firmware, 0);
            ask("300585000000");
            ask("0501");

            const int64_t point = areaCode(ask("0101D3" + ch + "000001"));
            const int64_t direct = areaCode(ask("0101C7" + ch + "000001"));
            // Type 6 takes its scale from the C7 code, the other types from the D3 point code.
            const double factor = c.type == 6 ? factorOf(direct) : factorOf(point);
            const double high = static_cast<double>(signedValue(ask("0201C000" + ch + "8001"))) / factor;
            const double low = static_cast<double>(signedValue(ask("0201C004" + ch + "8001"))) / factor;
            EXPECT_NEAR(high, c.high, 1e-9);
            EXPECT_NEAR(low, c.low, 1e-9);
            // Type 6 range ends are compared raw; the other types divide them by the same factor
            // as their thresholds.
            const double rangeFactor = c.type == 6 ? 1.0 : factor;
            EXPECT_NEAR(static_cast<double>(rangeValue(ask("0101D1" + ch + "000001"))) / rangeFactor, c.rangeMax, 1e-9);
            EXPECT_NEAR(static_cast<double>(rangeValue(ask("0101D2" + ch + "000001"))) / rangeFactor, c.rangeMin, 1e-9);

            std::vector<uint16_t> codes = common;
            codes.insert(codes.end(), c.groupCodes.begin(), c.groupCodes.end());
            for (uint16_t code : codes) {
                const Reply r = ask("0201" + hex4(code) + ch + "8001");
                // byte form: value and 00h; sign and magnitude: four bytes
                EXPECT_EQ(r.data.size(), (code >> 12) == 0x8 ? 8u : 10u) << hex4(code);
            }
            // Operation 97 ends the sequence and, like every read above, must be answered with
            // response 0.
            ask("300597000000");
        }
    }
}

TEST(StartUpPerType, SelectionsReadAsTheirDefaults)
{
    struct Case {
        int type;
        uint16_t code;
        int64_t value;
    };
    // Each case reads one selection code in byte form on channel 1 of a one-channel system and
    // compares it with the type's default.
    const Case cases[] = {
        {0, 0x8004, 0}, {0, 0x800B, 1}, {1, 0x800C, 0}, {2, 0x800C, 1}, {3, 0x8016, 1},
        {4, 0x8017, 0}, {5, 0x800B, 0}, {6, 0x8017, 1}, {6, 0x8019, 1}, {6, 0x801D, 4},
    };
    for (const Case& c : cases) {
        SystemConfig config = defaultConfig();
        config.channels = {defaultChannel(c.type)};
        Device d(config);
        EXPECT_EQ(byteValue(d.handle("00000", "0201" + hex4(c.code) + "00018001", 0)), c.value)
            << "type " << c.type << " code " << hex4(c.code);
    }
    // For type 3 the span and the range's lower end are sign-and-magnitude values, so signedValue
    // decodes them.
    SystemConfig config = defaultConfig();
    config.channels = {defaultChannel(3)};
    Device d(config);
    EXPECT_EQ(signedValue(d.handle("00000", "0201C0A000018001", 0)), 32768);   // span 0
    EXPECT_EQ(signedValue(d.handle("00000", "0201C01B00018001", 0)), 0);   // the range's lower end
}

} // namespace
} // namespace ampsim
