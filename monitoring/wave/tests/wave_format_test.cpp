// The pieces of the wave files: the fields of a .dat row, user CSV cells, the
// saved-output list, time texts and the choice of ring samples a save writes.
#include "monitoring/wave/wave_format.h"

#include <gtest/gtest.h>

namespace {

using namespace wave;

// A row from a ring sample: the value as shown, the judgement code and timing input of
// the record's head word as LOW/PASS/HIGH and Timing, the record's channel and the
// output's unit in the judge category (first unit 46 here, wave output 0).
TEST(WaveFormat, DatFieldsFromValueAndRecordHeadWord)
{
    struct Case {
        double value;
        double head;
        bool hold;
        const char* fields;   // Data, Timing, LOW, PASS, HIGH, HOLD, OVER, CH, OUTNo
    };
    const Case cases[] = {
        {0.4346, 0x00010441, false, "0.4346,0,0,1,0, ,0,1,46"},                // PASS, channel 1
        {-0.5, 0x00020B41, true, "-0.5,1,1,0,0,1,0,2,47"},                     // LOW, timing, sign
        {12.5, 0x00030641, true, "12.5,0,0,0,1,1,0,3,48"},                     // HIGH
        {4.346E-05, 0x00010041, true, "4.346E-05,0,0,0,0,1,0,1,46"},           // no judgement
        {2147483632, 0x00010441, true, "2147483632,0,0,1,0,1,0,1,46"},         // the largest value
        {0, 0, true, "0,0,0,0,0,1,0,1,46"},                                    // no record: the wave's output
        // Bit 30 set, 31 clear: HOLD 1; bit 29 alone: HOLD 0.
        {0, 0x40010441, true, "0,0,0,1,0,1,0,1,46"},
        {0, 0x20010441, true, "0,0,0,1,0,0,0,1,46"},
        // Bit 31 set: a negative word carries no single bits (HOLD 1); its channel stays.
        {1, static_cast<double>(0x8F05FFFFu), true, "1,0,0,0,0,1,0,5,50"},
        {2147483646, 0x00010441, false, "E,0,0,1,0, ,0,1,46"},
        {2147483647, 0x00010441, false, "E,0,0,1,0, ,0,1,46"},
    };
    for (const Case& c : cases) {
        DatRowContext context;
        context.judgeUnitBase = 46;
        context.waveOutput = 0;
        context.holdDisplayOn = c.hold;
        EXPECT_EQ(datFields(c.value, c.head, context, QStringLiteral(",")), QLatin1String(c.fields)) << c.fields;
    }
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
