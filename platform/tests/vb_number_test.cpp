/*
 * Checks the numeric conversions: vbVal parsing, half-to-even rounding into 64-, 32-, 16- and
 * 8-bit integers with overflow detection, vbIsNumeric, mask formatting with vbFormat, vbStr text
 * and vbCCur currency rounding. Most tests walk a table of inputs and expected results, and
 * SCOPED_TRACE names the failing input in each report.
 */
#include "platform/vb_number.h"

#include "platform/vb_error.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using namespace plat;

// vbVal skips spaces, tabs and newlines anywhere, then reads a sign, digits, one point and an
// exponent marked e, E, d or D, and stops at the first other character. For "1.2.3" the second '.'
// ends the number, giving 1.2. For "--1" the second '-' comes before any digit, so the result is
// 0.
TEST(VbVal, ParsesTheLeadingNumber)
{
    struct Case {
        const char* text;
        double expected;
    };
    // The "&H"/"&O" cases take the narrowest integer that holds the bit pattern. 0xFFFF fits 16
    // bits and reads back as int16_t -1. 0x10000 needs 32 bits and stays 65536.
    const Case cases[] = {
        {"12", 12},
        {"  12abc", 12},
        {"1 2 3", 123},           // blanks are skipped everywhere
        {"\t-4.5", -4.5},
        {" - 4", -4},
        {"+7", 7},
        {"--1", 0},
        {".5", 0.5},
        {"1.", 1},
        {"1.2.3", 1.2},
        {"1,5", 1},               // the decimal character is always "."
        {"1.5e2", 150},
        {"1.5E-1x", 0.15},
        {"1D3", 1000},
        {"1.5E", 1.5},            // an exponent mark without digits is ignored
        {"1.5E+", 1.5},
        {"e5", 0},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"&H10", 16},
        {"&h7fff", 32767},
        {"&HFFFF", -1},           // 16-bit pattern
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},       // 32-bit pattern
        {"&HFG", 15},
        {"&O17", 15},
        {"&O9", 0},
        {"&X1", 0},
        {"1e400", DBL_MAX},       // out of range: the largest Double instead of an error
        {"-1e400", -DBL_MAX},
        {"1e-400", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so 0.15 and 1e-400 → 0 compare
        // without exact binary equality.
        EXPECT_DOUBLE_EQ(vbVal(QString::fromUtf8(c.text)), c.expected);
    }
}

// std::nearbyint in the default rounding mode sends each exact half to the even integer. 1e15 +
// 0.5 is exactly representable and goes down to the even 1e15.
TEST(VbRound, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double value;
        int64_t expected;
    };
    const Case cases[] = {
        {2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {-3.5, -4}, {-0.5, 0},
        {2.4999, 2}, {2.5001, 3}, {-7.6, -8}, {1e15 + 0.5, 1000000000000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto r = vbRoundHalfEven(c.value);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(*r, c.expected);
    }
    EXPECT_FALSE(vbRoundHalfEven(std::nan("")).has_value());
    // 1e19 is above 2^63 (about 9.22e18), so it cannot become an int64_t and yields no value.
    EXPECT_FALSE(vbRoundHalfEven(1e19).has_value());
    EXPECT_FALSE(vbRoundHalfEven(-HUGE_VAL).has_value());
}

// The range check comes after half-even rounding. 32767.5 rounds to the even 32768, which is out
// of int16 range, while -32768.5 rounds to -32768 and fits.
TEST(VbRound, NarrowConversionsReportOverflowAfterRounding)
{
    EXPECT_EQ(vbCInt(32766.5), std::optional<int16_t>(32766));
    EXPECT_FALSE(vbCInt(32767.5).has_value());            // rounds to 32768
    EXPECT_EQ(vbCInt(-32768.5), std::optional<int16_t>(-32768));
    EXPECT_FALSE(vbCInt(-32769).has_value());
    EXPECT_EQ(vbCLng(2147483647.4), std::optional<int32_t>(2147483647));
    EXPECT_FALSE(vbCLng(2147483647.5).has_value());
    EXPECT_EQ(vbCLng(-2147483648.0), std::optional<int32_t>(INT32_MIN));
    EXPECT_EQ(vbCByte(-0.5), std::optional<uint8_t>(0));
    EXPECT_FALSE(vbCByte(-0.6).has_value());
    EXPECT_EQ(vbCByte(254.5), std::optional<uint8_t>(254));
    EXPECT_FALSE(vbCByte(255.5).has_value());

    EXPECT_EQ(vbCLngOrThrow(-3.5), -4);
    EXPECT_EQ(vbCIntOrThrow(4.5), 4);
    // try/catch, not EXPECT_THROW, so the error number can be checked as well as the type.
    try {
        vbCIntOrThrow(40000);
        FAIL() << "no overflow raised";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), kErrOverflow);
    }
    EXPECT_THROW(vbCLngOrThrow(3e9), VbError);
}

