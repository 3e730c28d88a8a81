/*
 * Checks the parameter sets that fnkLoadDefaults writes for each amplifier type, and the
 * decimal-point rescale done by subRescaleOnPointChange. The fixture builds a fresh Amplifier over
 * an unopened serial port for every test and gives it a recorder for its messages and graph hooks.
 * Plain services handle the end, pacing and bank hooks. The recorder collects reported errors and
 * counts the single-wave and wave-factor-reset requests that a set makes. differingFields walks
 * the image field table so that a test can show a rescale left every field alone.
 */
#include "link/amplifier.h"
#include "link/defaults.h"
#include "link/link_hooks.h"
#include "link/link_reset.h"
#include "platform/serial_port.h"
#include "test_support/plain_link.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>


namespace {

// Names of the fields that differ between two images.
QStringList differingFields(const typParamImage& a, const typParamImage& b)
{
    // Reads every field of the table as a double by index; an empty result means the two images
    // agree on all of them.
    QStringList names;
    const auto& fields = lnk::paramImageFields();
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        double x = 0, y = 0;
        lnk::paramImageGet(a, i, x);
        lnk::paramImageGet(b, i, y);
        if (x != y)
            names.append(QString::fromLatin1(fields[static_cast<size_t>(i)].name));
    }
    return names;
}

class DefaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reported.clear();
        singleWaves = 0;
        waveFactorResets = 0;
        // The counters are cleared before the link is built, so nothing left over from an earlier
        // test is counted.
        link.emplace(port, lnk::LinkServices{.messages = recorder,
                                             .ends = plain,
                                             .pacing = plain,
                                             .banks = plain,
                                             .graphDefaults = &recorder});
        amp().image() = lnk::SystemImage{};
        // A channel count of 3 lets the tests see whether a set clears it.
        amp().image().gDblChCount = 3;
        lnk::resetLinkEnds(amp().image());
    }
    void TearDown() override
    {
        // Resets the library first, then destroys the amplifier.
        lnk::resetLinkLibrary();
        link.reset();
    }
    QStringList reported;
    int singleWaves = 0;
    int waveFactorResets = 0;
    // Records the reported errors and what a default set asks of the graph.
    struct Recorder final : lnk::LinkMessages, lnk::GraphDefaultsHooks {
        explicit Recorder(DefaultsTest& t) : t_(t) {}
        long messageBox(long id, long style, const QString& a, const QString& b, const QString& c) override
        {
            // Boxes are answered as the plain services answer them; only the error reports and
            // graph requests are recorded here.
            return t_.plain.messageBox(id, style, a, b, c);
        }
        QString resString(long) override { return {}; }
        void reportError(const QString& d) override { t_.reported.append(d); }
        void singleWave() override { ++t_.singleWaves; }
        void resetWaveFactors() override { ++t_.waveFactorResets; }
        DefaultsTest& t_;
    } recorder{*this};
    testsupport::PlainLinkServices plain;
    plat::SerialPort port;
    // Held in an optional so that SetUp can build it and TearDown can destroy it for each test.
    std::optional<lnk::Amplifier> link;
    lnk::Amplifier& amp() { return *link; }
};

} // namespace

// A few characteristic values of each set, the decimal code with its factors included.
struct DefaultSetCase {
    int type;
    // The point factor is 10 to the power of 4 minus the point code: code 1 gives 1000, code 2
    // gives 100 and code 3 gives 10.
    int32_t point;
    double pointFactor, scalingFactor, high, low, rangeMax, ddMin, hysteresis;
    int32_t average;
    bool singleWave;
};

class DefaultSetTest : public DefaultsTest, public ::testing::WithParamInterface<DefaultSetCase> {};

TEST_P(DefaultSetTest, EachTypeLoadsItsSet)
{
    const DefaultSetCase& c = GetParam();
    fnkLoadDefaults(amp(), static_cast<int16_t>(c.type));
    const typParamImage& p = amp().image().gTypParamImage;
    EXPECT_EQ(p.lngPoint, c.point);
    EXPECT_EQ(p.dblPointFactor, c.pointFactor);
    EXPECT_EQ(p.dblScalingFactor, c.scalingFactor);
    EXPECT_EQ(p.dblHighThreshold, c.high);
    EXPECT_EQ(p.dblLowThreshold, c.low);
    EXPECT_EQ(p.dblRangeMax, c.rangeMax);
    EXPECT_EQ(p.dblDdMin, c.ddMin);
    EXPECT_EQ(p.dblHysteresis, c.hysteresis);
    EXPECT_EQ(p.lngAverage, c.average);
    // Types 0 to 5 all share this clamp level, forfend value and ±9999999 limits.
    EXPECT_EQ(p.lngClampLevel, 55555);
    EXPECT_EQ(p.lngForfendAmplifier, 2);
    EXPECT_EQ(p.dblValueMin, -9999999);
    EXPECT_EQ(p.dblValueMax, 9999999);
    EXPECT_EQ(singleWaves, c.singleWave ? 1 : 0);
}

