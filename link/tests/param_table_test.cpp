/*
 * Checks the parameter table against the image fields. It pins, row by row, the settings-file key
 * and store rule, the type-0 list and comparison labels, and reading a member of any width as a
 * double. ParamId values serve both as row indexes and as image field indexes, so the two tables
 * must keep the same order.
 */
#include "link/amplifier.h"
#include "link/param_table.h"

#include <gtest/gtest.h>

#include <string>

using lnk::ParamId;
using lnk::ParamStore;
using lnk::paramRow;

TEST(ParamTable, IdsFollowTheImageFields)
{
    const auto& fields = lnk::paramImageFields();
    ASSERT_EQ(fields.size(), lnk::kParamCount);
    // Row i must carry id i and the name of image field i, so one ParamId indexes both tables.
    for (std::size_t i = 0; i < lnk::kParamCount; ++i) {
        const lnk::ParamRow& row = lnk::paramRows()[i];
        EXPECT_EQ(static_cast<std::size_t>(row.id), i);
        EXPECT_STREQ(row.field, fields[i].name);
    }
    EXPECT_STREQ(paramRow(ParamId::dblHysteresis).field, "dblHysteresis");
    EXPECT_STREQ(paramRow(ParamId::lngCutters).field, "lngCutters");
}

// How the settings file writes each value: the keys marked with a factor are written as
// the image value times that factor, the others as held.
TEST(ParamTable, StoreRulesOfTheSettingsFile)
{
    // Two ids share "HYSTERESIS=". Keys are compared exactly, trailing spaces included, as in
    // "CLAMP LEVEL= ". Rows marked NotStored have an empty key.
    const struct {
        ParamId id;
        const char* key;
        ParamStore store;
    } cases[] = {
        {ParamId::dblSelfTriggerLevel, "SELF TRIGGER LEVEL=", ParamStore::PointFactor},
        {ParamId::dblHysteresis, "HYSTERESIS=", ParamStore::PointFactor},
        {ParamId::dblIntensityHysteresis, "HYSTERESIS=", ParamStore::PointFactor},
        {ParamId::dblHighThreshold, "HIGH THRESHOLD LEVEL=", ParamStore::PointFactor},
        {ParamId::dblLowThreshold, "LOW THRESHOLD LEVEL=", ParamStore::PointFactor},
        {ParamId::dblSelfTriggerHysteresis, "SELF TRIGGER HYSTERESIS =", ParamStore::PointFactor},
        {ParamId::dblZeroResetOffset, "ZERO RESET OFFSET=", ParamStore::PointFactor},
        {ParamId::dblCalculationThick, "CALCULATION THICK =", ParamStore::ThickFactor},
        {ParamId::dblWarningLevel, "WARNING LEVEL=", ParamStore::WarningFactor},
        {ParamId::dblSensorDistance, "SENSOR DISTANCE=", ParamStore::Hundred},
        {ParamId::dblSelfTriggerLevelHigh, "SELF TRIGGER LEVEL-HIGH=", ParamStore::Hundred},
        {ParamId::dblSelfTriggerLevelLow, "SELF TRIGGER LEVEL-LOW=", ParamStore::Hundred},
        {ParamId::dblTimerData, "TIMER DATA=", ParamStore::AsHeld},
        {ParamId::dblAreaSize, "AREA SIZE=", ParamStore::AsHeld},
        {ParamId::lngClampLevel, "CLAMP LEVEL= ", ParamStore::AsHeld},
        {ParamId::dblMonitorFocusInput1, "MONITOR FOCUS INPUT1=", ParamStore::AsHeld},
        {ParamId::lngLinearAdjustDac1, "LinearAdjustDAC1=", ParamStore::AsHeld},
        {ParamId::lngForfendAmplifier, "FORFEND AMPLIFER =", ParamStore::AsHeld},
        {ParamId::lngThickPoint, "CALCULATION THICK DECIMAL =", ParamStore::AsHeld},
        {ParamId::intHighPowerTime, "HIGH POWER TIME=", ParamStore::AsHeld},
        {ParamId::dblPointFactor, "", ParamStore::NotStored},
        {ParamId::lngBankNumberShown, "", ParamStore::NotStored},
        {ParamId::dblRangeMax, "", ParamStore::NotStored},
    };
    for (const auto& c : cases) {
        // paramRow looks up the row by id, and row.field names the failing row in the messages.
        const lnk::ParamRow& row = paramRow(c.id);
        EXPECT_EQ(std::string(row.fileKey), c.key) << row.field;
        EXPECT_EQ(row.store, c.store) << row.field;
    }
}

// The item texts of the type-0 Setting List and comparison window.
TEST(ParamTable, LabelsOfTypeZero)
{
    // Some items show the same text in both places, such as lngMeasure with 751. Others differ,
    // such as lngIntensityMode with 599 in the list and 1017 when compared.
    const struct {
        ParamId id;
        long listLabel;
        long compareLabel;
    } cases[] = {
        {ParamId::lngIntensityMode, 599, 1017},
        {ParamId::lngMeasure, 751, 751},
        {ParamId::lngAverage, 1014, 1014},
        {ParamId::lngCalculationFunction, 601, 601},
        {ParamId::lngTimerFunction, 600, 600},
        {ParamId::dblHysteresis, 607, 1026},
        {ParamId::lngResetFunction, 608, 1018},
        {ParamId::lngHold, 1024, 1024},
        {ParamId::intScalingFlag, 602, 602},
        {ParamId::lngSubdisplayFunction, 1029, 1029},
        {ParamId::lngReverseFunction, 1030, 1030},
        {ParamId::lngDisplayFiguresLimit, 1031, 1031},
        {ParamId::lngEconomicalFunction, 613, 1015},
        {ParamId::lngDisplayLockFunction, 614, 1020},
        {ParamId::lngZeroResetFunction, 615, 1019},
        {ParamId::lngKeyLockFunction, 616, 1021},
        {ParamId::lngGainSelect, 617, 1022},
        {ParamId::dblHighThreshold, 1411, 1411},
        {ParamId::dblLowThreshold, 1413, 1413},
    };
    for (const auto& c : cases) {
        const lnk::ParamRow& row = paramRow(c.id);
        EXPECT_EQ(row.listLabel, c.listLabel) << row.field;
        EXPECT_EQ(row.compareLabel, c.compareLabel) << row.field;
    }
}

TEST(ParamTable, ValueReadsEveryWidth)
{
    // An int, a long and a double member each come back as a double, with sign and fraction kept.
    typParamImage image;
    image.intScalingFlag = -3;
    image.lngHold = 6;
    image.dblHysteresis = 1.25;
    EXPECT_EQ(lnk::paramValue(image, ParamId::intScalingFlag), -3);
    EXPECT_EQ(lnk::paramValue(image, ParamId::lngHold), 6);
    EXPECT_EQ(lnk::paramValue(image, ParamId::dblHysteresis), 1.25);
}
