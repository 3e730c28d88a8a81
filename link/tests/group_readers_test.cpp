/*
 * Exercises the group readers that fill an emulated amplifier's parameter image, along with the
 * range, probe and point helpers beside them. resetReadGroup is checked first on its own: each
 * group sets the fields it owns to start values and leaves the rest. The fixture tests then share
 * one pattern: startCase or start picks the amplifier type, setParam plants a raw value at a
 * channel and address, a reader runs on amp(), and the translated value is read back from
 * gTypParamImage. The last tests fix what each reader does when a read is refused or a value
 * overflows its field.
 */
#include "link/amplifier.h"
#include "link/group_readers.h"

#include "test_support/read_all_emulator.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Adds nothing of its own: startCase, start, setParam, amp, sim, tokens, reported and the end
// counters all come from readtest::EmulatorFixture.
class GroupReadersTest : public readtest::EmulatorFixture {};

} // namespace

// What each group resets before it reads, whatever the current type: the fields named
// get their start values, every other field of the image keeps what it held.
TEST(GroupResets, EachGroupResetsTheFieldsItOwns)
{
    using lnk::ReadGroup;
    // Most fields start at 0; the exceptions are dblThickFactor 10000, lngCutters 1, dblSpanFactor
    // 10 and lngForfendAmplifier 2.
    const struct {
        ReadGroup group;
        std::map<std::string, double> starts;
    } cases[] = {
        {ReadGroup::Measure,
         {{"lngAverage", 0}, {"lngCalculationFunction", 0}, {"lngDifferentialFunction", 0},
          {"lngDifferentialCount", 0}, {"lngMeasure", 0}, {"lngScaleTurnOver", 0}, {"lngThickPoint", 0},
          {"dblThickFactor", 10000}, {"dblCalculationThick", 0}, {"dblK1", 0}, {"dblK2", 0}, {"dblSpan", 0},
          {"lngCutters", 1}, {"dblSpanFactor", 10}}},
        {ReadGroup::Timer,
         {{"lngTimerFunction", 0}, {"dblTimerData", 0}, {"dblHysteresis", 0}, {"dblIntensityHysteresis", 0},
          {"lngResetFunction", 0}, {"intWindControl", 0}, {"intFbType", 0}, {"intTargetClass", 0},
          {"intLowPowerWind", 0}, {"intHighPowerWind", 0}, {"intHighPowerTime", 0}}},
        {ReadGroup::Trigger,
         {{"lngHold", 0}, {"dblSelfTriggerLevel", 0}, {"lngTrigger", 0}, {"lngDelayHold", 0}, {"lngDelayTime", 0},
          {"lngDelaySampleTime", 0}, {"dblSelfTriggerHysteresis", 0}}},
        {ReadGroup::Scaling, {{"intScalingFlag", 0}, {"dblScalingMeasured1", 0}, {"dblScalingDisplay1", 0}}},
        {ReadGroup::MonitorFocus,
         {{"dblMonitorFocusInput1", 0}, {"dblMonitorFocusInput2", 0}, {"dblMonitorFocusOutput1", 0},
          {"dblMonitorFocusOutput2", 0}, {"lngLinearAdjustDac1", 0}, {"lngLinearAdjustDac2", 0},
          {"lngLinearAdjustOut1", 0}, {"lngLinearAdjustOut2", 0}}},
        {ReadGroup::Display,
         {{"lngSubdisplayFunction", 0}, {"intSensitivity", 0}, {"lngReverseFunction", 0},
          {"lngEconomicalFunction", 0}, {"lngDisplayFiguresLimit", 0}, {"lngDisplayLockFunction", 0}}},
        {ReadGroup::ZeroReset,
         {{"lngZeroResetFunction", 0}, {"lngKeyLockFunction", 0}, {"lngGainSelect", 0}, {"lngForfend", 0},
          {"lngForfendAmplifier", 2}}},
        {ReadGroup::Distance,
         {{"lngMeasurementMode", 0}, {"lngDistanceMeasurement", 0}, {"dblSensorDistance", 0}, {"lngArea", 0},
          {"dblAreaSize", 0}, {"lngReferenceCh", 0}, {"lngOutputType", 0}}},
    };
    const auto& fields = lnk::paramImageFields();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        typParamImage image{};
        // Every field first gets 7, which no start value in the table equals, so a field the reset
        // touched can be told apart from one it left.
        for (size_t i = 0; i < fields.size(); ++i)
            ASSERT_TRUE(lnk::paramImageSet(image, static_cast<int>(i), 7));
        lnk::resetReadGroup(c.group, image);
        for (size_t i = 0; i < fields.size(); ++i) {
            double value = 0;
            lnk::paramImageGet(image, static_cast<int>(i), value);
            const auto start = c.starts.find(fields[i].name);
            // Under Measure, for example, dblSpanFactor must read 10 while lngHold, which Trigger
            // owns, still reads 7.
            EXPECT_EQ(value, start == c.starts.end() ? 7 : start->second) << fields[i].name;
        }
    }
}