// Every set that gives the thickness decimal point gives its factor with it, whatever
// factor the image held before: a thickness is divided by it.
TEST_F(DefaultsTest, TheThicknessFactorGoesWithTheThicknessPoint)
{
    for (int16_t type : {1, 2, 3, 4, 5}) {
        // The factor is zeroed first, so the 10000 that follows can only come from the loaded set.
        amp().image().gTypParamImage.dblThickFactor = 0;
        fnkLoadDefaults(amp(), type);
        EXPECT_EQ(amp().image().gTypParamImage.lngThickPoint, 0) << type;
        EXPECT_EQ(amp().image().gTypParamImage.dblThickFactor, 10000) << type;
    }
}

INSTANTIATE_TEST_SUITE_P(Types, DefaultSetTest,
                         ::testing::Values(DefaultSetCase{0, 1, 1000, 1000, 50, 30, 50, 30000, 0.2, 256, false},
                                           DefaultSetCase{1, 0, 10000, 10000, 5.9999, -1.9999, 1, 0, 0, 256, true},
                                           DefaultSetCase{2, 1, 1000, 1000, 5.9999, -1.9999, 50, 30000, 0, 256, true},
                                           DefaultSetCase{3, 0, 10000, 10000, 5.9999, -1.9999, 1, 0, 0, 256, false},
                                           DefaultSetCase{4, 2, 100, 10000, 599.99, -199.99, 1, -5000, 0.01, 64, true},
                                           DefaultSetCase{5, 3, 10, 10000, 300, 50, 50, 500, 2.5, 256, true}),
                         [](const ::testing::TestParamInfo<DefaultSetCase>& info) {
                             // Names each instance by its type, for example Type4.
                             return "Type" + std::to_string(info.param.type);
                         });

TEST_F(DefaultsTest, TypeFourSpecificValues)
{
    fnkLoadDefaults(amp(), 4);
    EXPECT_EQ(amp().image().gTypParamImage.dblWarningLevel, 599.99);
    EXPECT_EQ(amp().image().gTypParamImage.dblSensorDistance, 10);
    EXPECT_EQ(amp().image().gTypParamImage.lngLinearAdjustDac1, 56987);
    EXPECT_EQ(amp().image().gTypParamImage.dblSelfTriggerLevelLow, -199.99);
}

TEST_F(DefaultsTest, TypeThreeSpecificValues)
{
    fnkLoadDefaults(amp(), 3);
    EXPECT_EQ(amp().image().gTypParamImage.lngScaleTurnOver, 1);
    EXPECT_EQ(amp().image().gTypParamImage.dblMonitorFocusInput2, -19999);
}

TEST_F(DefaultsTest, TypeFiveSpecificValues)
{
    fnkLoadDefaults(amp(), 5);
    EXPECT_EQ(amp().image().gTypParamImage.intSensorType, 0);
    EXPECT_EQ(amp().image().gTypParamImage.dblMonitorFocusOutput1, 109);
    EXPECT_EQ(amp().image().gTypParamImage.lngZeroResetFunction, 0);
}

class DefaultsOfTypeZeroTest : public DefaultsTest, public ::testing::WithParamInterface<int16_t> {};

// Type 0 and the unknown types 9 and -1 all load the same set: channel count 0, lngLo 40 and one
// wave-factor reset.
TEST_P(DefaultsOfTypeZeroTest, TypeZeroAndUnknownTypesClearTheChannelCount)
{
    const int16_t type = GetParam();
    fnkLoadDefaults(amp(), type);
    EXPECT_EQ(amp().image().gDblChCount, 0) << type;
    EXPECT_EQ(amp().image().gTypParamImage.lngLo, 40) << type;
    EXPECT_EQ(waveFactorResets, 1) << type;
}

INSTANTIATE_TEST_SUITE_P(Types, DefaultsOfTypeZeroTest, ::testing::Values(int16_t{0}, int16_t{9}, int16_t{-1}));

TEST_F(DefaultsTest, OtherTypesKeepTheChannelCount)
{
    fnkLoadDefaults(amp(), 1);
    EXPECT_EQ(amp().image().gDblChCount, 3);
    EXPECT_EQ(waveFactorResets, 0);
}

