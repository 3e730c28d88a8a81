/*
 * Runs fnkReadAllSettings and the per-type block readers against the amplifier emulator, then
 * checks three things: the requests the emulator received (as tokens relative to the current
 * channel), the parameter image fields left behind, and the hook counters for program ends,
 * message boxes and reported errors. Faults added to the emulator by command prefix make chosen
 * reads answer with an error code, which exercises each failure policy. The block readers take a
 * flag, and the cases show that 0 leaves a failure to the caller while -1 ends the program.
 */
#include "link/amplifier.h"
#include "link/read_all.h"

#include "link/group_readers.h"
#include "test_support/read_all_emulator.h"

#include <gtest/gtest.h>

using readtest::EmulatorFixture;
using readtest::expectedReadAll;
using readtest::words;

namespace {

// Adds nothing to the fixture; each case starts its own emulator through start or startCase.
class ReadAllTest : public EmulatorFixture {};

} // namespace

// Every amplifier type, on channel 1 and on channel 2 of a two-channel unit: the exact
// requests in order, and the program goes on.
TEST_F(ReadAllTest, SendsTheReadsOfEachTypeOnBothChannels)
{
    // Types 0 to 6 on a two-channel unit, with channel 2 current as well as 1, so reads aimed at
    // the other channel appear with their "@n" suffix in the tokens.
    for (int type = 0; type <= 6; ++type) {
        for (int channel : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " channel " << channel);
            // Held for the loop body so each iteration runs on a setup of its own.
            const auto scope = startCase(type, 2, channel);
            EXPECT_TRUE(fnkReadAllSettings(amp()));
            EXPECT_EQ(tokens(), expectedReadAll(type, channel));
            EXPECT_EQ(appEnds, 0);
            EXPECT_EQ(immediateEnds, 0);
            EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('|')).toStdString();
            // The channel count of 2 comes from the unit during the read-all.
            EXPECT_EQ(amp().image().gDblChCount, 2);
        }
    }
}

TEST_F(ReadAllTest, FillsTheImageAsTheAmplifierHoldsIt)
{
    ampsim::SystemConfig config = ampsim::defaultConfig();
    ampsim::ChannelConfig ch = ampsim::defaultChannel(1);
    // Expected results with decimal code 2 (point 2, factor 100): 59999 reads as 599.99, -1999 as
    // -19.99, range 12345 and -500 as 123.45 and -5, and firmware 1234 as "1.234".
    ch.firmware = 1234;
    ch.decimalCode = 2;
    ch.directCode = 9;
    ch.rangeMax = 12345;
    ch.rangeMin = -500;
    ch.params[0xC000] = 59999;
    ch.params[0xC004] = -1999;
    ch.params[0x8010] = 1;
    ch.params[0xC027] = 3;
    ch.params[0x800C] = 6;   // sub-display 6 of type 1 is held as 0
    config.channels = {ch};
    // The read-all moves current channel 0 to 1, the only channel.
    start(config, 0);   // channel 0 becomes the last channel
    ASSERT_TRUE(fnkReadAllSettings(amp()));
    const typParamImage& p = amp().image().gTypParamImage;
    EXPECT_EQ(amp().image().gIntCurCh, 1);
    EXPECT_EQ(amp().image().gAryAmpVersion[1], QStringLiteral("1.234"));
    EXPECT_EQ(p.lngPoint, 2);
    EXPECT_EQ(p.dblPointFactor, 100);
    EXPECT_DOUBLE_EQ(p.dblHighThreshold, 599.99);
    EXPECT_DOUBLE_EQ(p.dblLowThreshold, -19.99);
    EXPECT_DOUBLE_EQ(p.dblRangeMax, 123.45);
    EXPECT_DOUBLE_EQ(p.dblRangeMin, -5);
    EXPECT_EQ(p.lngDirectPoint, 4);   // code 9 is not a decimal code
    EXPECT_EQ(p.dblDirectFactor, 1);
    EXPECT_EQ(p.lngScalingPoint, 3);
    EXPECT_EQ(p.dblScalingFactor, 10);
    EXPECT_EQ(p.lngSubdisplayFunction, 0);
    EXPECT_EQ(p.dblValueMax, 9999999);
}

