// The pieces of the wave files: head-word fields of a .dat row, user CSV cells, the
// saved-output list, time texts and the choice of ring samples a save writes.
#include "monitoring/wave/wave_format.h"

#include <gtest/gtest.h>

namespace {

using namespace wave;

TEST(WaveFormat, DatFieldsFromValueAndHeadWord)
{
    struct Case {
        double value;
        double head;
        bool hold;
        const char* fields;   // Data, Timing, LOW, PASS, HIGH, HOLD, OVER, CH, OUTNo
    };
    const double lowPassHighTiming = 1 + 2 + 4 + 32768;
    const Case cases[] = {
        {12345, lowPassHighTiming + 8388608 + 3 * 65536 + 2 * 16777216.0, false, "1.2345,1,1,1,1, ,1,3,2"},
        {-5000, 1, true, "-0.5,0,1,0,0,1,0,0,0"},
        // Bit 30 set, 31 clear: HOLD 1; bit 29 alone: HOLD 0.
        {0, 0x40000000, true, "0,0,0,0,0,1,0,0,64"},
        {0, 0x20000000, true, "0,0,0,0,0,0,0,0,32"},
        // Bit 31 set: a negative word carries no single bits (HOLD 1), CH and OUTNo stay.
        {10000, static_cast<double>(0x8F05FFFFu), true, "1,0,0,0,0,1,0,5,-113"},
        {2147483646, 1, false, "E,0,1,0,0, ,0,0,0"},
        {2147483647, 1, false, "E,0,1,0,0, ,0,0,0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(datFields(c.value, c.head, 10000, c.hold, QStringLiteral(",")), QLatin1String(c.fields)) << c.fields;
}

TEST(WaveFormat, UserCellsMarkTheNoValueCodesAndCarryTheParticleFlags)
{
    const QString d = QStringLiteral(",");
    EXPECT_EQ(userCell(12345, 0, false, d), QStringLiteral("12345"));
    EXPECT_EQ(userCell(2147483646, 0, false, d), QStringLiteral("E"));
    EXPECT_EQ(userCell(2147483647, 0, false, d), QStringLiteral("-"));
    EXPECT_EQ(userCell(-7, 512 + 1024 * 0, true, d), QStringLiteral("-7,1,0"));
    EXPECT_EQ(userCell(7, 1024, true, d), QStringLiteral("7,0,1"));
}

TEST(WaveFormat, SavedListEndsAtItsFirstEntryThatIsNoNumber)
{
    EXPECT_EQ(listedOutputs(QStringLiteral("0,2,"), QStringLiteral(",")), (std::vector<int>{0, 2}));
    EXPECT_EQ(listedOutputs(QStringLiteral("3;x;4;"), QStringLiteral(";")), (std::vector<int>{3}));
    EXPECT_TRUE(listedOutputs(QString(), QStringLiteral(",")).empty());
}

TEST(WaveFormat, TimesShiftAcrossMidnightBothWays)
{
    SYSTEMTIME t;
    t.wHour = 23;
    t.wMinute = 59;
    t.wSecond = 59;
    t.wMilliseconds = 990;
    EXPECT_EQ(timeText(shiftedTime(t, 20), true), QStringLiteral("0:0:0.010"));
    EXPECT_EQ(timeText(shiftedTime(SYSTEMTIME{}, -1000), false), QStringLiteral("23:59:59"));
    EXPECT_EQ(timeText(t, false), QStringLiteral("23:59:59"));
}

TEST(WaveFormat, RowSelection)
{
    struct Case {
        const char* what;
        RingPosition position;
        RowSelection rows;
    };
    // plotStep, blockCount, writeIndex, timeBase, blockLead, scaleFlag, waveCount
    const Case cases[] = {
        {"fewer samples than a screen: from index 0", {1, 3, 120, 0, 0, 0, 120}, {0, 120, 0}},
        {"a full screen: the last blocks", {1, 20, 1500, 0, 0, 0, 1500}, {500, 1000, 500}},
        {"a full block at the write index", {1, 20, 1000, 0, 0, 0, 1000}, {0, 1000, 0}},
        {"a wrapped ring runs on from the end", {1, 20, 300, 400000, 0, 0, 20000}, {19300, 1000, 39300}},
        {"leading points: from index 0", {2, 20, 3000, 0, 7, 0, 3000}, {0, 2000 - 100 + 0, 0}},
        {"moved back onto the time grid", {2, 20, 2990, 0, 0, 1, 2990}, {900, 2090, 900}},
    };
    for (const Case& c : cases) {
        const RowSelection rows = selectRows(c.position);
        EXPECT_EQ(rows.first, c.rows.first) << c.what;
        EXPECT_EQ(rows.count, c.rows.count) << c.what;
        EXPECT_EQ(rows.firstSample, c.rows.firstSample) << c.what;
    }
}

} // namespace
