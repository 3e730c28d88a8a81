// The roles the screens see of the amplifier, over a scripted port: the live read
// hands its asker the readings it decoded and tells the feed's subscribers, and the
// roles' other calls put their commands on the wire.
#include "link/amplifier.h"
#include "link/tests/link_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace linktest;

class AmplifierRoles : public LinkFixture {
protected:
    void answerOk(const char* requestCode, const QByteArray& data = {})
    {
        port.queue(reply("00", QString::fromLatin1(requestCode), "0000", data));
    }
};

struct Told final : lnk::ReadingSubscriber {
    void takeReadings(lnk::ReadingAsker asker, const lnk::ReadingTable& readings) override
    {
        askers.push_back(asker);
        values.push_back(readings.size() > 2 ? readings[2].ofKind(1).value : 0);
    }
    std::vector<lnk::ReadingAsker> askers;
    std::vector<double> values;
};

// Output 2, kind 1, one decimal: -0.3 (raw FFFFFFFB, value least significant byte first).
const QByteArray kEntryOutput2 = "00020011" "FBFFFFFF";

TEST_F(AmplifierRoles, TheLiveReadHandsItsReadingsBackAndTellsTheOthers)
{
    Told others;
    lnk::LiveReads& live = amp();
    live.feed().subscribe(others);

    answerOk("0101", kEntryOutput2);
    lnk::LiveRead read = live.readMeasurements(lnk::ReadingAsker::Logging, false);
    EXPECT_EQ(port.commands().last(), "0101F00000000001");
    EXPECT_EQ(read.code, "0000");
    ASSERT_TRUE(read.decoded);
    ASSERT_GT(read.readings.size(), 2u);
    EXPECT_DOUBLE_EQ(read.readings[2].ofKind(1).value, -0.3);
    EXPECT_EQ(others.askers, std::vector<lnk::ReadingAsker>{lnk::ReadingAsker::Logging});
    EXPECT_EQ(others.values, std::vector<double>{-0.3});

    // A reply cut in the middle of an entry is damaged: nobody is told, nothing handed back.
    answerOk("0101", QByteArray(kEntryOutput2).chopped(2));
    read = live.readMeasurements(lnk::ReadingAsker::Graph, false);
    EXPECT_EQ(read.code, "0000");
    EXPECT_FALSE(read.decoded);
    EXPECT_TRUE(read.readings.empty());
    EXPECT_EQ(others.askers.size(), 1u);

    // A read the amplifier refused: its code, no readings, nobody told.
    port.queue(reply("00", "0101", "1001"));
    read = live.readMeasurements(lnk::ReadingAsker::DigitalDisplay, true);
    EXPECT_EQ(read.code, "1001");
    EXPECT_FALSE(read.decoded);
    EXPECT_EQ(others.askers.size(), 1u);
    live.feed().unsubscribe(others);
}

TEST_F(AmplifierRoles, WindAndAcuReads)
{
    lnk::LoggingReads& live = amp();
    answerOk("0101", "0123");
    const lnk::Answer wind = live.readWind(3);
    EXPECT_EQ(wind.code, "0000");
    EXPECT_EQ(port.commands().last(), "0101DF0003000001");
    ASSERT_GE(wind.reply.size(), 2u);
    EXPECT_EQ((wind.reply[wind.reply.size() - 2] << 8) | wind.reply.back(), 0x0123);

    // ACU 1 is slot parameter 32 ("C020") of slot 44.
    answerOk("0201", "C0202C008001" "0000000C");
    double value = 0;
    EXPECT_EQ(live.readAcu(1, value), "0000");
    EXPECT_EQ(port.commands().last(), "0201C0202C008001");
    EXPECT_EQ(value, 12);
}

TEST_F(AmplifierRoles, TheSettingsCallsPutTheirCommandsOnTheWire)
{
    lnk::SettingsAccess& settings = amp();
    answerOk("0202");
    EXPECT_EQ(settings.writeParam("C008", 2, -12, 0), "0000");
    EXPECT_EQ(port.commands().last(), "0202C00800028001" "0100000C");

    answerOk("0201", "C00000018001" "0100" "01F4");
    double value = 0;
    EXPECT_EQ(settings.readParam("C000", 1, value, 0), "0000");
    EXPECT_EQ(port.commands().last(), "0201C00000018001");
    EXPECT_EQ(value, -500);

    answerOk("3005");
    EXPECT_EQ(settings.sendOperation("56", 1, "0000", -1), "0000");
    EXPECT_EQ(port.commands().last(), "3005" "56" "01" "0000");

    answerOk("3005");
    EXPECT_EQ(settings.sendAfterChange(), "0000");
    EXPECT_EQ(port.commands().last(), "3005" "97" "00" "0000");

    // Calculation mode 0 of a two-channel unit (older command form): the current channel,
    // then channel 1 after its E1 read.
    amp().image().gIntNewCmdSupport = 0;
    amp().image().gIntCurCh = 2;
    amp().image().gAryAmpType = {0, 0, 0};
    answerOk("0202");
    answerOk("0101");
    answerOk("0202");
    EXPECT_TRUE(settings.setCalculationMode(0));
    EXPECT_EQ(port.commands().mid(port.commands().size() - 3),
              (QStringList{"0202800200028001" "0000", "0101E10001000001", "0202800200018001" "0000"}));

    // Page 7 has nothing to read; a page that does not exist reads nothing and fails.
    const qsizetype sent = port.commands().size();
    EXPECT_TRUE(settings.readGroup(7, 0));
    EXPECT_FALSE(settings.readGroup(10, 0));
    EXPECT_FALSE(settings.readGroup(-1, 0));
    EXPECT_EQ(port.commands().size(), sent);
}