TEST_F(ReadAllTest, CurrentChannelFollowsTheChannelCount)
{
    // 0 and 5 lie outside 1..3, so the current channel becomes 3, the channel count; 2 is inside
    // and stays.
    for (int before : {0, 5, 2}) {
        const auto scope = startCase(6, 3, before);
        amp().image().gAryAmpType.assign(6, 6);   // the arrays as a larger unit left them
        amp().image().gIntCurCh = static_cast<int16_t>(before);
        ASSERT_TRUE(fnkReadAllSettings(amp()));
        EXPECT_EQ(amp().image().gIntCurCh, before == 2 ? 2 : 3) << before;
    }
}

// The levels a type block reads beside its own fields reach the program through its
// link, in the image's units; the read-all names no window of the program.
TEST_F(ReadAllTest, TypeTwoReportsItsLevelsThroughTheLink)
{
    // Records each level it hears as "name=value", in the order heard.
    struct Heard final : lnk::ReadAllLevels {
        QStringList levels;
        void levelRead(lnk::ReadAllLevel level, double value) override
        {
            levels << QStringLiteral("%1=%2").arg(level == lnk::ReadAllLevel::Hysteresis ? "hysteresis" : "offset")
                          .arg(value);
        }
    } listener;
    // Only type 2 should report, giving C009 and C022 divided by the point factor; with factor 100
    // that is hysteresis 0.25 and offset 1.2. Type 1 reports nothing.
    levelsPart = &listener;
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        const auto scope = startCase(type, 1, 1);
        setParam(1, 0xC009, 25);
        setParam(1, 0xC022, 120);
        listener.levels.clear();
        const QStringList& heard = listener.levels;
        ASSERT_TRUE(fnkReadAllSettings(amp()));
        const double f = amp().image().gTypParamImage.dblPointFactor;
        if (type == 2)
            EXPECT_EQ(heard, (QStringList{QStringLiteral("hysteresis=%1").arg(25 / f),
                                          QStringLiteral("offset=%1").arg(120 / f)}));
        else
            EXPECT_TRUE(heard.isEmpty());
    }
}

// With the image offline the read-all succeeds without sending anything and leaves the image as it
// was.
TEST_F(ReadAllTest, OfflineReadsNothing)
{
    start(6, 1, 1);
    amp().image().gLngOnline = 0;
    amp().image().gTypParamImage.dblHighThreshold = 42;
    EXPECT_TRUE(fnkReadAllSettings(amp()));
    EXPECT_TRUE(sim->commands().empty());
    EXPECT_EQ(amp().image().gTypParamImage.dblHighThreshold, 42);
}

// On platform 1 the read-all pauses between blocks; eight one-second pauses move the fake clock by
// 8000 ms, and events are processed while it waits.
TEST_F(ReadAllTest, PausesBetweenBlocksOnPlatformOne)
{
    struct PlatformOne final : lnk::ReadAllHooks {
        long platform() override { return 1L; }
        void showChannel(int) override {}
    } platformOne;
    readAllPart = &platformOne;
    start(6, 1, 1);
    // The fake clock counts the pauses; the link's own waits do not move it.
    plat::FakeClock clock;
    const int64_t t0 = clock.monotonicMs();
    int processed = 0;
    onEvents = [&] { ++processed; };
    plat::setClock(&clock);
    const bool ok = fnkReadAllSettings(amp());
    plat::setClock(nullptr);
    EXPECT_TRUE(ok);
    EXPECT_EQ(clock.monotonicMs() - t0, 8 * 1000);
    EXPECT_GE(processed, 1);
}