// The text may hold one leading sign, then only ASCII '0'–'9' and at most one decimalChar, with at
// least one digit. Blanks, exponents, grouping and full-width digits fail.
TEST(VbIsNumeric, AcceptsOnlySignDigitsAndOneDecimalCharacter)
{
    struct Case {
        const char* text;
        char decimal;
        bool expected;
    };
    const Case cases[] = {
        {"123", '.', true},   {"-1.5", '.', true},  {"+1", '.', true},   {"1.", '.', true},
        {".5", '.', true},    {"007", '.', true},   {"1,5", ',', true},
        {"", '.', false},     {"-", '.', false},    {".", '.', false},   {"+.", '.', false},
        {"1e5", '.', false},  {"1,000", '.', false}, {" 1", '.', false}, {"1 ", '.', false},
        {"1.2.3", '.', false}, {"1.5", ',', false},  {"--1", '.', false}, {"1-", '.', false},
        {"&H10", '.', false}, {"１２", '.', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " with " + c.decimal);
        EXPECT_EQ(vbIsNumeric(QString::fromUtf8(c.text), QLatin1Char(c.decimal)), c.expected);
    }
}

// A '0' before the point sets the minimum integer digits, a '0' after it a required decimal, and a
// '#' after it an optional one. Rounding uses the 15-digit decimal text: 1.005 becomes
// "100500000000000" with pointPos 1. The digit at keep=3 is a '5' followed only by zeros, so it
// rounds up to "101", giving "1.01". Optional trailing zeros are then dropped.
TEST(VbFormat, MasksRoundHalfAwayFromZeroOnTheDecimalValue)
{
    struct Case {
        double value;
        const char* mask;
        const char* expected;
    };
    // 9.99995 with four decimals carries through every '9' to "100000" with pointPos 2, giving
    // "10.0000". -0.4 rounds to all zeros, so no sign is written.
    const Case cases[] = {
        {1.5, "#0.000", "1.500"},
        {1.005, "#0.00", "1.01"},            // decimal 1.005, not the binary 1.00499999…
        {2.675, "#0.00", "2.68"},
        {-2.675, "#0.00", "-2.68"},
        {0.5, "#0", "1"},
        {-0.5, "#0", "-1"},
        {2.5, "#0", "3"},
        {-0.4, "#0", "0"},                   // rounds to zero: no "-"
        {-0.00004, "#0.0000", "0.0000"},
        {-0.00005, "#0.0000", "-0.0001"},
        {9.99995, "#0.0000", "10.0000"},
        {0, "#0.00", "0.00"},
        {-0.0, "#0.0", "0.0"},
        {0.1 + 0.2, "#0.0000", "0.3000"},
        {123456.7, "#0.0", "123456.7"},
        {1e15, "#0", "1000000000000000"},
        {12.5, "00000", "00013"},
        {1.5, "0.0000", "1.5000"},
        {12.345, "00.000", "12.345"},
        {1.2, "000.00", "001.20"},
        {-1.2, "0000.0", "-0001.2"},
        {1234567.891, "0000.0", "1234567.9"},
        {1, "#0.####", "1"},                 // optional decimals all zero: no decimal point
        {1.00001, "#0.####", "1"},
        {-0.00001, "#0.####", "0"},
        {1.2, "#0.####", "1.2"},
        {1.23456, "#0.####", "1.2346"},
        {0.999, "#0.##", "1"},
        {1.05, "#0.#", "1.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " of " + std::to_string(c.value));
        EXPECT_EQ(vbFormat(c.value, QString::fromLatin1(c.mask)), QString::fromLatin1(c.expected));
    }
}

TEST(VbStr, FifteenSignificantDigitsAndExponentFormAtTheEnds)
{
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1.5, "1.5"},
        {-2, "-2"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {-2.0 / 3.0, "-0.666666666666667"},
        {100000000000000.0, "100000000000000"},
        {1e15, "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1.5e20, "1.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.25e-7, "-1.25E-07"},
        {1e100, "1E+100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(vbStr(c.value), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(vbStr(int64_t{-9223372036854775807LL}), QStringLiteral("-9223372036854775807"));
    EXPECT_EQ(vbStr(int64_t{0}), QStringLiteral("0"));
}

// Values that are not finite, or whose magnitude is at least 922337203685477.5807, throw Overflow.
// Otherwise the value rounds half-to-even at four decimals on its 15-digit text. For 0.00025 the
// digits "250…" get three leading zeros, and position 4 holds an exact '5' after an even '2', so
// it stays 0.0002.
TEST(VbCCur, RoundsToFourDecimalsHalfToEven)
{
    EXPECT_DOUBLE_EQ(vbCCur(1.23456), 1.2346);
    EXPECT_DOUBLE_EQ(vbCCur(0.99999), 1.0);
    EXPECT_DOUBLE_EQ(vbCCur(-1.23454), -1.2345);
    EXPECT_DOUBLE_EQ(vbCCur(0.000125), 0.0001);     // 1.25 → 1
    EXPECT_DOUBLE_EQ(vbCCur(0.00015), 0.0002);      // decimal 1.5 → 2, not binary 1.4999…
    EXPECT_DOUBLE_EQ(vbCCur(0.00025), 0.0002);      // 2.5 → 2 (half to even)
    EXPECT_DOUBLE_EQ(vbCCur(0.00005), 0.0);
    EXPECT_DOUBLE_EQ(vbCCur(-0.00015), -0.0002);
    EXPECT_DOUBLE_EQ(vbCCur(123.45675), 123.4568);
    EXPECT_DOUBLE_EQ(vbCCur(0.999999), 1.0);
    EXPECT_THROW(vbCCur(1e20), VbError);
}
