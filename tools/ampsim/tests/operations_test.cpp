#include <gtest/gtest.h>

#include "tools/ampsim/device.h"

namespace ampsim {
namespace {

SystemConfig oneChannel(int type)
{
    SystemConfig c = defaultConfig();
    c.channels = {defaultChannel(type)};
    return c;
}

std::string send(Device& d, const std::string& cmd, int64_t at = 0, const std::string& header = "00000")
{
    return replyBody(d.handle(header, cmd, at));
}

const std::string kOk = "00000030050000";

TEST(Operations, TeachingSetsThresholdsFromTheLiveValue)
{
    Device d(oneChannel(0));
    d.live().freezeAt(3000);
    // Position teaching: the threshold becomes the present value.
    ASSERT_EQ(send(d, "300530010000"), kOk);
    const int64_t first = d.param(1, 0xC000);
    // Two-point: the middle of the first and the second reading.
    d.live().freezeAt(8000);
    ASSERT_EQ(send(d, "300530010000"), kOk);
    const int64_t a = d.param(1, 0xC000);
    d.live().freezeAt(13000);
    ASSERT_EQ(send(d, "300531010000"), kOk);
    d.live().freezeAt(std::nullopt);
    const int64_t b = d.param(1, 0xC000);
    EXPECT_NE(first, a);
    EXPECT_NE(a, b);
    // LOW by "34" leaves HIGH alone.
    ASSERT_EQ(send(d, "300534010000", 2000), kOk);
    EXPECT_EQ(d.param(1, 0xC000), b);
    // Automatic teaching over a whole period puts HIGH inside the swing.
    ASSERT_EQ(send(d, "300532010000", 0), kOk);
    ASSERT_EQ(send(d, "300533010000", 30000), kOk);
    const LiveSource src = liveSourceFor(d.channel(1), 1);
    EXPECT_LT(d.param(1, 0xC000), src.centre + src.amplitude);
    EXPECT_GT(d.param(1, 0xC000), src.centre);
}

TEST(Operations, StateChangesByCode)
{
    struct Case {
        int type;
        const char* prepare;     // a write before the operation, or ""
        const char* operation;
        uint16_t code;
        int64_t expected;
    };
    const Case cases[] = {
        // initialize: back to the type's defaults
        {0, "0202C00000018001" "00000001", "30053A010000", 0xC000, 50000},
        {4, "0202C00000018001" "00000001", "300556010000", 0xC000, 59999},
        // automatic hysteresis: a hundredth of the threshold band
        {0, "", "30053B010000", 0xC008, 200},
        {1, "", "30053B010000", 0xC009, 799},
        // scaling executed: scaling on
        {1, "", "300541010000", 0x8010, 1},
        // linearity readings for material 1: distance 0 -> third flag, 100 -> first
        {1, "0202801500018001" "0100", "300564010000", 0xC037, 1},
        {1, "0202801500018001" "0100", "300566010000", 0xC035, 1},
    };
    for (const Case& c : cases) {
        Device d(oneChannel(c.type));
        if (*c.prepare) {
            ASSERT_EQ(send(d, c.prepare), "00000002020000");
        }
        EXPECT_EQ(send(d, c.operation), kOk) << c.operation;
        EXPECT_EQ(d.param(1, c.code), c.expected) << c.operation;
    }
}

TEST(Operations, AreRecordedAndRefusedForMissingChannels)
{
    Device d(oneChannel(6));
    EXPECT_EQ(send(d, "300597000000"), kOk);
    EXPECT_EQ(send(d, "300580000023"), kOk);
    EXPECT_EQ(d.graphTimeBase(), 0x23u);
    EXPECT_EQ(send(d, "300545010123"), kOk);
    EXPECT_EQ(d.outputCounts().at(1), 0x123u);
    EXPECT_EQ(send(d, "30053A050000"), "00000030052205");   // channel 5 is not there
    // The graph's output selection: wave 1 follows output 5, three waves in all.
    EXPECT_EQ(send(d, "0202A01000008001" "015"), "00000002020000");
    EXPECT_EQ(send(d, "0202A01100008001" "0300"), "00000002020000");
    EXPECT_EQ(d.graphWrites().at("A010"), "015");
    EXPECT_EQ(d.graphWrites().at("A011"), "0300");
    ASSERT_EQ(d.operations().size(), 4u);
    EXPECT_EQ(d.operations()[1].info, "0023");
}

TEST(Operations, InterfaceUnitIdentificationAndInitialize)
{
    SystemConfig c = defaultConfig();
    c.channels = {defaultChannel(6), defaultChannel(6)};
    Device d(c);
    EXPECT_EQ(send(d, "30054F020000"), kOk);
    EXPECT_EQ(send(d, "30054D020000"), kOk);
    EXPECT_TRUE(d.channelAppeal().at(2));
    EXPECT_EQ(send(d, "30054E020000"), kOk);
    EXPECT_FALSE(d.channelAppeal().at(2));

    // ACU units are addressed through the frame header; the reply keeps the address.
    EXPECT_EQ(send(d, "0202D001E1008001" "00000000", 0, "00430"), "00430002020000");
    EXPECT_TRUE(d.unitAppeal().at(3));
    EXPECT_EQ(send(d, "0202D001E1018001" "00000000", 0, "00FF0"), "00FF0002020000");
    EXPECT_FALSE(d.unitAppeal().at(255));
    EXPECT_EQ(send(d, "0201C00000018001", 0, "00430"), "00430002012205");

    // Area parameters in slots 16..24, then the unit's initialize.
    EXPECT_EQ(send(d, "0202C00012008001" "00000005"), "00000002020000");
    EXPECT_EQ(send(d, "0201C00012008001"), "00000002010000C0001200800100000005");
    EXPECT_EQ(send(d, "0202A00600008001" "0000"), "00000002020000");
    EXPECT_EQ(send(d, "300555000000"), kOk);
    EXPECT_EQ(send(d, "0201C00012008001"), "00000002010000C0001200800100000000");
    EXPECT_EQ(send(d, "0201C00712008001"), "00000002010000C0071200800100000004");
    EXPECT_EQ(d.systemParam(6), 1);
}

TEST(Operations, FirmwareTransferCommands)
{
    Device d(oneChannel(6));
    // A write must be prepared first.
    EXPECT_EQ(send(d, "300551010C00"), "00000030052204");
    EXPECT_EQ(send(d, "300550010000"), kOk);
    EXPECT_EQ(send(d, "300551010C00"), kOk);
    EXPECT_EQ(d.takeAfterReply(), AfterReply::StartXmodemReceive);
    std::vector<uint8_t> image(kImageSize, 0x5A);
    image[kImageInfoOffset + 5] = 0x28;   // firmware number 1064, little-endian
    image[kImageInfoOffset + 6] = 0x04;
    d.finishReceive(image);
    EXPECT_EQ(send(d, "300554010000"), kOk);
    EXPECT_FALSE(d.transferPrepared());
    EXPECT_EQ(send(d, "300553010000"), kOk);
    EXPECT_EQ(d.channel(1).firmware, 1064);
    // The read-back sends what was written.
    EXPECT_EQ(send(d, "300552010C00"), kOk);
    EXPECT_EQ(d.takeAfterReply(), AfterReply::StartXmodemSend);
    EXPECT_EQ(d.readBackImage(), image);

    // The interface unit (unit 0) takes the version into its attribute text.
    EXPECT_EQ(send(d, "300550000000"), kOk);
    EXPECT_EQ(send(d, "300551000C00"), kOk);
    image[kImageInfoOffset + 5] = 0xD0;   // 2000
    image[kImageInfoOffset + 6] = 0x07;
    d.finishReceive(image);
    EXPECT_EQ(send(d, "300553000000"), kOk);
    EXPECT_EQ(d.controllerVersion(), "V2.000 B1.000 A1.000");
}

} // namespace
} // namespace ampsim