// Failure policies: a failed read anywhere ends the program once; a unit without
// channels and a channel the detection never sized count as failed reads.
TEST_F(ReadAllTest, FailuresEndTheProgram)
{
    // Each case refuses one read with code "2205" for the given type; together they cover the unit
    // reads, parameter reads and area reads.
    const struct {
        const char* pattern;   // command prefix the emulator refuses
        int type;
    } cases[] = {
        {"0601", 6}, {"0501", 6}, {"0201C000", 6}, {"0101D4", 0}, {"0201C042", 2},
        {"0201800C", 4}, {"0201C04F", 4}, {"02018001", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const auto scope = startCase(c.type, 1, 1);
        sim->addFault({c.pattern, ampsim::FaultKind::Response, "2205"});
        // The read fails and exactly one kind of end is counted.
        EXPECT_FALSE(fnkReadAllSettings(amp()));
        // The refusal's box is answered Cancel: the program closes once, normally.
        EXPECT_EQ(appEnds + immediateEnds + normalCloses, 1);
    }
}

// The image's display range counts as the channel's only once its type block has read
// it: a block that fails after clearing it leaves it unknown, whatever came before.
TEST_F(ReadAllTest, TheDisplayRangeIsKnownOnlyAfterItsBlockHasReadIt)
{
    // known is the expected result of the read-all and of displayRangeKnown; an empty prefix
    // refuses nothing.
    const struct {
        int type;
        const char* refused;   // command prefix the emulator refuses; "" none
        bool known;
    } cases[] = {
        {1, "", true}, {6, "", true}, {1, "0101D2", false}, {6, "0101D1", false},
        {0, "0201C091", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.refused) + " type " + std::to_string(c.type));
        const auto scope = startCase(c.type, 1, 1);
        EXPECT_FALSE(amp().image().displayRangeKnown);
        // A refusing case first reads the channel whole to make the range known, so the refused
        // second read shows that it falls back to unknown.
        if (*c.refused) {
            ASSERT_TRUE(fnkReadAllSettings(amp()));   // a channel read whole before
            EXPECT_TRUE(amp().image().displayRangeKnown);
            sim->addFault({c.refused, ampsim::FaultKind::Response, "2205"});
        }
        EXPECT_EQ(fnkReadAllSettings(amp()), c.known);
        EXPECT_EQ(amp().image().displayRangeKnown, c.known);
    }
}

TEST_F(ReadAllTest, NoChannelOrUnknownChannelIsAFailedRead)
{
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels.clear();
    {
        // A unit with no channels gets only the "0601" request and counts as a failed read that
        // ends the program.
        const auto scope = startCase(config, 1);
        EXPECT_FALSE(fnkReadAllSettings(amp()));
        EXPECT_EQ(appEnds, 1);
        EXPECT_EQ(tokens(), words("0601"));
    }

    start(6, 3, 3);
    // The current channel is 3, but the type array only covers channel 1.
    amp().image().gAryAmpType.assign(2, 6);   // sized for one channel only
    EXPECT_FALSE(fnkReadAllSettings(amp()));
    EXPECT_EQ(appEnds, 1);
}

// Type 3 with no self-trigger level clears the image's value to 0 and goes on, with no box and no
// end.
TEST_F(ReadAllTest, TypeThreeWithoutSelfTriggerLevelGoesOn)
{
    start(3, 1, 1);
    amp().image().gTypParamImage.dblSelfTriggerLevel = 7;
    EXPECT_TRUE(fnkReadAllSettings(amp()));
    EXPECT_EQ(amp().image().gTypParamImage.dblSelfTriggerLevel, 0);
    EXPECT_EQ(appEnds + immediateEnds, 0);
    EXPECT_TRUE(shown.isEmpty());
}

// The type blocks alone, as the settings screen runs them.
TEST_F(ReadAllTest, TypeZeroIntensityModeKeepsWholeNumbersAndOrdersTheRange)
{
    // The third case gives C023 above C024; the range still comes out ordered, with the larger
    // value as DdMax.
    const struct {
        int c023, c024;
        double ddMax, ddMin;
    } cases[] = {{100, 300, 300, 100}, {40000, 50000, 50000, 40000}, {300, 100, 300, 100}};
    for (const auto& c : cases) {
        ampsim::SystemConfig config = ampsim::defaultConfig();
        config.channels = {ampsim::defaultChannel(0)};
        config.channels[0].decimalCode = 2;
        // Intensity mode 1 makes point 4 and factor 1 apply despite decimal code 2, so 1234 stays
        // 1234 and 40000/50000 stay whole.
        config.channels[0].params[0x8004] = 1;
        config.channels[0].params[0x8010] = 0;
        config.channels[0].params[0xC000] = 1234;
        config.channels[0].params[0xC023] = c.c023;
        config.channels[0].params[0xC024] = c.c024;
        const auto scope = startCase(config, 1);
        EXPECT_TRUE(fnkReadBlockType0(amp(), 0));
        const typParamImage& p = amp().image().gTypParamImage;
        EXPECT_EQ(p.dblDdMax, c.ddMax);
        EXPECT_EQ(p.dblDdMin, c.ddMin);
        EXPECT_EQ(p.lngPoint, 4);
        EXPECT_EQ(p.dblPointFactor, 1);
        EXPECT_EQ(p.dblHighThreshold, 1234);
    }
}

