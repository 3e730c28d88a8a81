/*
 * Drives a running Emulator end to end through a Line opened on the path that start() returns,
 * writing framed requests and reading whole reply frames back. The first test splits one request
 * across two writes and damages another's check byte, then compares the replies with the frames
 * the emulator logged. The fault tests install a FaultRule before start() and check how each kind
 * reshapes, delays or suppresses the reply to "0601", and how skip and count choose which matching
 * requests are hit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "tools/ampsim/ampsim.h"
#include "tools/ampsim/tests/line.h"

namespace ampsim {
namespace {

using testing::Line;

std::vector<uint8_t> request(const std::string& command)
{
    return Line::request(command);
}

std::string text(const std::vector<uint8_t>& v)
{
    return std::string(v.begin(), v.end());
}

TEST(EmulatorLine, AnswersSplitWritesAndLogsEveryFrame)
{
    Emulator sim;
    const std::string path = sim.start();
    ASSERT_FALSE(path.empty()) << sim.error();
    Line line(path);
    ASSERT_TRUE(line.ok());

    const auto frame = request("0601");
    // Only STX and two header characters go first, so a reply at all shows the emulator joins
    // bytes across separate reads after the 30 ms pause.
    ASSERT_TRUE(line.write({frame.begin(), frame.begin() + 3}));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    line.write({frame.begin() + 3, frame.end()});
    const auto reply = line.readFrame();
    ASSERT_GE(reply.size(), 3u);
    // The body sits between STX and the last two bytes (ETX and BCC); it ends in 01 where the
    // two-channel device test ended in 02.
    EXPECT_EQ(text({reply.begin() + 1, reply.end() - 2}), "000000060100000001");
    EXPECT_EQ(reply.back(), blockCheck("000000060100000001"));

    auto bad = request("0501");
    // Flipping a bit of the last byte corrupts the BCC; the reply is then only the end code FF,
    // yet the frame is still logged with bccOk false.
    bad.back() ^= 0x20;
    line.write(bad);
    EXPECT_EQ(text(line.readFrame()).substr(1, 6), "0000FF");

    // Waits up to 2000 ms for two logged frames so that frames() is read only after both requests
    // are recorded.
    ASSERT_TRUE(sim.waitForFrames(2, 2000));
    const auto frames = sim.frames();
    EXPECT_EQ(frames[0].command, "0601");
    EXPECT_TRUE(frames[0].bccOk);
    EXPECT_EQ(frames[1].command, "0501");
    EXPECT_FALSE(frames[1].bccOk);
}

TEST(EmulatorFaults, ShapeTheReply)
{
    struct Case {
        FaultRule rule;
        std::string expectBody;   // between STX and the last two bytes; "" = no reply
        bool bccGood;
        bool hasEtx;
    };
    const std::string ok = "000000060100000001";
    // The "06" rule still hits the request "0601", EndCode "14" replaces everything after the end
    // code while "0F" keeps it, ShortData drops the last two characters, LongData appends eight
    // NUL bytes, and the last rule, on "0501", leaves the "0601" reply untouched.
    const Case cases[] = {
        {{"0601", FaultKind::NoReply}, "", true, true},
        {{"0601", FaultKind::EndCode, "14"}, "000014", true, true},
        {{"0601", FaultKind::EndCode, "0F"}, "00000F060100000001", true, true},
        {{"06", FaultKind::Response, "2204"}, "00000006012204", true, true},
        {{"0601", FaultKind::BadBcc}, ok, false, true},
        {{"0601", FaultKind::Split, "", 80}, ok, true, true},
        {{"0601", FaultKind::Delay, "", 150}, ok, true, true},
        {{"0601", FaultKind::ShortData}, ok.substr(0, ok.size() - 2), true, true},
        {{"0601", FaultKind::LongData}, ok + std::string(8, '\0'), true, true},
        {{"0501", FaultKind::NoReply}, ok, true, true},    // other commands are not hit
    };
    for (const Case& c : cases) {
        Emulator sim;
        sim.addFault(c.rule);
        Line line(sim.start());
        ASSERT_TRUE(line.ok());
        line.write(request("0601"));
        // Cases expecting no reply wait only 400 ms, since their whole timeout is always spent;
        // the others allow 3000 ms, ample for the 150 ms Delay.
        const auto reply = line.readFrame(c.expectBody.empty() ? 400 : 3000);
        if (c.expectBody.empty()) {
            EXPECT_TRUE(reply.empty()) << faultKindName(c.rule.kind);
            continue;
        }
        ASSERT_GE(reply.size(), 3u) << faultKindName(c.rule.kind);
        const std::string body = text({reply.begin() + 1, reply.end() - 2});
        EXPECT_EQ(body, c.expectBody) << faultKindName(c.rule.kind);
        // The check is computed over the body as received, so BadBcc alone fails it while
        // ShortData and LongData carry a BCC matching their altered body.
        EXPECT_EQ(reply.back() == blockCheck(body), c.bccGood) << faultKindName(c.rule.kind);
    }
}

TEST(EmulatorFaults, CountAndSkipLimitWhichCommandsAreHit)
{
    Emulator sim;
    FaultRule rule{"0601", FaultKind::Response, "1103"};
    // With skip 1 and count 1 the first matching request passes, the second gets 1103 and the
    // third is past the count.
    rule.skip = 1;
    rule.count = 1;
    sim.addFault(rule);
    Line line(sim.start());
    std::vector<std::string> codes;
    for (int i = 0; i < 3; ++i) {
        line.write(request("0601"));
        // Frame offset 11 is body offset 10, past four header characters, the end code and the
        // four-character command, so the four characters taken are the response code.
        codes.push_back(text(line.readFrame()).substr(11, 4));
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"0000", "1103", "0000"}));
}

TEST(EmulatorFaults, StrayByteAndMissingEndBytes)
{
    struct Case {
        FaultKind kind;
        std::string expect;
    };
    const std::string body = "000000060100000001";
    const uint8_t bcc = blockCheck(body);
    const Case cases[] = {
        {FaultKind::StrayByte, "?\x02" + body + "\x03" + std::string(1, static_cast<char>(bcc))},
        {FaultKind::NoBcc, "\x02" + body + "\x03"},
        {FaultKind::NoEtx, "\x02" + body},
    };
    for (const Case& c : cases) {
        Emulator sim;
        sim.addFault({"0601", c.kind});
        Line line(sim.start());
        line.write(request("0601"));
        // readFrame stops one byte after ETX or at the 300 ms limit, so a missing BCC or ETX still
        // returns everything that came.
        EXPECT_EQ(text(line.readFrame(300)), c.expect) << faultKindName(c.kind);
    }
}

} // namespace
} // namespace ampsim
