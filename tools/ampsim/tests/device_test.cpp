#include <gtest/gtest.h>

#include "tools/ampsim/device.h"

namespace ampsim {
namespace {

// A two-channel system: a type-0 amplifier on channel 1, the air-particle type on 2.
SystemConfig twoChannels()
{
    SystemConfig c = defaultConfig();
    c.channels.clear();
    c.channels.push_back(defaultChannel(0));
    c.channels.push_back(defaultChannel(6));
    c.channels[0].params[0xC000] = 500;
    c.channels[0].params[0xC004] = -500;
    c.channels[0].params[0x8001] = 3;
    return c;
}

std::string body(Device& d, const std::string& command)
{
    return replyBody(d.handle("00000", command, 0));
}

TEST(DeviceReplies, CommandShapes)
{
    struct Case {
        const char* command;
        const char* body;
    };
    const Case cases[] = {
        // status: raw "00" and the channel count as two hex digits
        {"0601", "000000060100000002"},
        // one-byte parameter: address echo, value, 00h
        {"0201800100018001", "0000000201000080010001800103" "00"},
        // signed parameters: sign byte, 00h, 16-bit magnitude
        {"0201C00000018001", "00000002010000C00000018001" "000001F4"},
        {"0201C00400018001", "00000002010000C00400018001" "010001F4"},
        // firmware number and type code: two leading bytes, then the value
        {"0101D40002000001", "00000001010000" "0001" "05DC"},
        {"0101D50002000001", "000000010100000001000A"},
        {"0101D50001000001", "0000000101000000010001"},
        // parameter read of a channel that is not there
        {"0201C00000098001", "00000002012205"},
        // a command shape the unit does not know
        {"7777", "00000F77772205"},
    };
    for (const Case& c : cases) {
        Device d(twoChannels());
        EXPECT_EQ(body(d, c.command), c.body) << c.command;
    }
}

TEST(DeviceReplies, AttributeTextCarriesModelAndVersions)
{
    Device d(defaultConfig());
    const Reply r = d.handle("00000", "0501", 0);
    ASSERT_TRUE(r.raw);
    const std::string text(r.data.begin(), r.data.end());
    EXPECT_EQ(text.substr(0, 7), "KS-CU02");
    EXPECT_NE(text.substr(0, 7).find("KS-"), std::string::npos);
    EXPECT_EQ(text.substr(20), "V1.500 B1.000 A1.000");
}

TEST(DeviceWrites, ValueFormsAreStoredAndReadBack)
{
    struct Case {
        const char* write;
        int channel;
        uint16_t code;
        int64_t stored;
    };
    const Case cases[] = {
        {"0202C00800018001" "0100000C", 1, 0xC008, -12},
        {"0202C00000018001" "00001388", 1, 0xC000, 5000},
        {"0202800100018001" "0500", 1, 0x8001, 5},
        {"0202800100028001" "2C00", 2, 0x8001, 0x2C},
    };
    for (const Case& c : cases) {
        Device d(twoChannels());
        EXPECT_EQ(body(d, c.write), "00000002020000") << c.write;
        EXPECT_EQ(d.param(c.channel, c.code), c.stored) << c.write;
    }
}

TEST(DeviceWrites, MalformedValuesAndReadOnlyCodesAreRefused)
{
    const char* refused[] = {
        "0202C00000018001" "0200000C",   // sign word neither 0000 nor 0100
        "0202C00000018001" "00",         // too short
        "0202800100018001" "05FF",       // byte form with a non-zero second byte
        "0202C00000018001" "0000XYZW",   // not hex
    };
    for (const char* cmd : refused) {
        Device d(twoChannels());
        EXPECT_EQ(body(d, cmd), "00000002022205") << cmd;
        EXPECT_EQ(d.param(1, 0xC000), 500) << cmd;
    }
    Device d(twoChannels());
    EXPECT_EQ(body(d, "0202C07000018001" "00000001"), "00000002022203");
}

TEST(DeviceUnit, BanksSlotsAndSystemSettings)
{
    Device d(twoChannels());
    ASSERT_EQ(d.bankCount(), 4);
    // slot item and a 32-bit slot parameter in bank 0
    EXPECT_EQ(body(d, "0202800103008001" "6400"), "00000002020000");
    EXPECT_EQ(body(d, "0202C00A03008001" "00011170"), "00000002020000");
    EXPECT_EQ(body(d, "0201C00A03008001"), "00000002010000C00A03008001" "00011170");
    EXPECT_EQ(body(d, "0202C00A03008001" "FFFFFFFF"), "00000002020000");
    EXPECT_EQ(body(d, "0201C00A03008001"), "00000002010000C00A03008001" "FFFFFFFF");
    // bank 2 is empty; selecting a bank that does not exist is a setting error
    EXPECT_EQ(body(d, "0202800000008001" "0200"), "00000002020000");
    EXPECT_EQ(d.currentBank(), 2);
    EXPECT_EQ(body(d, "0201800103008001"), "00000002010000800103008001" "FF00");
    EXPECT_EQ(body(d, "0202800000008001" "0400"), "00000002022203");
    EXPECT_EQ(body(d, "0201800000008001"), "00000002010000800000008001" "0200");
    // With the external switching method (A005 = 1) the bank stays.
    EXPECT_EQ(body(d, "0202A00500008001" "0100"), "00000002020000");
    EXPECT_EQ(body(d, "0202800000008001" "0100"), "00000002022204");
    EXPECT_EQ(body(d, "0202A00500008001" "0000"), "00000002020000");
    EXPECT_EQ(d.currentBank(), 2);
    // system settings A000..A006 are one byte; A000 decides the bank count
    EXPECT_EQ(body(d, "0201A00000008001"), "00000002010000A00000008001" "0200");
    EXPECT_EQ(body(d, "0202A00000008001" "0100"), "00000002020000");
    EXPECT_EQ(d.bankCount(), 2);
    EXPECT_EQ(d.currentBank(), 1);
    EXPECT_EQ(body(d, "0202A00000008001" "0300"), "00000002020000");
    EXPECT_EQ(d.bankCount(), 8);
    EXPECT_EQ(d.bank(7).items[5], 100);   // slot 5 always holds the object without parameters
    EXPECT_EQ(body(d, "0202A00600008001" "0100"), "00000002020000");
    EXPECT_EQ(d.systemParam(6), 1);
}

TEST(DeviceOperations, AreRecordedAndAnswered)
{
    Device d(twoChannels());
    EXPECT_EQ(body(d, "300597000000"), "00000030050000");
    EXPECT_EQ(body(d, "300585000000"), "00000030050000");
    ASSERT_EQ(d.operations().size(), 2u);
    EXPECT_EQ(d.operations()[0].code, "97");
    EXPECT_EQ(d.operations()[1].code, "85");
    EXPECT_EQ(body(d, "3005970000"), "00000030052205");
}

} // namespace
} // namespace ampsim