TEST_F(ReadAllTest, TypeTwoDisplayRangeByIntensityMode)
{
    // Intensity mode 0 with C091 500 and C092 100 gives the range 60/40 and sets
    // gIntDisplayRangeTenths to 1.
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels = {ampsim::defaultChannel(2)};
    config.channels[0].params[0x8004] = 0;
    config.channels[0].params[0xC091] = 500;
    config.channels[0].params[0xC092] = 100;
    {
        const auto scope = startCase(config, 1);
        EXPECT_TRUE(fnkReadBlockType2(amp(), 0));
        EXPECT_EQ(amp().image().gTypParamImage.dblDdMax, 60);
        EXPECT_EQ(amp().image().gTypParamImage.dblDdMin, 40);
        EXPECT_EQ(amp().image().gIntDisplayRangeTenths, 1);
    }

    // Mode 1 gives the fixed range 9999/0 and resets the tenths flag that was left at 1.
    config.channels[0].params[0x8004] = 1;
    start(config, 1);
    amp().image().gIntDisplayRangeTenths = 1;
    EXPECT_TRUE(fnkReadBlockType2(amp(), 0));
    EXPECT_EQ(amp().image().gTypParamImage.dblDdMax, 9999);
    EXPECT_EQ(amp().image().gTypParamImage.dblDdMin, 0);
    EXPECT_EQ(amp().image().gIntDisplayRangeTenths, 0);
}

TEST_F(ReadAllTest, DecimalCodesOutsideTheirRange)
{
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels = {ampsim::defaultChannel(5)};
    // Decimal code 7 and direct code 9 both fall outside their range, so both points become 4 and
    // the factor 1.
    config.channels[0].decimalCode = 7;
    config.channels[0].directCode = 9;
    start(config, 1);
    EXPECT_TRUE(fnkReadBlockType5(amp(), 0));
    EXPECT_EQ(amp().image().gTypParamImage.lngPoint, 4);
    EXPECT_EQ(amp().image().gTypParamImage.dblPointFactor, 1);
    EXPECT_EQ(amp().image().gTypParamImage.lngDirectPoint, 4);
}

TEST_F(ReadAllTest, TypeSixThresholdsUseTheDirectCode)
{
    ampsim::SystemConfig config = ampsim::defaultConfig();
    config.channels = {ampsim::defaultChannel(6)};
    // Direct code 2 scales the threshold, so 12345 reads as 123.45, while the range stays raw at
    // 4321.
    config.channels[0].directCode = 2;
    config.channels[0].rangeMax = 4321;
    config.channels[0].params[0xC000] = 12345;
    start(config, 1);
    // Set beforehand to show that type 6 leaves the decimal point and factor alone.
    amp().image().gTypParamImage.lngPoint = 3;
    amp().image().gTypParamImage.dblPointFactor = 0;
    EXPECT_TRUE(fnkReadBlockType6(amp(), 0));
    EXPECT_DOUBLE_EQ(amp().image().gTypParamImage.dblHighThreshold, 123.45);
    EXPECT_EQ(amp().image().gTypParamImage.dblRangeMax, 4321);
    EXPECT_EQ(amp().image().gTypParamImage.lngPoint, 3);
    EXPECT_EQ(amp().image().gTypParamImage.dblPointFactor, 0);
}

TEST_F(ReadAllTest, BlockFailureByEndFlag)
{
    {
        const auto scope = startCase(1, 1, 1);
        // Refusal "230F" on the high threshold: with flag 0 the block returns false, clears the
        // threshold, keeps the version read before, and ends nothing; the same refusal with flag
        // -1 ends the program once.
        sim->addFault({"0201C000", ampsim::FaultKind::Response, "230F"});
        amp().image().gTypParamImage.dblHighThreshold = 5;
        EXPECT_FALSE(fnkReadBlockType1(amp(), 0));
        EXPECT_EQ(amp().image().gTypParamImage.dblHighThreshold, 0);
        EXPECT_EQ(appEnds, 0);
        EXPECT_EQ(amp().image().gAryAmpVersion[1], QStringLiteral("1.500"));   // read before the failure
        EXPECT_FALSE(fnkReadBlockType1(amp(), -1));
        EXPECT_EQ(appEnds, 1);
    }

    // The three reads after the display range of type 2 are reported whatever the flag.
    start(2, 1, 1);
    // With flag 0, refusing C022 after the type 2 display range still reports one error but ends
    // nothing.
    sim->addFault({"0201C022", ampsim::FaultKind::Response, "230F"});
    EXPECT_FALSE(fnkReadBlockType2(amp(), 0));
    EXPECT_EQ(reported.size(), 1);
    EXPECT_EQ(appEnds, 0);
}