// The raw value at 0x800C is translated by type: type 1 maps 6, 4, 2, 0 to 0, 3, 1, 1; type 2 maps
// 6, 3 to 4, 2; type 3 maps 6, 4, 1 to 2, 0, 1; types 0 and 6 keep it.
TEST_F(GroupReadersTest, SubDisplayIsTranslatedByType)
{
    const struct {
        int type;
        int raw;
        int held;
    } cases[] = {{1, 6, 0}, {1, 4, 3}, {1, 2, 1}, {1, 0, 1}, {2, 6, 4}, {2, 3, 2}, {3, 6, 2},
                 {3, 4, 0}, {3, 1, 1}, {0, 6, 6}, {6, 3, 3}};
    for (const auto& c : cases) {
        const auto scope = startCase(c.type, 1, 1);
        setParam(1, 0x800C, c.raw);
        EXPECT_TRUE(fnkReadDisplayGroup(amp()));
        EXPECT_EQ(amp().image().gTypParamImage.lngSubdisplayFunction, c.held) << c.type << ":" << c.raw;
    }
}

// With dblPointFactor at 100, raw 25 holds 0.25 on types 1 and 4, 2.5 on type 5 and 25 on type 6,
// which is a divisor of 100, 10 and 1 in turn.
TEST_F(GroupReadersTest, HysteresisDividerDependsOnType)
{
    const struct {
        int type;
        double held;
    } cases[] = {{1, 0.25}, {4, 0.25}, {5, 2.5}, {6, 25}};
    for (const auto& c : cases) {
        const auto scope = startCase(c.type, 1, 1);
        amp().image().gTypParamImage.dblPointFactor = 100;
        setParam(1, 0xC009, 25);
        EXPECT_TRUE(fnkReadTimerGroup(amp()));
        EXPECT_DOUBLE_EQ(amp().image().gTypParamImage.dblHysteresis, c.held) << c.type;
    }
}

// With raw 200, outputs 100 and 105 at 0xC019 give a clamp level of 95, while 99 and 111 keep 200;
// raw 55555 stays as it is even at output 105.
TEST_F(GroupReadersTest, ClampLevelFollowsTheMonitorFocusOutput)
{
    const struct {
        int raw, output1, held;
    } cases[] = {{55555, 105, 55555}, {200, 105, 95}, {200, 111, 200}, {200, 100, 95}, {200, 99, 200}};
    for (const auto& c : cases) {
        const auto scope = startCase(1, 1, 1);
        setParam(1, 0xC047, c.raw);
        setParam(1, 0xC019, c.output1);
        EXPECT_TRUE(fnkReadTimerGroup(amp()));
        EXPECT_EQ(amp().image().gTypParamImage.lngClampLevel, c.held) << c.raw << " at " << c.output1;
    }
}

TEST_F(GroupReadersTest, TypeThreeHoldAndMissingSelfTriggerLevel)
{
    // Type 3 holds one less than the raw value for 7 and 6, and keeps raw 3 unchanged.
    for (auto [raw, held] : {std::pair{7, 6}, std::pair{6, 5}, std::pair{3, 3}}) {
        const auto scope = startCase(3, 1, 1);
        setParam(1, 0x8001, raw);
        // Preset to 9 so that the expected 0 shows the refused read left the Trigger reset value
        // in place.
        amp().image().gTypParamImage.dblSelfTriggerLevel = 9;
        EXPECT_TRUE(fnkReadTriggerGroup(amp()));
        EXPECT_EQ(amp().image().gTypParamImage.lngHold, held);
        EXPECT_EQ(amp().image().gTypParamImage.dblSelfTriggerLevel, 0);   // refused with "2203": not available
        EXPECT_EQ(appEnds + immediateEnds, 0);
    }
}

