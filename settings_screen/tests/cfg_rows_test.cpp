// The Current Settings rows of pages 0 to 2 and the change detection beside them.
#include "settings_screen/settings_file_services.h"
#include "settings_screen/tests/cfg_fixture.h"

namespace {

using namespace cfgtest;

TEST_F(CfgFixture, RowsPerTypeAndPageAllUnchangedAfterTheLayout)
{
    // counts[page][type]; for example type 4 has 3 rows on page 0, 5 on page 1 and 8 on page 2
    // once the functions below are switched on.
    const int counts[3][7] = {{4, 3, 5, 3, 3, 1, 3}, {4, 5, 5, 3, 5, 5, 2}, {2, 7, 7, 3, 8, 7, 1}};
    for (int t = 0; t <= 6; ++t) {
        for (int page = 0; page <= 2; ++page) {
            // The window is reopened for each page, so every page is counted from a freshly loaded
            // default image.
            open(t);
            if (t != 6) {   // the air-particle amplifier has no hold
                image().gTypParamImage.lngHold = 1;
                image().gTypParamImage.lngTrigger = 1;
                image().gTypParamImage.lngDelayHold = 1;
            }
            // Reset and timer are switched on for every type, including type 6.
            image().gTypParamImage.lngResetFunction = 1;
            image().gTypParamImage.lngTimerFunction = 1;
            // layoutAll lays out pages 0 to 2 and then clears the painted rows, so the checks
            // below read only what rows() rebuilds.
            layoutAll();
            const auto rows = settingsPage(page).rows();
            EXPECT_EQ(static_cast<int>(rows.size()), counts[page][t]) << "type " << t << " page " << page;
            for (size_t r = 0; r < rows.size(); ++r)
                EXPECT_TRUE(rows[r].unchanged) << "type " << t << " page " << page << " row " << r;
            EXPECT_FALSE(settingsPage(page).changed()) << "type " << t << " page " << page;
        }
    }
    // Page 4 builds no rows for the type opened last, type 6.
    EXPECT_TRUE(settingsPage(4).rows().empty());
}

TEST_F(CfgFixture, OptionRowNamesTheChosenButton)
{
    open(3);
    image().gTypParamImage.lngScaleTurnOver = 1;
    settingsPage(0).layout();
    auto rows = settingsPage(0).rows();
    EXPECT_EQ(rows[0].name, "t709");
    // The row's value is the chosen button's caption, which the fixture sets to "name(index)".
    EXPECT_EQ(rows[0].value, "optScale(1)");
    pick("optScale", 0);
    // Picking button 0 differs from the loaded 1, so the row is marked as changed.
    EXPECT_FALSE(settingsPage(0).rows()[0].unchanged);
}

TEST_F(CfgFixture, NonNumericTextMarksItsRowAndTheRebuildGoesOn)
{
    open(3);
    type("txtSpan", "abc");
    const auto rows = settingsPage(0).rows();
    // The span text "abc" still yields all three rows of type 3: row 2 is marked as changed, and
    // the rows around it are built as usual.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[2].unchanged);
    EXPECT_EQ(rows[1].name, "t1014");
}

TEST_F(CfgFixture, ClampRowShowsMaxOrTheLevelWithItsUnit)
{
    open(2);
    image().gTypParamImage.lngResetFunction = 1;
    image().gTypParamImage.lngClampLevel = 55555;
    settingsPage(1).layout();
    // Clamp level 55555 is shown as the caption of optSetNum button 1 and not as a number.
    EXPECT_EQ(settingsPage(1).rows()[4].value, "optSetNum(1)");
    image().gTypParamImage.lngClampLevel = 4;
    image().gTypParamImage.dblMonitorFocusOutput1 = 20;
    settingsPage(1).layout();
    // Level 4 with output 20 is shown as the number followed by the unit mA.
    EXPECT_EQ(settingsPage(1).rows()[4].value, "4mA");
    image().gTypParamImage.lngResetFunction = 0;
    settingsPage(1).layout();
    // With reset off, the clamp row has an empty value and is counted as unchanged.
    EXPECT_EQ(settingsPage(1).rows()[4].value, "");
    EXPECT_TRUE(settingsPage(1).rows()[4].unchanged);
}

TEST_F(CfgFixture, MeasureModeRowInIntensityModeTwo)
{
    open(2);
    image().gTypParamImage.lngIntensityMode = 2;
    image().gTypParamImage.lngMeasure = 3;
    settingsPage(0).layout();
    const auto rows = settingsPage(0).rows();
    EXPECT_EQ(rows[0].name, "t751");
    // In intensity mode 2, measure 3 is shown as two texts joined by a space.
    EXPECT_EQ(rows[0].value, "t753 t755");
}

TEST_F(CfgFixture, TextTestSeesAnotherFormNumberTestDoesNot)
{
    open(1);
    image().gTypParamImage.lngHold = 1;
    image().gTypParamImage.lngTrigger = 1;
    image().gTypParamImage.dblSelfTriggerLevel = 1.5;
    image().gTypParamImage.lngTimerFunction = 1;
    image().gTypParamImage.dblTimerData = 2;
    layoutAll();
    // txtTriga is compared as text with the shown "1.5", so "1.50" counts as a change even though
    // the number is the same.
    type("txtTriga", "1.50");   // text test: another form counts
    EXPECT_TRUE(settingsPage(2).changed());
    type("txtTriga", "1.5");
    EXPECT_FALSE(settingsPage(2).changed());
    // txtTime is compared as a number, so "2.0" equals the loaded 2.
    type("txtTime", "2.0");     // number test: the same value
    EXPECT_FALSE(settingsPage(1).changed());
}

TEST_F(CfgFixture, AverageFreeTextIsNeitherAChangeNorWritten)
{
    open(3);
    model->combo().text = QStringLiteral("100");
    EXPECT_FALSE(settingsPage(0).changed());
    EXPECT_TRUE(plan(0).isEmpty());
    // A choice of 128 is written under C042, while the 100 above was neither a change nor written.
    model->combo().text = QStringLiteral("128");
    EXPECT_EQ(plan(0), QStringList{"C042=128"});
}

TEST_F(CfgFixture, ThicknessInItsShownFormIsNoChange)
{
    open(2);
    image().gDblChCount = 2;
    image().gAryAmpType.assign(3, 2);
    image().gIntCurCh = 2;
    image().gTypParamImage.lngCalculationFunction = 3;
    image().gTypParamImage.dblCalculationThick = 1.5;
    image().gTypParamImage.lngThickPoint = 1;
    image().gTypParamImage.dblThickFactor = 1000;
    settingsPage(0).layout();
    // lngThickPoint 1 and dblThickFactor 1000 show 1.5 as "01.500", which compares equal to the
    // loaded value.
    EXPECT_EQ(text("txtEnzanThick"), "01.500");
    EXPECT_FALSE(settingsPage(0).changed());
    // Thickness and the options of its group go out on every apply.
    EXPECT_EQ(plan(0), QStringList{"C005=1500"});
}

// No control is edited after the layout, yet each page still plans these writes with the values
// loaded above.
TEST_F(CfgFixture, WritePlansSendTheAlwaysSentValues)
{
    open(1);
    image().gTypParamImage.lngTimerFunction = 1;
    image().gTypParamImage.dblTimerData = 5;
    image().gTypParamImage.lngDifferentialFunction = 1;
    image().gTypParamImage.lngCutters = 2;
    image().gTypParamImage.lngHold = 1;
    image().gTypParamImage.lngTrigger = 0;
    image().gTypParamImage.lngDelayHold = 0;
    layoutAll();
    EXPECT_EQ(plan(0), (QStringList{"8005=1", "C046=2"}));
    EXPECT_EQ(plan(1), QStringList{"C043=5"});
    EXPECT_EQ(plan(2), (QStringList{"8012=0", "8011=0"}));
}

TEST_F(CfgFixture, SensingModeChangeReadsEverythingBack)
{
    open(0);
    image().gTypParamImage.lngIntensityMode = 0;
    settingsPage(0).layout();
    // With the sensing mode unchanged, the plan reads back only the page's group.
    EXPECT_EQ(settingsPage(0).write().readBack, ReadBack::PageGroup);
    pick("optHantei", 1);
    const WritePlan p = settingsPage(0).write();
    // Picking another sensing mode makes the plan read back every setting.
    EXPECT_EQ(p.readBack, ReadBack::AllSettings);
    ASSERT_FALSE(p.steps.empty());
    // The sensing-mode step comes first in the plan.
    EXPECT_TRUE(p.steps.front().sensingMode);
}

TEST_F(CfgFixture, SubDisplayIndexFollowsTheIntensityMode)
{
    gIntSubDigitalIndex = 2;
    // Going from mode 0 to mode 1 moves index 2 down to 1, and going from 1 back to 0 moves it
    // back to 2.
    adjustSubDigitalIndex(0, 1);
    EXPECT_EQ(gIntSubDigitalIndex, 1);
    adjustSubDigitalIndex(1, 0);
    EXPECT_EQ(gIntSubDigitalIndex, 2);
    gIntSubDigitalIndex = 0;
    adjustSubDigitalIndex(2, 1);
    // An index of 0 stays 0 when going from mode 2 to mode 1.
    EXPECT_EQ(gIntSubDigitalIndex, 0);
}

TEST_F(CfgFixture, OfflineStoreOfPageZero)
{
    open(2, false);
    image().gTypParamImage.lngIntensityMode = 2;
    image().gTypParamImage.lngMeasure = 0;
    image().gTypParamImage.lngCalculationFunction = 1;
    settingsPage(0).layout();
    pick("optMeasure", 1);
    pick("optmm", 3);
    settingsPage(0).store();
    EXPECT_EQ(image().gTypParamImage.lngIntensityMode, 2);   // kept in mode 2
    // optMeasure 1 with optmm 3 is stored as the measure code 7.
    EXPECT_EQ(image().gTypParamImage.lngMeasure, 7);
    EXPECT_EQ(image().gTypParamImage.lngCalculationFunction, 1);   // no choice shown offline: kept
    // Type 3 is opened offline with intensity mode 1 set directly, and storing page 0 leaves that
    // mode alone.
    open(3, false);
    image().gTypParamImage.lngIntensityMode = 1;
    settingsPage(0).store();
    EXPECT_EQ(image().gTypParamImage.lngIntensityMode, 1);   // type without sensing mode: kept
}

TEST_F(CfgFixture, OfflineStoreOfPagesOneAndTwo)
{
    open(2, false);
    pick("optTimersel", 3);
    type("txtTime", "40");
    type("txtHisu", "0.25");
    pick("optHisokutei", 1);
    pick("optSetNum", 1);
    settingsPage(1).store();
    EXPECT_EQ(image().gTypParamImage.lngTimerFunction, 3);
    EXPECT_EQ(image().gTypParamImage.dblTimerData, 40);
    EXPECT_EQ(image().gTypParamImage.dblHysteresis, 0.25);
    // optSetNum button 1 is stored as the clamp level 55555.
    EXPECT_EQ(image().gTypParamImage.lngClampLevel, 55555);
    image().gTypParamImage.lngDifferentialFunction = 1;
    image().gTypParamImage.lngHold = 1;
    settingsPage(2).layout();
    pick("optHold", 0);
    settingsPage(2).store();
    EXPECT_EQ(image().gTypParamImage.lngHold, 0);
    // Storing hold off also clears the differential function that was set to 1.
    EXPECT_EQ(image().gTypParamImage.lngDifferentialFunction, 0);
}

TEST(SettingsFileTexts, OnOffAndMeasureMode)
{
    const auto t = [](long id) { return QStringLiteral("t%1").arg(id); };
    EXPECT_EQ(onOffText(QStringLiteral("1"), t), "t574");
    EXPECT_EQ(onOffText(QStringLiteral("0"), t), "t573");
    // Any text other than "1" gives the same text as "0".
    EXPECT_EQ(onOffText(QStringLiteral("x"), t), "t573");
    EXPECT_EQ(measureModeText(0, t), "t752 t754");
    EXPECT_EQ(measureModeText(7, t), "t753 t757");
}

TEST(SettingsFileRoutines, RunTheRoutineOfTheType)
{
    struct Files final : SettingsFileActions {
        QStringList ran;
        void exportSettings(int t) override { ran << QStringLiteral("export%1").arg(t); }
        void importSettings(int t) override { ran << QStringLiteral("import%1").arg(t); }
        void settingList(int t, int mode) override { ran << QStringLiteral("list%1 %2").arg(t).arg(mode); }
    } files;
    subExportSettingsType4(files);
    subSetSettingListType2(files, 1);
    subExportSettingsOfType(files, 9);   // no amplifier type: nothing runs
    subImportSettingsType0(files);
    // Only the three routines with an amplifier type ran, in call order; the call with type 9 ran
    // nothing.
    EXPECT_EQ(files.ran, (QStringList{"export4", "list2 1", "import0"}));
}

} // namespace
