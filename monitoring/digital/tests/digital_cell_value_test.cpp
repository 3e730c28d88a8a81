// What a cell shows of a measurement record: the entry by value choice, the signed
// value, the judgement colours of both maps, the log bar and the position marker.
#include "monitoring/digital/digital_cell_value.h"

#include <gtest/gtest.h>

using namespace digital;

namespace {

// Packs the fields into one info word: kind in bits 0–3, decimals in bits 4–7, judgement in bits
// 8–15 and output from bit 16. For example, head(1, 2, 0x04, 1) is 0x10000 | 0x400 | 0x20 | 1 =
// 0x10421 = 66593. It is returned as a double because the record stores its info fields as
// doubles.
double head(int kind, int decimals, int judgement, int output)
{
    return static_cast<double>((static_cast<uint32_t>(output) << 16) | (static_cast<uint32_t>(judgement) << 8) |
                               (static_cast<uint32_t>(decimals) << 4) | static_cast<uint32_t>(kind));
}

typMeasureData record()
{
    typMeasureData r;
    // Each of the four entries has a different kind, decimal count and judgement, so the asserts
    // can tell which entry a value choice read.
    r.dblInfo0 = head(0, 1, 0x06, 1);
    r.dblValue0 = 123;
    r.dblInfo1 = head(1, 2, 0x04, 1);
    r.dblValue1 = 4294967294.0 - 1500;   // -1500 → -15.00
    r.dblInfo2 = head(2, 0, 0x02, 1);
    // The test below expects this raw value in the kind-2 entry to read as an error code, and
    // 2147483647 in the kind-3 entry to read as no data.
    r.dblValue2 = 2147483646;
    r.dblInfo3 = head(3, 3, 0x00, 1);
    r.dblValue3 = 2147483647;
    return r;
}

} // namespace

TEST(ReadCell, PicksTheEntryOfTheValueChoice)
{
    const typMeasureData r = record();
    // The value choice runs one behind the kind. Choice 0 reads the kind-1 entry (two decimals,
    // judgement 0x04), 1 reads kind 2, 2 reads kind 3, and -1 reads kind 0.
    const CellReading kind1 = readCell(r, 0);
    EXPECT_EQ(kind1.decimals, 2);
    EXPECT_EQ(kind1.judgementBits, 0x04);
    EXPECT_DOUBLE_EQ(kind1.value, -15.0);
    EXPECT_FALSE(kind1.isCode());

    EXPECT_TRUE(readCell(r, 1).isError());
    EXPECT_TRUE(readCell(r, 2).isNoData());

    const CellReading kind0 = readCell(r, -1);
    // Kind 0 has one decimal, so raw 123 reads as 12.3.
    EXPECT_DOUBLE_EQ(kind0.value, 12.3);
    EXPECT_EQ(kind0.judgementBits, 0x06);

    // Any other choice reads as 0 with no judgement.
    const CellReading other = readCell(r, 7);
    EXPECT_EQ(other.raw, 0);
    EXPECT_EQ(other.judgementBits, 0);
    EXPECT_EQ(other.value, 0);
}

TEST(JudgementColour, BothMaps)
{
    struct Case {
        int bits;
        int32_t measuring;
        int32_t particle;
    };
    // The first colour is the measuring map (false) and the second the particle map (true). The
    // cases agree with only bits 1 and 2 choosing the colour: 0xF9 has both clear and gets the
    // same colours as 0x00.
    const Case cases[] = {
        {0x06, kOrange, kOrange},
        {0x04, kGreen, kLightYellow},
        {0x02, kLightYellow, kOrange},
        {0x00, kRed, kGreen},
        {0x01, kRed, kGreen},          // the sign bit does not count
        {0xF9, kRed, kGreen},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(judgementColour(c.bits, false), c.measuring) << c.bits;
        EXPECT_EQ(judgementColour(c.bits, true), c.particle) << c.bits;
    }
}

TEST(NumberCell, CodesAndTexts)
{
    const typMeasureData r = record();
    // An error reading shows "E", and the particle map colours it red.
    EXPECT_EQ(numberCell(readCell(r, 1), false, QStringLiteral("."), 1).text, QStringLiteral("E"));
    EXPECT_EQ(numberCell(readCell(r, 1), true, QStringLiteral("."), 1).colour, kRed);
    // A no-data reading shows five dashes.
    EXPECT_EQ(numberCell(readCell(r, 2), false, QStringLiteral("."), 1).text, QStringLiteral("-----"));

    // With 1 as the last argument, the two-decimal reading -15.00 shows as "-15.0". Judgement 0x04
    // gives green in the measuring map.
    const NumberCell measuring = numberCell(readCell(r, 0), false, QStringLiteral("."), 1);
    EXPECT_EQ(measuring.text, QStringLiteral("-15.0"));
    EXPECT_EQ(measuring.colour, kGreen);

    // Only raw and value are set. The particle map gives it green, the same colour as bits 0x00 in
    // the table above.
    CellReading count;
    count.raw = 1234567;
    count.value = 1234567;
    const NumberCell particle = numberCell(count, true, QStringLiteral("."), 1);
    EXPECT_EQ(particle.text, QStringLiteral("1234567"));   // plain number, no five-place limit
    EXPECT_EQ(particle.colour, kGreen);
}

TEST(LogBar, FourDecadesFillTheBar)
{
    struct Case {
        double value;
        bool visible;
        double width;
    };
    const double W = 400;
    // The bar covers four decades from 10, so width = W * (log10(value) - 1) / 4. For 1000 that is
    // 400 * 2 / 4 = 200, and for 100 it is 100. Values at or above 100000 stay at the full 400.
    const Case cases[] = {
        {1000, true, 200},
        {100000, true, 400},
        {1e7, true, 400},
        {100, true, 100},
    };
    for (const Case& c : cases) {
        const BarFill f = logBarFill(c.value, W);
        EXPECT_EQ(f.visible, c.visible) << c.value;
        EXPECT_NEAR(f.width, c.width, 1e-9) << c.value;
    }
    // Ten and below show the smallest bar (10.1 is used).
    const BarFill small = logBarFill(5, W);
    EXPECT_TRUE(small.visible);
    // log10(10.1) is just above 1, so the smallest bar is a sliver of about 0.43 of the 400 width.
    EXPECT_NEAR(small.width, W * (std::log10(10.1) - 1) / 4, 1e-9);
    EXPECT_EQ(logBarFill(10, W).width, small.width);
    EXPECT_EQ(logBarFill(-3, W).width, small.width);
}

TEST(PositionMarker, MovesLeftForPositiveValues)
{
    // Bar picture from 100 to 300: middle 200.
    EXPECT_DOUBLE_EQ(positionMarkerX(0, 100, 200), 200);
    // The marker sits at the middle minus value / 10 of the half width, clamped to ±10. For 5 that
    // is 200 - 0.5 * 100 = 150; for 25 it stops at the left end, 100.
    EXPECT_DOUBLE_EQ(positionMarkerX(5, 100, 200), 150);
    EXPECT_DOUBLE_EQ(positionMarkerX(-5, 100, 200), 250);
    EXPECT_DOUBLE_EQ(positionMarkerX(-12, 100, 200), 300);
    EXPECT_DOUBLE_EQ(positionMarkerX(-10, 100, 200), 300);
    EXPECT_DOUBLE_EQ(positionMarkerX(10, 100, 200), 100);
    EXPECT_DOUBLE_EQ(positionMarkerX(25, 100, 200), 100);
}
