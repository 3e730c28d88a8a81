/*
 * Checks a Device's live-value areas as a reading program would decode them, using a type-0
 * channel and an air-particle (type 6) channel. decodeF0 splits an "F0" reply into 8-byte entries
 * keyed by output (head bits 16 to 23) and kind (low four bits), undoing the reader's offset on
 * large raw values. The tests step the third handle argument to make values move, fix them with
 * freezeAt and pin on d.live(), and check that the C0, E1, E2, DF and slot-parameter areas agree
 * with F0.
 */
#include <gtest/gtest.h>

#include <set>

#include "tools/ampsim/device.h"

namespace ampsim {
namespace {

// Reads a reply the way the programs' decoders do.
struct Decoded {
    uint32_t head = 0;
    int64_t value = 0;
};

// "F0" entries: head most significant byte first, value least significant first; a raw
// value above 2147483647 reads as raw - 4294967294.
std::map<std::pair<int, int>, Decoded> decodeF0(const Reply& r)
{
    std::map<std::pair<int, int>, Decoded> out;
    const auto& d = r.data;
    for (size_t i = 0; i + 8 <= d.size(); i += 8) {
        const uint32_t head = (uint32_t{d[i]} << 24) | (uint32_t{d[i + 1]} << 16) | (uint32_t{d[i + 2]} << 8) | d[i + 3];
        const uint32_t raw = d[i + 4] | (uint32_t{d[i + 5]} << 8) | (uint32_t{d[i + 6]} << 16) | (uint32_t{d[i + 7]} << 24);
        // Worked number: raw 4294967293 reads as 4294967293 - 4294967294 = -1; raw values up to
        // 2147483647 pass unchanged.
        const int64_t v = raw <= 2147483647u ? int64_t{raw} : int64_t{raw} - 4294967294LL;
        // A repeated output and kind would overwrite the earlier entry, so the size assertion in
        // the first test checks the entry count separately: 2 outputs by 4 kinds by 8 bytes.
        out[{static_cast<int>((head >> 16) & 0xFF), static_cast<int>(head & 0x0F)}] = {head, v};
    }
    return out;
}

SystemConfig measuringAndParticle()
{
    SystemConfig c = defaultConfig();
    c.channels = {defaultChannel(0), defaultChannel(6)};
    return c;
}

TEST(LiveValues, F0CarriesFourKindsPerOutputWithHeadFields)
{
    Device d(measuringAndParticle());
    const Reply r = d.handle("00000", "0101F00000000001", 5000);
    ASSERT_EQ(r.response, 0);
    ASSERT_EQ(r.data.size(), 2u * 4 * 8);
    const auto f0 = decodeF0(r);
    for (int output : {1, 2}) {
        for (int kind = 0; kind < 4; ++kind) {
            ASSERT_TRUE(f0.count({output, kind})) << output << "/" << kind;
            const uint32_t head = f0.at({output, kind}).head;
            // Decimals live in head bits 4 to 7.
            EXPECT_EQ((head >> 4) & 0x0F, output == 1 ? 3u : 0u);   // decimals: code 1, particle counts 0
        }
    }
    // The measured value and its judgement: code 3 above HIGH, 2 GO, 1 below LOW.
    const int64_t v = f0.at({1, 1}).value;
    const uint32_t code = (f0.at({1, 1}).head >> 9) & 0x03;
    // 50000 and 30000 serve as the type-0 channel's HIGH and LOW here; the judgement code is head
    // bits 9 and 10.
    EXPECT_EQ(code, v > 50000 ? 3u : v < 30000 ? 1u : 2u) << v;
    // Particle sizes: the larger sizes are fewer.
    EXPECT_GE(f0.at({2, 1}).value, f0.at({2, 2}).value);
    EXPECT_GE(f0.at({2, 2}).value, f0.at({2, 3}).value);
}

TEST(LiveValues, MoveOverTimeAndCanBeFrozenOrPinned)
{
    Device d(measuringAndParticle());
    std::set<int64_t> seen;
    for (int64_t t = 0; t < 20000; t += 1000)
        seen.insert(decodeF0(d.handle("00000", "0101F00000000001", t)).at({1, 1}).value);
    // More than ten distinct values among twenty readings 1000 apart show that the value follows
    // the argument.
    EXPECT_GT(seen.size(), 10u);

    // Once frozen, arguments 0 and 99999 must read the same value.
    d.live().freezeAt(1234);
    EXPECT_EQ(decodeF0(d.handle("00000", "0101F00000000001", 0)).at({1, 1}).value,
              decodeF0(d.handle("00000", "0101F00000000001", 99999)).at({1, 1}).value);

    struct Case {
        uint32_t raw;
        int64_t decoded;
    };
    // Both marker words lie at or below 2147483647, so they decode unchanged; 4294967293 exercises
    // the negative offset.
    for (const Case& c : {Case{kValueError, 2147483646}, Case{kValueNoData, 2147483647},
                          Case{4294967293u, -1}}) {
        d.live().pin(2, 1, c.raw);
        EXPECT_EQ(decodeF0(d.handle("00000", "0101F00000000001", 0)).at({2, 1}).value, c.decoded);
    }
}

TEST(LiveValues, NegativeValuesDecodeBackThroughTheReadersOffset)
{
    // rawOf must map a negative v to v + 4294967294 so the reader's subtraction gives v back,
    // while positive values map to themselves.
    for (int64_t v : {int64_t{-1}, int64_t{-19999}, int64_t{-2147483000}})
        EXPECT_EQ(int64_t{LiveValues::rawOf(v)} - 4294967294LL, v);
    EXPECT_EQ(LiveValues::rawOf(5), 5u);
}

TEST(LiveValues, OtherLiveAreasShowTheSameValue)
{
    SystemConfig c = measuringAndParticle();
    c.channels[0].rangeMax = 1000;           // a range across zero and a negative band in it,
    c.channels[0].rangeMin = -1000;          // so that the value is negative
    c.channels[0].params[0xC000] = -100;
    c.channels[0].params[0xC004] = -300;
    Device d(c);
    d.live().freezeAt(7000);
    const int64_t v = decodeF0(d.handle("00000", "0101F00000000001", 0)).at({1, 1}).value;
    ASSERT_LT(v, 0);
    // C0, E1 and E2 carry the sign apart from the value, so only the magnitude is compared.
    const auto mag = static_cast<uint32_t>(-v);

    const Reply c0 = d.handle("00000", "0101C00001000001", 0);
    ASSERT_EQ(c0.data.size(), 4u);
    EXPECT_NE(c0.data[0], 0);   // sign byte
    EXPECT_EQ((uint32_t{c0.data[1]} << 16) | (uint32_t{c0.data[2]} << 8) | c0.data[3], mag);

    for (const char* area : {"0101E10001000001", "0101E20001000001"}) {
        const Reply e = d.handle("00000", area, 0);
        ASSERT_EQ(e.data.size(), 4u);
        // E1 and E2 hold the magnitude in 16 bits, which the -1000 to 1000 range keeps within.
        EXPECT_EQ((uint32_t{e.data[0]} << 8) | e.data[1], mag);
        EXPECT_EQ(e.data[2] & 0x01, 1);   // sign in bit 0 of the status word's high byte
    }
}

TEST(LiveValues, WindAndAcuValuesOfTheAirParticleSystem)
{
    Device d(measuringAndParticle());
    const Reply wind = d.handle("00000", "0101DF0002000001", 3000);
    ASSERT_GE(wind.data.size(), 2u);
    // The wind value is the reply's last two bytes, most significant first.
    const int w = (wind.data[wind.data.size() - 2] << 8) | wind.data.back();
    EXPECT_GT(w, 0);
    // ACU k is parameter 31 + k of slot 44, 32 bits.
    const Reply acu = d.handle("00000", "0201C0202C008001", 0);
    ASSERT_EQ(acu.data.size(), 10u);
    // A last byte of FF would match the 7FFFFFFF read back when there is no interface unit.
    EXPECT_NE(acu.data[9], 0xFF);

    SystemConfig noUnit = measuringAndParticle();
    noUnit.interfaceUnit = false;
    Device plain(noUnit);
    const Reply none = plain.handle("00000", "0201C0202C008001", 0);
    // Bytes from offset 6 onward follow the echoed address and are the value itself.
    EXPECT_EQ(toHex({none.data.begin() + 6, none.data.end()}), "7FFFFFFF");
}

} // namespace
} // namespace ampsim
