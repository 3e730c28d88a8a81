// The head word's fields in both layouts, the words the rings keep as numbers (reset
// marks, signed and unsigned words, damaged numbers), and a sample word put together
// from the columns of a wave file row.
#include "link/head_word.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using lnk::HeadWord;

TEST(HeadWord, FieldsOfBothLayouts)
{
    struct Case {
        const char* name;
        uint32_t bits;
        // measurement record
        int kind, decimals, judgement, output;
        // waveform sample
        int unit, signedUnit, channel;
        bool low, pass, high, warning, attention, timing, over;
    };
    // In 0x03028005 the low byte 0x05 sets LOW and HIGH (bits 0 and 2), and in 0x000C0632 bit 1
    // carries PASS.
    const Case cases[] = {
        {"zero", 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, false, false, false, false},
        {"F0 entry: output 12, judgement 0x06, 3 decimals, kind 2", 0x000C0632u, 2, 3, 0x06, 12, 0, 0, 12, false, true,
         false, true, true, false, false},
        {"output 255 fills bits 16..23, channel takes 16..19", 0x00FF0000u, 0, 0, 0, 255, 0, 0, 15, false, false, false,
         false, false, false, true},
        {"sample: unit 3, channel 2, timing, LOW, HIGH", 0x03028005u, 5, 0, 0x80, 2, 3, 3, 2, true, false, true, false,
         false, true, false},
        {"sample: over flag alone", 0x00800000u, 0, 0, 0, 0x80, 0, 0, 0, false, false, false, false, false, false, true},
        {"reset mark: top byte 0xFF", 0xFF000000u, 0, 0, 0, 0, 255, -1, 0, false, false, false, false, false, false,
         false},
        {"unit 0x80 is -128 signed", 0x80000000u, 0, 0, 0, 0, 128, -128, 0, false, false, false, false, false, false,
         false},
        {"all ones", 0xFFFFFFFFu, 15, 15, 0xFF, 0xFF, 255, -1, 15, true, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HeadWord h{c.bits};
        EXPECT_EQ(h.kind(), c.kind);
        EXPECT_EQ(h.decimals(), c.decimals);
        EXPECT_EQ(h.judgementBits(), c.judgement);
        EXPECT_EQ(h.output(), c.output);
        EXPECT_EQ(h.unit(), c.unit);
        EXPECT_EQ(h.signedUnit(), c.signedUnit);
        EXPECT_EQ(h.channel(), c.channel);
        EXPECT_EQ(h.low(), c.low);
        EXPECT_EQ(h.pass(), c.pass);
        EXPECT_EQ(h.high(), c.high);
        EXPECT_EQ(h.warning(), c.warning);
        EXPECT_EQ(h.attention(), c.attention);
        EXPECT_EQ(h.timing(), c.timing);
        EXPECT_EQ(h.over(), c.over);
        // bit(n) must agree with the raw word at every position from 0 to 31.
        for (int n = 0; n < 32; ++n)
            EXPECT_EQ(h.bit(n), ((c.bits >> n) & 1U) != 0) << "bit " << n;
    }
    // Positions outside 0..31 read false even when every bit is set.
    EXPECT_FALSE(HeadWord{0xFFFFFFFFu}.bit(32));
    EXPECT_FALSE(HeadWord{0xFFFFFFFFu}.bit(-1));
}

// The rings keep words as doubles. fromStored cuts a fraction toward zero, keeps the low 32 bits
// of larger values, maps negatives to their two's complement and turns NaN and infinity into 0.
// The reset mark −16777216, which is −2^24, becomes 0xFF000000. asLong reads the same bits as
// signed, so 0xFFFFFFFF gives −1.
TEST(HeadWord, FromTheNumberARingKeeps)
{
    struct Case {
        const char* name;
        double stored;
        uint32_t bits;
        int32_t asLong;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"reset mark", -16777216.0, 0xFF000000u, -16777216},
        {"word received as unsigned", 4294967295.0, 0xFFFFFFFFu, -1},
        {"word kept as a signed Long", -1.0, 0xFFFFFFFFu, -1},
        {"a fraction is cut toward zero", 65535.9, 65535u, 65535},
        {"a negative fraction too", -1.5, 0xFFFFFFFFu, -1},
        {"bit 23", 8388608.0, 0x00800000u, 8388608},
        {"above 32 bits keeps the low 32", 4294967296.0 + 5, 5u, 5},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0u, 0},
        {"infinite", inf, 0u, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HeadWord h = HeadWord::fromStored(c.stored);
        EXPECT_EQ(h.bits(), c.bits);
        EXPECT_EQ(h.asLong(), c.asLong);
    }
}

