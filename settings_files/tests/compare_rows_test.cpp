// The comparison rows: cells, units, gates and colours per amplifier type.
#include "settings_files/compare_rows.h"
#include "settings_files/tests/settings_files_fixture.h"

namespace {

using namespace sfile;
using sftest::linesOf;

using sftest::T;

// Each test sets fields of p, the current image, and then compares it with the file lines it
// passes in.
class CompareRows : public sftest::SettingsFilesTest {
protected:
    // By default this is channel 2 of 4 with sub-type 0, so channel-dependent rows are not on
    // channel 1.
    CompareTable fill(int type, const QStringList& lines, int channel = 2, double channels = 4, int subType = 0)
    {
        CompareContext c;
        c.channel = channel;
        c.channelCount = channels;
        c.subType = subType;
        return fillCompareRows(type, linesOf(lines), p, c);
    }
    // Value-initialised, so every field a test leaves unset is zero.
    typParamImage p{};
};

TEST_F(CompareRows, TheLastLineOfAKeyIsShownAndADifferenceIsYellow)
{
    p.lngAverage = 4;
    const CompareTable t = fill(2, {"AVERAGE=4", "AVERAGE=8"});
    // Type 2 gives 33 rows; row 2 shows the second AVERAGE line (8) against the current 4.
    ASSERT_EQ(t.rows.size(), 33u);
    EXPECT_EQ(t.rows[2].current.text, QStringLiteral("4") + T(1036));
    EXPECT_EQ(t.rows[2].file.text, QStringLiteral("8") + T(1036));
    EXPECT_EQ(t.rows[2].file.color, CellColor::Yellow);
    // A row with no line in the file has an empty file cell and stays in the Window colour.
    EXPECT_EQ(t.rows[5].file.text, QString());
    EXPECT_EQ(t.rows[5].file.color, CellColor::Window);
}

TEST_F(CompareRows, TypeZeroSelfTriggerLevelFollowsTheHold)
{
    p.lngHold = 5;
    p.dblSelfTriggerLevel = 1.5;
    // With HOLD=0 in the file, row 11's file cell is empty, yet it is still yellow against the
    // current 1.5 that the image's hold of 5 shows.
    const CompareTable t = fill(0, {"HOLD=0", "SELF TRIGGER LEVEL=150", "DECIMAL POINT=2"});
    EXPECT_EQ(t.rows[11].current.text, QStringLiteral("1.5") + T(200));
    EXPECT_EQ(t.rows[11].file.text, QString());
    EXPECT_EQ(t.rows[11].file.color, CellColor::Yellow);
    EXPECT_EQ(t.rows[1].itemId, 1017);
    EXPECT_EQ(t.rows[22].itemId, 1411);
}

TEST_F(CompareRows, TypeZeroThresholdUnitsFollowEachSidesIntensityMode)
{
    p.lngIntensityMode = 1;
    p.dblHighThreshold = 5;
    // Each side takes its unit from its own intensity mode. With the file's mode 1, 50000 reads
    // "5", matching the current 5. With the file's mode 0, the same value gains T(200) and
    // differs.
    CompareTable t = fill(0, {"INTENSITY MODE=1", "HIGH THRESHOLD LEVEL=50000"});
    EXPECT_EQ(t.rows[22].current.text, QStringLiteral("5"));
    EXPECT_EQ(t.rows[22].file.text, QStringLiteral("5"));
    EXPECT_NE(t.rows[22].file.color, CellColor::Yellow);
    t = fill(0, {"INTENSITY MODE=0", "HIGH THRESHOLD LEVEL=50000"});
    EXPECT_EQ(t.rows[22].file.text, QStringLiteral("5") + T(200));
    EXPECT_EQ(t.rows[22].file.color, CellColor::Yellow);
}

TEST_F(CompareRows, ForfendRowsAreComparedOnlyOnChannelOneOfSeveral)
{
    p.lngForfend = 0;
    // The Forfend row is compared only on channel 1 of several. Channel 3 of 4 and channel 1 of 1
    // stay ButtonFace, while channel 1 of 2 turns yellow for file 1 against current 0.
    CompareTable t = fill(1, {"FORFEND =1"}, 3);
    EXPECT_EQ(t.rows[27].file.color, CellColor::ButtonFace);
    t = fill(1, {"FORFEND =1"}, 1, 2);
    EXPECT_EQ(t.rows[27].file.color, CellColor::Yellow);
    t = fill(1, {"FORFEND =1"}, 1, 1);
    EXPECT_EQ(t.rows[27].file.color, CellColor::ButtonFace);
}

TEST_F(CompareRows, ThicknessUsesTheFilesThicknessDecimals)
{
    p.lngCalculationFunction = 3;
    // A thick value of 1500 with thick decimals 1 is expected as "1.5" with the T(200) unit.
    const CompareTable t = fill(1, {"CALCULATION FUNCTION=3", "CALCULATION THICK =1500", "CALCULATION THICK DECIMAL =1"});
    EXPECT_EQ(t.rows[3].file.text, QStringLiteral("1.5") + T(200));
}

TEST_F(CompareRows, ClampLevelGatedByTheResetFunction)
{
    p.lngResetFunction = 1;
    p.lngClampLevel = 20;
    p.dblMonitorFocusOutput1 = 105;
    // With reset function 1, a clamp level of 55555 shows T(673).
    CompareTable t = fill(1, {"RESET FUNCTION=1", "CLAMP LEVEL= 55555"});
    EXPECT_EQ(t.rows[9].current.text, QStringLiteral("20V"));
    EXPECT_EQ(t.rows[9].file.text, T(673));
    // With reset function 0 the file cell is empty. With reset function 1 the unit follows the
    // focus output: "20mA" for a file output of 20, and "20V" on the current side, whose output is
    // 105.
    t = fill(1, {"MONITOR FOCUS OUTPUT1=20", "RESET FUNCTION=0", "CLAMP LEVEL= 20"});
    EXPECT_EQ(t.rows[9].current.text, QStringLiteral("20V"));
    EXPECT_EQ(t.rows[9].file.text, QString());
    t = fill(1, {"MONITOR FOCUS OUTPUT1=20", "RESET FUNCTION=1", "CLAMP LEVEL= 20"});
    EXPECT_EQ(t.rows[9].file.text, QStringLiteral("20mA"));
}

TEST_F(CompareRows, ScalingRowNeedsBothDisplayDataLines)
{
    // Only DATA1 present leaves both cells empty; adding DATA2 shows T(574) for flag 1 and T(573)
    // for flag 0.
    CompareTable t = fill(1, {"SCALING FLAG=1", "SCALING DISPLAY DATA1=5"});
    EXPECT_EQ(t.rows[17].current.text, QString());
    EXPECT_EQ(t.rows[17].file.text, QString());
    t = fill(1, {"SCALING FLAG=1", "SCALING DISPLAY DATA1=5", "SCALING DISPLAY DATA2=0"});
    EXPECT_EQ(t.rows[17].file.text, T(574));
    t = fill(1, {"SCALING FLAG=0", "SCALING DISPLAY DATA1=5", "SCALING DISPLAY DATA2=0"});
    EXPECT_EQ(t.rows[17].file.text, T(573));
}

TEST_F(CompareRows, TypeTwoCuttersAndCountFollowTheDifferential)
{
    // With differential function 2, row 6 stays empty and row 7 shows T(574).
    const CompareTable t = fill(2, {"DIFFERENTIAL FUNCTION=2", "DIFFERENTIAL COUNT=5", "CUTTERS=1"});
    EXPECT_EQ(t.rows[6].file.text, QString());
    EXPECT_EQ(t.rows[7].file.text, T(574));
}

TEST_F(CompareRows, TypeSixRowsOfTheOtherSubTypeAreUnreadable)
{
    // Sub-type 1 makes row 4 unreadable and row 18 white; sub-type 0 reverses this. There, row 4
    // turns yellow because the file's THRESHSELECT of 1 differs from the image's 0.
    CompareTable t = fill(6, {"THRESHSELECT=0", "WINDCONTROL=0"}, 1, 1, 1);
    EXPECT_EQ(t.rows[4].current.color, CellColor::Unreadable);
    EXPECT_EQ(t.rows[18].current.color, CellColor::White);
    t = fill(6, {"THRESHSELECT=1", "WINDCONTROL=0"}, 1, 1, 0);
    EXPECT_EQ(t.rows[4].current.color, CellColor::White);
    EXPECT_EQ(t.rows[4].file.color, CellColor::Yellow);
    EXPECT_EQ(t.rows[18].file.color, CellColor::Unreadable);
}

// A differing cell of the other sub-type turns yellow and keeps its value unreadable;
// the channel's own sub-type rows are written in black.
TEST_F(CompareRows, TypeSixDifferingUnreadableCellStaysUnreadable)
{
    // Both keys differ from the zeroed image on sub-type 1, so rows 4 and 18 turn yellow, but row
    // 4's ink stays hidden on both sides.
    const CompareTable t = fill(6, {"THRESHSELECT=1", "WINDCONTROL=1"}, 1, 1, 1);
    EXPECT_EQ(t.rows[4].file.color, CellColor::Yellow);
    EXPECT_EQ(t.rows[4].file.ink, CellInk::Hidden);
    EXPECT_EQ(t.rows[4].current.ink, CellInk::Hidden);
    EXPECT_EQ(t.rows[18].file.color, CellColor::Yellow);
    EXPECT_EQ(t.rows[18].file.ink, CellInk::Black);
    EXPECT_EQ(t.rows[2].file.ink, CellInk::Default);
}


} // namespace