// directCode 2 gives point 2 and factor 100, so raw 59999 at 0xC04F becomes 59999 / 100 = 599.99;
// code 5 gives factor 0.1.
TEST_F(GroupReadersTest, WarningLevelUsesTheWarningCode)
{
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels = {ampsim::defaultChannel(4)};
    config.channels[0].directCode = 2;
    config.channels[0].params[0xC04F] = 59999;
    {
        const auto scope = startCase(config, 1);
        EXPECT_TRUE(fnkReadZeroResetGroup(amp()));
        EXPECT_EQ(amp().image().gTypParamImage.lngWarningPoint, 2);
        EXPECT_EQ(amp().image().gTypParamImage.dblWarningFactor, 100);
        EXPECT_DOUBLE_EQ(amp().image().gTypParamImage.dblWarningLevel, 599.99);
    }

    config.channels[0].directCode = 5;
    {
        const auto scope = startCase(config, 1);
        EXPECT_TRUE(fnkReadZeroResetGroup(amp()));
        EXPECT_DOUBLE_EQ(amp().image().gTypParamImage.dblWarningFactor, 0.1);
    }

    // A code whose factor underflows to 0 is a fault of the reader, never an endless level.
    config.channels[0].directCode = 400;
    start(config, 1);
    // Preset so the check below shows that a failed read leaves the level as it was.
    amp().image().gTypParamImage.dblWarningLevel = 12;
    EXPECT_FALSE(fnkReadZeroResetGroup(amp()));
    EXPECT_EQ(reported.size(), 1);
    EXPECT_EQ(appEnds + immediateEnds, 0);
    EXPECT_EQ(amp().image().gTypParamImage.dblWarningLevel, 12);
}

// Here the measure read sends no 8002 command, and the zero-reset read ends with 8014 and C03F and
// takes lngForfendAmplifier from 0xC03F. Started as start(1, 2, 2) instead, no 8014@1 goes out and
// the field keeps its ZeroReset start value of 2.
TEST_F(GroupReadersTest, ChannelOneReadsDifferently)
{
    {
        const auto scope = startCase(1, 2, 1);
        EXPECT_TRUE(fnkReadMeasureGroup(amp(), -1));
        EXPECT_FALSE(tokens().contains(QStringLiteral("8002")));
        EXPECT_EQ(amp().image().gTypParamImage.lngCalculationFunction, 0);
        // Clears the log so the token check sees only the zero-reset read.
        sim->clearLog();
        setParam(1, 0xC03F, 4);
        EXPECT_TRUE(fnkReadZeroResetGroup(amp()));
        EXPECT_EQ(tokens().mid(tokens().size() - 2), (QStringList{"8014", "C03F"}));
        EXPECT_EQ(amp().image().gTypParamImage.lngForfendAmplifier, 4);
    }

    start(1, 2, 2);
    EXPECT_TRUE(fnkReadZeroResetGroup(amp()));
    EXPECT_FALSE(tokens().contains(QStringLiteral("8014@1")));
    EXPECT_EQ(amp().image().gTypParamImage.lngForfendAmplifier, 2);
}

// Both cases fit (raw − 32768) / 10 with the span factor at 10: 32778 gives 1 and 32768 gives 0.
TEST_F(GroupReadersTest, SpanOfTypeThree)
{
    start(3, 1, 1);
    setParam(1, 0xC0A0, 32778);
    EXPECT_TRUE(fnkReadMeasureGroup(amp(), -1));
    EXPECT_EQ(amp().image().gTypParamImage.dblSpanFactor, 10);
    EXPECT_EQ(amp().image().gTypParamImage.dblSpan, 1);
    setParam(1, 0xC0A0, 32768);
    EXPECT_TRUE(fnkReadMeasureGroup(amp(), -1));
    EXPECT_EQ(amp().image().gTypParamImage.dblSpan, 0);
}

// On type 0 nothing is sent and the presets 1 and 5 survive, so this reader does not reset the
// Scaling fields as resetReadGroup would. Type 6 sends 8010, C028 and C025 in that order.
TEST_F(GroupReadersTest, ScalingGroupReadsOnlyTypeSix)
{
    {
        const auto scope = startCase(0, 1, 1);
        amp().image().gTypParamImage.intScalingFlag = 1;
        amp().image().gTypParamImage.dblScalingDisplay1 = 5;
        EXPECT_TRUE(fnkReadScalingGroup(amp(), -1));
        EXPECT_TRUE(sim->commands().empty());
        EXPECT_EQ(amp().image().gTypParamImage.intScalingFlag, 1);
        EXPECT_EQ(amp().image().gTypParamImage.dblScalingDisplay1, 5);
    }

    start(6, 1, 1);
    setParam(1, 0xC025, 77);
    EXPECT_TRUE(fnkReadScalingGroup(amp(), -1));
    EXPECT_EQ(tokens(), (QStringList{"8010", "C028", "C025"}));
    EXPECT_EQ(amp().image().gTypParamImage.dblScalingDisplay1, 77);
}