TEST_F(DefaultsTest, AirParticleSetKeepsNoMeasuredValueFactor)
{
    amp().image().gTypParamImage.lngPoint = 3;
    amp().image().gTypParamImage.lngDirectPoint = 2;
    amp().image().gTypParamImage.dblDirectFactor = 100;
    amp().image().gTypParamImage.lngBankNumberShown = 5;
    fnkLoadDefaults(amp(), 6);
    const typParamImage& p = amp().image().gTypParamImage;
    // Type 6 sets both factors to 0 and keeps the point fields, the direct factor and the bank
    // shown from before. Its clamp level stays at the fresh image's 0.
    EXPECT_EQ(p.dblPointFactor, 0);
    EXPECT_EQ(p.dblScalingFactor, 0);
    EXPECT_EQ(p.lngPoint, 3);
    EXPECT_EQ(p.lngDirectPoint, 2);
    EXPECT_EQ(p.dblDirectFactor, 100);
    EXPECT_EQ(p.lngBankNumberShown, 5);
    EXPECT_EQ(p.dblHighThreshold, 59999);
    EXPECT_EQ(p.dblRangeMax, 59999);
    EXPECT_EQ(p.intHighPowerWind, 4);
    EXPECT_EQ(p.intMeasTime, 60);
    EXPECT_EQ(p.lngClampLevel, 0);   // not part of this set
    EXPECT_EQ(singleWaves, 1);
}

TEST_F(DefaultsTest, SecondTypeZeroSet)
{
    amp().image().gDblChCount = 4;
    // This second type-0 set keeps the channel count and asks for a single wave but no wave-factor
    // reset.
    subDefaultsType0B(amp());
    EXPECT_EQ(amp().image().gTypParamImage.lngLo, 300);
    EXPECT_EQ(amp().image().gTypParamImage.dblPointFactor, 100);
    EXPECT_EQ(amp().image().gTypParamImage.dblDdMin, 10000);
    EXPECT_EQ(amp().image().gTypParamImage.dblDdMax, 50000);
    EXPECT_EQ(amp().image().gDblChCount, 4);
    EXPECT_EQ(waveFactorResets, 0);
    EXPECT_EQ(singleWaves, 1);
}

TEST_F(DefaultsTest, RescaleMovesTheDecimalPoint)
{
    typParamImage& p = amp().image().gTypParamImage;
    p.lngLo = 25;
    p.lngLw = 7;
    p.dblHighThreshold = 12.345;
    p.dblValueMax = 9999999;
    p.dblZeroResetOffset = 1.5;
    p.dblDdMax = 400;
    // Going from code 1 to code 3 multiplies the levels by 10^(3-1) = 100: 25 becomes 2500, 12.345
    // becomes 1234.5 and 9999999 becomes 999999900. The point factor becomes 10^(4-3) = 10.
    subRescaleOnPointChange(amp(), 0, 1, 3);
    EXPECT_EQ(p.lngLo, 2500);
    EXPECT_EQ(p.lngLw, 700);
    EXPECT_DOUBLE_EQ(p.dblHighThreshold, 1234.5);
    EXPECT_EQ(p.dblValueMax, 999999900);
    EXPECT_EQ(p.lngPoint, 3);
    EXPECT_EQ(p.dblPointFactor, 10);
    EXPECT_EQ(p.dblZeroResetOffset, 1.5);   // not a rescaled level
    EXPECT_EQ(p.dblDdMax, 400);
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(DefaultsTest, RescaleRoundsLoLwHalfToEven)
{
    const struct {
        int32_t lo, lw, newLo, newLw;
    } cases[] = {{15, 25, 0, 0}, {250, 350, 2, 4}, {-250, 149, -2, 1}};
    for (const auto& c : cases) {
        amp().image().gTypParamImage.lngLo = c.lo;
        amp().image().gTypParamImage.lngLw = c.lw;
        subRescaleOnPointChange(amp(), 2, 3, 1);
        EXPECT_EQ(amp().image().gTypParamImage.lngLo, c.newLo) << c.lo;
        EXPECT_EQ(amp().image().gTypParamImage.lngLw, c.newLw) << c.lw;
    }
}

TEST_F(DefaultsTest, RescaleWithSameCodeChangesNothing)
{
    fnkLoadDefaults(amp(), 2);
    const typParamImage before = amp().image().gTypParamImage;
    subRescaleOnPointChange(amp(), 2, 1, 1);
    // When the old and new codes are equal, every field in the table stays as it was.
    EXPECT_EQ(differingFields(before, amp().image().gTypParamImage), QStringList{});
}

TEST_F(DefaultsTest, RescaleRejectsInvalidOldOrNewCode)
{
    // A new code of 5 or an old code of 7 or -1 is refused. The image stays unchanged and one
    // error is reported.
    for (auto codes : {std::pair{1, 5}, std::pair{7, 1}, std::pair{-1, 2}}) {
        fnkLoadDefaults(amp(), 0);
        const typParamImage before = amp().image().gTypParamImage;
        reported.clear();
        subRescaleOnPointChange(amp(), 0, codes.first, codes.second);
        EXPECT_EQ(differingFields(before, amp().image().gTypParamImage), QStringList{})
            << codes.first << "->" << codes.second;
        EXPECT_EQ(reported.size(), 1);
    }
}