// The calls the settings pages, the settings files and the bank panel have beyond the
// parameter access: each puts the command of its job on the wire.
TEST_F(AmplifierRoles, TheSettingsScreensOwnCallsPutTheirCommandsOnTheWire)
{
    lnk::SlotAccess& settings = amp();

    // Operation with a value: the value's magnitude in four hexadecimal digits.
    answerOk("3005");
    EXPECT_EQ(settings.sendOperationValue("56", 1, -300), "0000");
    EXPECT_EQ(port.commands().last(), "3005" "56" "01" "012C");

    // Slot parameter 32 of slot 44: the number comes back as the family letter and hex3.
    answerOk("0201", "C0202C008001" "0000000C");
    QString number = QStringLiteral("32");
    double value = 0;
    EXPECT_EQ(settings.readSlotParam("C", number, 44, value, 2), "0000");
    EXPECT_EQ(port.commands().last(), "0201C0202C008001");
    EXPECT_EQ(number, "C020");
    EXPECT_EQ(value, 12);

    answerOk("0202");
    number = QStringLiteral("1");
    EXPECT_EQ(settings.writeSlotParam("C", number, 17, 5, 2), "0000");
    EXPECT_TRUE(port.commands().last().startsWith("0202C00111008001")) << port.commands().last().toStdString();

    // Every ACU unit's signal off: the frame goes to the broadcast address.
    answerOk("0202");
    settings.writeParamWithHeader("D001", 0xE101, 0, 0, "00FF0");
    EXPECT_EQ(port.frames.last().mid(1, 5), "00FF0");
    EXPECT_EQ(port.commands().last(), "0202D001E101800100000000");
}

// The graph screen's calls beyond the live read: the set-up of a run through the live
// reads, another channel's display range through the settings.
TEST_F(AmplifierRoles, TheGraphScreensOwnCallsPutTheirCommandsOnTheWire)
{
    lnk::GraphReads& live = amp();
    lnk::RangeAreas& settings = amp();

    // The time base: unit operation "80" with 35.
    answerOk("3005");
    EXPECT_EQ(live.sendTimeBase().code, "0000");
    EXPECT_EQ(port.commands().last(), "3005" "80" "00" "0023");

    // The sampling position 20 %: 4096 - 400 as four hexadecimal digits.
    answerOk("3005");
    EXPECT_EQ(live.sendSamplingPosition(QStringLiteral("3696")).code, "0000");
    EXPECT_EQ(port.commands().last(), "3005" "83" "00" "0E70");

    // Three waves: wave 2 follows judgement unit 12 (hex, no leading zeros), then the
    // count with its two bytes swapped, then the start with its value.
    answerOk("0202");
    EXPECT_EQ(live.selectGraphOutput(2, 12), "0000");
    EXPECT_EQ(port.commands().last(), "0202A01000008001" "02" "C");
    answerOk("0202");
    EXPECT_EQ(live.setGraphWaveCount(3), "0000");
    EXPECT_EQ(port.commands().last(), "0202A01100008001" "0300");
    answerOk("3005");
    EXPECT_EQ(live.startGraph(36), "0000");
    EXPECT_EQ(port.commands().last(), "3005" "80" "00" "0024");

    // Channel 3's decimal code, one element.
    answerOk("0101", "0003");
    const lnk::Answer point = settings.readRangeArea(QStringLiteral("D3"), 3);
    EXPECT_EQ(point.code, "0000");
    EXPECT_EQ(port.commands().last(), "0101D30003000001");
    ASSERT_GE(point.reply.size(), 2u);
    EXPECT_EQ(point.reply.back(), 0x03);
}

// The one call the wave files and the one-shot viewer make of the settings role: a file
// of other decimals, loaded offline, moves the image's levels to the file's decimal point
// (12.345 under code 1, factor 1000, is 123.45 under code 2, factor 100). It works on the
// image alone: nothing goes on the wire. A code without a factor changes nothing and is
// reported.
TEST_F(AmplifierRoles, TheWaveFilesOwnCallMovesTheDecimalPointWithNothingOnTheWire)
{
    lnk::ImageDefaults& settings = amp();
    typParamImage& p = amp().image().gTypParamImage;
    p.lngPoint = 1;
    p.dblPointFactor = 1000;
    p.dblHighThreshold = 12.345;
    p.lngLo = 25;
    settings.rescaleOnPointChange(0, 1, 2);
    EXPECT_DOUBLE_EQ(p.dblHighThreshold, 123.45);
    EXPECT_EQ(p.lngLo, 250);
    EXPECT_EQ(p.lngPoint, 2);
    EXPECT_EQ(p.dblPointFactor, 100);
    EXPECT_TRUE(reportedErrors.isEmpty());

    settings.rescaleOnPointChange(0, 2, 5);
    EXPECT_DOUBLE_EQ(p.dblHighThreshold, 123.45);
    EXPECT_EQ(p.lngPoint, 2);
    EXPECT_EQ(reportedErrors.size(), 1);
    EXPECT_TRUE(port.frames.isEmpty());
}

} // namespace