// The timer reader's reset list holds intHighPowerWind, so the value 3 that the distance reader
// took from 0x801D goes back to 0.
TEST_F(GroupReadersTest, WindFieldsComeFromTheDistanceGroup)
{
    start(6, 1, 1);
    setParam(1, 0x801D, 3);
    EXPECT_TRUE(fnkReadDistanceGroup(amp()));
    EXPECT_EQ(amp().image().gTypParamImage.intHighPowerWind, 3);
    // A page-1 read-back clears them until the distance group reads them again.
    EXPECT_TRUE(fnkReadTimerGroup(amp()));
    EXPECT_EQ(amp().image().gTypParamImage.intHighPowerWind, 0);
}

TEST_F(GroupReadersTest, ScalingRange)
{
    // The outputs start at sentinel values and carry over between blocks. Type 0 with DdMax 500
    // and DdMin 100 gives an upper of 500 − 100 = 400 and a lower of −400.
    double upper = 1, lower = 1, factor = 0;
    int32_t code = -1;
    {
        const auto scope = startCase(0, 1, 1);
        amp().image().gTypParamImage.lngCalculationFunction = 1;
        amp().image().gTypParamImage.dblDdMax = 500;
        amp().image().gTypParamImage.dblDdMin = 100;
        fnkReadScalingRange(amp(), upper, lower, code, factor);
        EXPECT_EQ(upper, 400);
        EXPECT_EQ(lower, -400);
        EXPECT_EQ(code, 1);   // area "D6" of the emulator's type-0 channel
        EXPECT_EQ(factor, 1000);
    }

    {
        const auto scope = startCase(4, 1, 1);
        amp().image().gTypParamImage.dblDdMax = 500;
        fnkReadScalingRange(amp(), upper, lower, code, factor);
        EXPECT_EQ(upper, 59999);
        EXPECT_EQ(lower, -19999);
    }

    start(2, 1, 1);
    amp().image().gTypParamImage.dblDdMax = 60;
    // With this flag at 1, the first call turns DdMax 60 into 60000 and clears the flag, so the
    // second call leaves 60000 unchanged.
    amp().image().gIntDisplayRangeTenths = 1;
    fnkReadScalingRange(amp(), upper, lower, code, factor);
    EXPECT_EQ(amp().image().gTypParamImage.dblDdMax, 60000);
    EXPECT_EQ(amp().image().gIntDisplayRangeTenths, 0);
    fnkReadScalingRange(amp(), upper, lower, code, factor);
    EXPECT_EQ(amp().image().gTypParamImage.dblDdMax, 60000);
    EXPECT_EQ(upper, 60000);
}

// On type 0 in intensity mode, 0xC023 fills DdMin and 0xC024 fills DdMax; type 2 sends nothing and
// sets DdMax to 9999.
TEST_F(GroupReadersTest, DisplayRangeForTheWizard)
{
    {
        const auto scope = startCase(0, 1, 1);
        amp().image().gTypParamImage.lngIntensityMode = 1;
        setParam(1, 0xC023, 40000);
        setParam(1, 0xC024, 50000);
        EXPECT_TRUE(fnkReadDisplayRange(amp(), -1));
        EXPECT_EQ(amp().image().gTypParamImage.dblDdMax, 50000);
        EXPECT_EQ(amp().image().gTypParamImage.dblDdMin, 40000);
    }

    start(2, 1, 1);
    amp().image().gTypParamImage.lngIntensityMode = 1;
    EXPECT_TRUE(fnkReadDisplayRange(amp(), -1));
    EXPECT_TRUE(sim->commands().empty());
    EXPECT_EQ(amp().image().gTypParamImage.dblDdMax, 9999);
}

// Types 3 and 2 return true without sending a command; on type 0 the resume writes 1045 to 0xC050.
TEST_F(GroupReadersTest, ProbesAndResume)
{
    {
        const auto scope = startCase(3, 1, 1);
        EXPECT_TRUE(fnkProbeChannel(amp(), 1));
        EXPECT_TRUE(sim->commands().empty());
    }

    {
        const auto scope = startCase(2, 1, 1);
        EXPECT_TRUE(subResumeMonitoring(amp()));
        EXPECT_TRUE(sim->commands().empty());
    }

    start(0, 1, 1);
    EXPECT_TRUE(subResumeMonitoring(amp()));
    EXPECT_EQ(sim->param(1, 0xC050), 1045);
    EXPECT_TRUE(fnkProbeChannel(amp(), 1));
}