// The SampleHeadFields are, in order, unit, channel, timing, LOW, PASS, HIGH and over, as the sums
// in the rows show; unit −1 gives 1 + 3 × 65536 − 16777216 = −16580607.
TEST(HeadWord, SampleWordFromTheColumnsOfAFileRow)
{
    struct Case {
        const char* name;
        lnk::SampleHeadFields fields;
        int64_t sum;   // Timing x 32768 + LOW + PASS x 2 + HIGH x 4 + OVER x 8388608 + CH x 65536 + OUTNo x 16777216
    };
    const Case cases[] = {
        {"nothing", {}, 0},
        {"every flag, channel 15, unit 127", {127, 15, true, true, true, true, true}, 32768 + 1 + 2 + 4 + 8388608 + 15 * 65536 + 127LL * 16777216},
        {"unit -1", {-1, 3, false, true, false, false, false}, 1 + 3 * 65536 - 16777216},
        {"unit -128 with timing", {-128, 0, true, false, false, false, false}, 32768 - 128LL * 16777216},
        {"PASS and HIGH", {5, 1, false, false, true, true, false}, 2 + 4 + 65536 + 5 * 16777216},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HeadWord h = HeadWord::ofSample(c.fields);
        // The sum is narrowed to 32 bits to compare with asLong; the largest row, unit 127 with
        // every flag set, still stays below 2^31.
        EXPECT_EQ(h.asLong(), static_cast<int32_t>(c.sum));
        EXPECT_EQ(h.signedUnit(), c.fields.unit);
        EXPECT_EQ(h.channel(), c.fields.channel);
        EXPECT_EQ(h.timing(), c.fields.timing);
        EXPECT_EQ(h.over(), c.fields.over);
    }
}

// What the graph's rings keep of a sample is the measurement record's word; a wave file
// row gives it back from the judgement the row shows.
TEST(HeadWord, RecordWordFromItsFieldsAndBack)
{
    // The RecordHeadFields are kind, decimals, judgement code, timing input, negative and output.
    // In the rows, judgement code 1 becomes byte 0x02 and code 2 becomes byte 0x04, with output in
    // bits 16..23.
    struct Case {
        const char* name;
        lnk::RecordHeadFields fields;
        uint32_t bits;
    };
    const Case cases[] = {
        {"nothing", {}, 0},
        {"kind 1, 4 decimals, PASS, channel 1", {1, 4, 2, false, false, 1}, 0x00010441u},
        {"HIGH with timing, negative, channel 10", {1, 0, 3, true, true, 10}, 0x000A0F01u},
        {"LOW, channel 255", {3, 15, 1, false, false, 255}, 0x00FF02F3u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HeadWord h = HeadWord::ofRecord(c.fields);
        EXPECT_EQ(h.bits(), c.bits);
        EXPECT_EQ(h.kind(), c.fields.kind);
        EXPECT_EQ(h.decimals(), c.fields.decimals);
        EXPECT_EQ(h.judgementCode(), c.fields.judgementCode);
        EXPECT_EQ(h.timingInput(), c.fields.timingInput);
        EXPECT_EQ(h.negative(), c.fields.negative);
        EXPECT_EQ(h.output(), c.fields.output);
    }
    // The emulator's PASS of a negative value: judgement bits 0x05.
    EXPECT_EQ(HeadWord{0x00020541u}.judgementCode(), 2);
    EXPECT_TRUE(HeadWord{0x00020541u}.negative());
    EXPECT_FALSE(HeadWord{0x00020541u}.timingInput());
}

// withUnit replaces only the top byte: 7 gives 0x07A28005, −1 gives 0xFF, and 0x1FF is cut to its
// low 8 bits, 0xFF.
TEST(HeadWord, AnotherUnitKeepsTheLowerBits)
{
    const HeadWord h{0x03A28005u};
    EXPECT_EQ(h.withUnit(7).bits(), 0x07A28005u);
    EXPECT_EQ(h.withUnit(-1).bits(), 0xFFA28005u);
    EXPECT_EQ(h.withUnit(0x1FF).bits(), 0xFFA28005u) << "only the low 8 bits of the unit";
}

} // namespace
