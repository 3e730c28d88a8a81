/*
 * Tests the framing layer without a device: blockCheck over header and command, FrameAssembler
 * turning a byte stream into RequestFrame records, and replyBody and buildReplyFrame laying out a
 * Reply. requestFrame builds the same request layout as Line::request: STX, header, command, ETX,
 * then the block check.
 */
#include <gtest/gtest.h>

#include "tools/ampsim/frame.h"

namespace ampsim {
namespace {

std::vector<uint8_t> requestFrame(const std::string& command, const std::string& header = "00000")
{
    std::vector<uint8_t> f{kStx};
    f.insert(f.end(), header.begin(), header.end());
    f.insert(f.end(), command.begin(), command.end());
    f.push_back(kEtx);
    // The BCC covers header and command only, not STX or ETX, which is why WorkedFrames prefixes
    // "00000" before checking.
    f.push_back(blockCheck(header + command));
    return f;
}

TEST(BlockCheck, WorkedFrames)
{
    struct Case {
        const char* command;
        uint8_t bcc;
    };
    const Case cases[] = {
        {"0201C00000018001", 0x4B},
        {"0601", 0x34},
        {"300597000000", 0x3B},
        {"0202C008000280010100000C", 0x31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(blockCheck(std::string("00000") + c.command), c.bcc) << c.command;
}

TEST(FrameAssembler, ReassemblesSplitWritesAndChecksTheBcc)
{
    const auto bytes = requestFrame("0201C00000018001");
    // Every cut from 1 to size-1 is tried, including inside the header and between ETX and BCC, so
    // the assembler must keep its partial frame between feed calls and emit nothing before the
    // last byte.
    for (size_t cut = 1; cut < bytes.size(); ++cut) {
        FrameAssembler a;
        std::vector<RequestFrame> out;
        a.feed(bytes.data(), cut, out);
        EXPECT_TRUE(out.empty());
        a.feed(bytes.data() + cut, bytes.size() - cut, out);
        ASSERT_EQ(out.size(), 1u) << "cut at " << cut;
        EXPECT_EQ(out[0].header, "00000");
        EXPECT_EQ(out[0].command, "0201C00000018001");
        EXPECT_TRUE(out[0].bccOk);
    }
}

TEST(FrameAssembler, FlagsDamagedBccDropsNoiseAndRestartsOnStx)
{
    auto bad = requestFrame("0601");
    // A damaged BCC still yields a frame, flagged with bccOk false, rather than being dropped.
    bad.back() ^= 0x01;
    std::vector<uint8_t> stream{'x', 'y'};                 // noise before the first STX
    stream.insert(stream.end(), bad.begin(), bad.end());
    const std::vector<uint8_t> cutShort{kStx, '0', '0', '0'};  // abandoned by the sender
    stream.insert(stream.end(), cutShort.begin(), cutShort.end());
    const auto good = requestFrame("0501", "00A01");
    // The abandoned "000" fragment must be discarded on the next STX, otherwise its characters
    // would prefix the good frame's header "00A01"; the leading noise yields nothing.
    stream.insert(stream.end(), good.begin(), good.end());

    FrameAssembler a;
    std::vector<RequestFrame> out;
    a.feed(stream.data(), stream.size(), out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].command, "0601");
    EXPECT_FALSE(out[0].bccOk);
    EXPECT_EQ(out[1].header, "00A01");
    EXPECT_EQ(out[1].command, "0501");
    EXPECT_TRUE(out[1].bccOk);
}

TEST(FrameAssembler, DropsAFrameThatNeverEnds)
{
    std::vector<uint8_t> noise{kStx};
    // An STX followed by more than kMaxRequestBody bytes without ETX is given up, so the later
    // frame starting at its own STX comes through intact.
    noise.resize(kMaxRequestBody + 10, 'A');
    const auto good = requestFrame("0601");
    noise.insert(noise.end(), good.begin(), good.end());
    FrameAssembler a;
    std::vector<RequestFrame> out;
    a.feed(noise.data(), noise.size(), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].command, "0601");
    EXPECT_TRUE(out[0].bccOk);
}

TEST(ReplyFrame, Layouts)
{
    struct Case {
        Reply reply;
        std::string body;
    };
    Reply param;
    param.mrc = 0x02;
    param.src = 0x01;
    param.data = {0xC0, 0x00, 0x00, 0x01, 0x80, 0x01, 0x01, 0x00, 0x01, 0xF4};
    Reply status;
    status.mrc = 0x06;
    status.src = 0x01;
    status.raw = true;
    status.data = {'0', '0', '0', '1'};
    Reply refused;
    refused.mrc = 0x02;
    refused.src = 0x02;
    refused.response = 0x2203;
    Reply resend;
    // The four layouts: data hex-encoded after the response code, raw data appended unchanged
    // ("0001"), a refusal carrying only its response code, and a resend carrying only end code FF.
    resend.endCode = "FF";
    const Case cases[] = {
        {param, "00000002010000C000000180010100" "01F4"},
        {status, "000000060100000001"},
        {refused, "00000002022203"},
        {resend, "0000FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(replyBody(c.reply), c.body);
        const auto frame = buildReplyFrame(c.reply);
        // Three bytes beyond the body: STX, ETX and BCC.
        ASSERT_EQ(frame.size(), c.body.size() + 3);
        EXPECT_EQ(frame.front(), kStx);
        EXPECT_EQ(frame[frame.size() - 2], kEtx);
        EXPECT_EQ(frame.back(), blockCheck(c.body));
    }
}

} // namespace
} // namespace ampsim