// The code follows the sum lo + lw that the failure message prints: 58 gives 0, 59 and 598 give 1,
// 599 gives 2, 5999 gives 3 and 59999 gives 4.
TEST_F(GroupReadersTest, PointFromLoLw)
{
    const struct {
        int lo, lw, code;
    } cases[] = {{0, 58, 0}, {0, 59, 1}, {300, 298, 1}, {599, 0, 2}, {5998, 1, 3}, {59998, 1, 4}};
    for (const auto& c : cases) {
        const auto scope = startCase(0, 1, 1);
        int32_t code = -1;
        double factor = -1;
        subPointFromLoLw(amp().image(), 0, c.lo, c.lw, code, factor);
        EXPECT_EQ(code, c.code) << c.lo << "+" << c.lw;
        EXPECT_EQ(factor, fnkPointFactor(c.code));
        // Preset to 7 so the check shows that lo −10 with lw 2 leaves the code untouched.
        code = 7;
        subPointFromLoLw(amp().image(), 0, -10, 2, code, factor);
        EXPECT_EQ(code, 7);
    }
}

// What a refused read does, reader by reader.
TEST_F(GroupReadersTest, FailurePolicies)
{
    // Ends means one appEnds, Reported means one entry in reported, and FalseOnly means neither.
    // The caller matters: 02018005 ends the measure read when the second argument is −1 but only
    // fails it when it is 0, and 02018000 is reported by the timer read on type 0 yet ends it on
    // type 1.
    enum Outcome { Ends, FalseOnly, Reported };
    const struct {
        int type;
        const char* refused;
        std::function<bool()> read;
        Outcome outcome;
    } cases[] = {
        {1, "0201C042", [this] { return fnkReadMeasureGroup(amp(), -1); }, FalseOnly},
        {1, "02018005", [this] { return fnkReadMeasureGroup(amp(), -1); }, Ends},
        {1, "02018005", [this] { return fnkReadMeasureGroup(amp(), 0); }, FalseOnly},
        {3, "02018016", [this] { return fnkReadMeasureGroup(amp(), -1); }, FalseOnly},
        {0, "02018000", [this] { return fnkReadTimerGroup(amp()); }, Reported},
        {6, "0201801E", [this] { return fnkReadTimerGroup(amp()); }, Reported},
        {1, "02018000", [this] { return fnkReadTimerGroup(amp()); }, Ends},
        {0, "0201C017", [this] { return fnkReadTimerGroup(amp()); }, Ends},
        {2, "02018012", [this] { return fnkReadTriggerGroup(amp()); }, Ends},
        {6, "02018010", [this] { return fnkReadScalingGroup(amp(), 0); }, FalseOnly},
        {6, "02018010", [this] { return fnkReadScalingGroup(amp(), -1); }, Ends},
        {4, "0201C02A", [this] { return fnkReadMonitorFocusGroup(amp(), 0); }, FalseOnly},
        {5, "02018003", [this] { return fnkReadDisplayGroup(amp()); }, Ends},
        {0, "0201800E", [this] { return fnkReadZeroResetGroup(amp()); }, Reported},
        {2, "0201800E", [this] { return fnkReadZeroResetGroup(amp()); }, Ends},
        {4, "0201801F", [this] { return fnkReadDistanceGroup(amp()); }, Ends},
        {4, "0201C013", [this] { return fnkReadBankNumber(amp()); }, Ends},
        {1, "0201C000", [this] { return fnkProbeHighThreshold(amp()); }, FalseOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " " << c.refused);
        const auto scope = startCase(c.type, 1, 1);
        // Refused quietly: the amplifier answers with a code the link shows no box for.
        sim->addFault({c.refused, ampsim::FaultKind::Response, "230F"});
        EXPECT_FALSE(c.read());
        EXPECT_EQ(appEnds, c.outcome == Ends ? 1 : 0);
        EXPECT_EQ(reported.size(), c.outcome == Reported ? 1 : 0);
    }
}

// A value that does not fit its field is a run-time fault: message 432 and False, the
// program goes on.
TEST_F(GroupReadersTest, ValueBeyondTheFieldIsReported)
{
    start(6, 1, 1);
    // 40000 lies above 32767, the top of a signed 16-bit range.
    setParam(1, 0xC04A, 40000);   // the measuring time is a 16-bit field
    EXPECT_FALSE(fnkReadMeasureGroup(amp(), -1));
    EXPECT_EQ(reported.size(), 1);
    EXPECT_EQ(appEnds + immediateEnds, 0);
}
