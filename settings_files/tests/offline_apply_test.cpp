// The offline apply: a loaded file into the parameter image, type by type.
#include "link/amplifier.h"
#include "link/defaults.h"
#include "settings_files/offline_apply.h"
#include "settings_files/tests/settings_files_fixture.h"

namespace {

using namespace sfile;
using sftest::linesOf;

class OfflineApply : public sftest::SettingsFilesTest {
protected:
    // Runs the type's offline apply on the given lines. The fixture serves as both service
    // arguments, so cleared graphs and reported errors are recorded on this object. typeMatch is
    // true unless a test says otherwise.
    bool apply(int type, const QStringList& lines, bool typeMatch = true)
    {
        OfflineContext c;
        c.typeMatch = typeMatch;
        return offlineApplyOf(type)(amp(), linesOf(lines), c, *this, *this);
    }
    void clearLiveGraph() override { ++liveGraphClears; }
    // A reference into the amplifier's image, so the assertions see exactly what the apply wrote.
    typParamImage& p = amp().image().gTypParamImage;
    int liveGraphClears = 0;
};

TEST_F(OfflineApply, MissingKeysKeepTheDefaultsOrTheCurrentValues)
{
    p.lngClampLevel = 1234;
    ASSERT_TRUE(apply(1, {"AVERAGE=16"}));
    // Defaults are loaded here only to learn type 1's default clamp level. The second apply must
    // end with that value instead of the one left in the image, so the type 1 apply starts from
    // its defaults.
    fnkLoadDefaults(amp(), 1);
    const int32_t defaultClamp = amp().image().gTypParamImage.lngClampLevel;
    ASSERT_TRUE(apply(1, {"AVERAGE=16"}));
    EXPECT_EQ(p.lngClampLevel, defaultClamp);
    EXPECT_EQ(p.lngAverage, 16);
    // Type 0 loads no defaults.
    p.lngClampLevel = 1234;
    // Type 0 does not start from defaults, so the 1234 set above survives.
    ASSERT_TRUE(apply(0, {"AVERAGE=16"}));
    EXPECT_EQ(p.lngClampLevel, 1234);
}

TEST_F(OfflineApply, TheFilesDecimalPointComesBeforeEveryLevel)
{
    // The decimal point is taken first even though its line comes last: code 3 gives factor 10, so
    // 1500 / 10 = 150. The live graph is cleared once.
    ASSERT_TRUE(apply(1, {"HIGH THRESHOLD LEVEL=1500", "DECIMAL POINT=3"}));
    EXPECT_EQ(liveGraphClears, 1);
    EXPECT_EQ(p.lngPoint, 3);
    EXPECT_EQ(p.dblPointFactor, 10);
    EXPECT_EQ(p.dblHighThreshold, 150);
}

TEST_F(OfflineApply, ADecimalPointOutsideTheCodesIsRefusedUnconverted)
{
    fnkLoadDefaults(amp(), 1);   // the apply starts from them on this type
    const int32_t defaultPoint = p.lngPoint;
    const double defaultFactor = p.dblPointFactor;
    // Codes above 4 or below 0, values too large for an integer and 1E300 are each refused with
    // exactly one error. The decimal point and factor keep their default values.
    for (const char* line : {"DECIMAL POINT=5", "DECIMAL POINT=-1", "DECIMAL POINT=2222222222222221",
                             "DECIMAL POINT=-2222222222222221", "DECIMAL POINT=1E300"}) {
        SCOPED_TRACE(line);
        errors.clear();
        EXPECT_FALSE(apply(1, {line}));
        EXPECT_EQ(errors.size(), 1);
        EXPECT_EQ(p.lngPoint, defaultPoint);
        EXPECT_EQ(p.dblPointFactor, defaultFactor);
    }
    ASSERT_TRUE(apply(1, {"DECIMAL POINT=4"}));
    EXPECT_EQ(p.lngPoint, 4);
}

TEST_F(OfflineApply, TypeZeroRoutesItsHysteresisByTheFilesIntensityMode)
{
    p.lngPoint = 2;
    p.dblPointFactor = 100;
    p.dblHysteresis = 1;
    // With a factor of 100, 250 becomes 2.5. When the file has the INTENSITY MODE lines shown, the
    // value goes to the intensity hysteresis and the plain hysteresis keeps 1. With no mode line
    // it goes to the plain hysteresis.
    ASSERT_TRUE(apply(0, {"INTENSITY MODE=0", "HYSTERESIS=250", "INTENSITY MODE=1"}));
    EXPECT_EQ(p.dblIntensityHysteresis, 2.5);
    EXPECT_EQ(p.dblHysteresis, 1);
    ASSERT_TRUE(apply(0, {"HYSTERESIS=250"}));
    EXPECT_EQ(p.dblHysteresis, 2.5);
}

TEST_F(OfflineApply, TypeZeroTakesScalingAndFocusOnlyForItsOwnType)
{
    p.dblMonitorFocusOutput1 = 1;
    ASSERT_TRUE(apply(0, {"MONITOR FOCUS OUTPUT1=20", "MONITOR FOCUS OUTPUT2=4"}));
    EXPECT_EQ(p.dblMonitorFocusOutput1, 20);
    EXPECT_EQ(p.dblMonitorFocusOutput2, 4);
    // Without a type match, type 0 ignores the focus lines and output 1 keeps the 20 from the
    // apply before.
    ASSERT_TRUE(apply(0, {"MONITOR FOCUS OUTPUT1=5"}, false));
    EXPECT_EQ(p.dblMonitorFocusOutput1, 20);
}

TEST_F(OfflineApply, FactorsOfTheTypeFourLevels)
{
    // Type 4 divides these levels by 100: 1000 gives 10, 59999 gives 599.99 and -19999 gives
    // -199.99. DECIMAL POINT=0 is not applied.
    ASSERT_TRUE(apply(4, {"SENSOR DISTANCE=1000", "WARNING LEVEL=59999", "SELF TRIGGER LEVEL-HIGH=59999",
                          "SELF TRIGGER LEVEL-LOW=-19999", "DECIMAL POINT=0"}));
    EXPECT_EQ(p.dblSensorDistance, 10);
    EXPECT_DOUBLE_EQ(p.dblWarningLevel, 599.99);
    EXPECT_DOUBLE_EQ(p.dblSelfTriggerLevelHigh, 599.99);
    EXPECT_DOUBLE_EQ(p.dblSelfTriggerLevelLow, -199.99);
    EXPECT_EQ(p.lngPoint, 2);   // type 4 ignores the file's decimal point
}

TEST_F(OfflineApply, ThresholdsWithoutLines)
{
    // Type 1 ends with both thresholds at 0 when the file has no threshold lines. Type 2 ends with
    // its default high threshold instead.
    ASSERT_TRUE(apply(1, {"AVERAGE=1"}));
    EXPECT_EQ(p.dblHighThreshold, 0);
    EXPECT_EQ(p.dblLowThreshold, 0);
    ASSERT_TRUE(apply(2, {"AVERAGE=1"}));
    fnkLoadDefaults(amp(), 2);
    const double high = amp().image().gTypParamImage.dblHighThreshold;
    ASSERT_TRUE(apply(2, {"AVERAGE=1"}));
    EXPECT_EQ(p.dblHighThreshold, high);
}

TEST_F(OfflineApply, ScalingValuesOnlyUnderFlagOne)
{
    // For type 1, scaling display values are taken only when the scaling flag is 1.
    ASSERT_TRUE(apply(1, {"SCALING FLAG=0", "SCALING DISPLAY DATA1=500"}));
    EXPECT_EQ(p.dblScalingDisplay1, 0);
    ASSERT_TRUE(apply(1, {"SCALING FLAG=1", "SCALING DISPLAY DATA1=500"}));
    EXPECT_EQ(p.dblScalingDisplay1, 500);
    // The air-particle type takes its scaling pair without condition.
    ASSERT_TRUE(apply(6, {"SCALING FLAG=0", "SCALING DISPLAY DATA1=7", "HYSTERESIS=2.5"}));
    EXPECT_EQ(p.dblScalingDisplay1, 7);
    EXPECT_EQ(p.dblHysteresis, 2.5);
}

TEST_F(OfflineApply, WholeNumbersRoundHalfToEvenAndFirstLinesWin)
{
    // The first matching line wins, and halves round to the even neighbour: 12.5 gives 12 and 13.5
    // gives 14.
    ASSERT_TRUE(apply(1, {"AVERAGE=12.5", "AVERAGE=99"}));
    EXPECT_EQ(p.lngAverage, 12);
    ASSERT_TRUE(apply(1, {"AVERAGE=13.5", "average=99"}));
    EXPECT_EQ(p.lngAverage, 14);
}

TEST_F(OfflineApply, AValueThatIsNoNumberStopsTheApplyThere)
{
    // Type 1 takes HOLD before AVERAGE and TIMER FUNCTION after it.
    EXPECT_FALSE(apply(1, {"TIMER FUNCTION=3", "AVERAGE=abc", "HOLD=3"}));
    // The apply stops at the bad line with one error. HOLD was already applied, but TIMER FUNCTION
    // was never reached.
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(p.lngHold, 3);
    EXPECT_NE(p.lngTimerFunction, 3);
}

// A file without its thickness decimal point divides the thickness by the factor of the
// default decimal point, whatever factor the image held before.
TEST_F(OfflineApply, ThicknessWithoutItsDecimalPointTakesTheDefaultFactor)
{
    // The factor is zeroed first to show the apply does not use the image's factor: each of types
    // 1 to 3 ends with 10000, and 1500 / 10000 = 0.15.
    for (int type : {1, 2, 3}) {
        p.dblThickFactor = 0;
        ASSERT_TRUE(apply(type, {"CALCULATION THICK =1500"})) << type;
        EXPECT_EQ(p.dblThickFactor, 10000) << type;
        EXPECT_EQ(p.dblCalculationThick, 0.15) << type;
    }
}

TEST_F(OfflineApply, ThicknessIsDividedByTheFilesOwnThicknessFactor)
{
    // Thickness decimal 1 gives factor 1000, so 1500 / 1000 = 1.5.
    ASSERT_TRUE(apply(2, {"CALCULATION THICK =1500", "CALCULATION THICK DECIMAL =1"}));
    EXPECT_EQ(p.dblThickFactor, 1000);
    EXPECT_EQ(p.dblCalculationThick, 1.5);
}

} // namespace
