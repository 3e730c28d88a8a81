/*
 * Unit tests for the XMODEM pieces with no line involved: the CRC function, plus the receiver and
 * sender driven directly through feed() and poll() at chosen millisecond times. The block helper
 * here frames data separately from XmodemSender. The receiver is therefore fed by a second
 * encoder, and the sender's output is compared byte for byte with the same frames. Time moves only
 * when a test passes a new value, so each timeout is tested exactly at its boundary.
 */
#include <gtest/gtest.h>

#include "tools/ampsim/xmodem.h"

namespace ampsim {
namespace {

using namespace xm;

// Adding i / 128 makes each block's bytes differ from every other block's, so a block stored twice
// or in the wrong place changes the result.
std::vector<uint8_t> pattern(size_t size)
{
    std::vector<uint8_t> v(size);
    for (size_t i = 0; i < size; ++i)
        v[i] = static_cast<uint8_t>((i * 7 + i / 128) & 0xFF);
    return v;
}

// The framing the receiver expects: SOH, the number, 255 − number, the data, then either the CRC
// with its high byte first or the byte sum.
std::vector<uint8_t> block(uint8_t number, const uint8_t* data, bool crc)
{
    std::vector<uint8_t> b(3 + kBlockData);
    b[0] = SOH;
    b[1] = number;
    b[2] = static_cast<uint8_t>(255 - number);
    std::copy(data, data + kBlockData, b.begin() + 3);
    if (crc) {
        const uint16_t c = crc16Xmodem(data, kBlockData);
        b.push_back(static_cast<uint8_t>(c >> 8));
        b.push_back(static_cast<uint8_t>(c));
    } else {
        uint8_t sum = 0;
        for (int i = 0; i < kBlockData; ++i)
            sum = static_cast<uint8_t>(sum + data[i]);
        b.push_back(sum);
    }
    return b;
}

std::vector<uint8_t> feed(XmodemReceiver& r, const std::vector<uint8_t>& bytes, int64_t at = 0)
{
    return r.feed(bytes.data(), bytes.size(), at);
}

TEST(Crc16Xmodem, KnownValues)
{
    const std::string check = "123456789";
    // 0x31C3 is the standard CRC-16/XMODEM check value for "123456789". All zeros give 0 because
    // the register starts at 0 and nothing is XORed at the end.
    EXPECT_EQ(crc16Xmodem(reinterpret_cast<const uint8_t*>(check.data()), check.size()), 0x31C3);
    const std::vector<uint8_t> zeros(128, 0);
    EXPECT_EQ(crc16Xmodem(zeros.data(), zeros.size()), 0);
}

TEST(XmodemReceiver, StartsWithItsModeByteAndRepeatsIt)
{
    for (bool crc : {true, false}) {
        // With a start interval of 1000 ms there is a start byte at 0, none at 500 and a repeat at
        // exactly 1000. At 61001, more than 60000 ms after creation with no block, the receiver
        // times out.
        XmodemReceiver r(crc, 0, 1000);
        EXPECT_EQ(r.poll(0), std::vector<uint8_t>{static_cast<uint8_t>(crc ? 'C' : NAK)});
        EXPECT_TRUE(r.poll(500).empty());
        EXPECT_EQ(r.poll(1000).size(), 1u);
        EXPECT_TRUE(r.poll(61001).empty());
        EXPECT_EQ(r.state(), XmodemReceiver::State::TimedOut);
    }
}

TEST(XmodemReceiver, TakesAWholeImageInBothModes)
{
    // Block 256 goes out numbered 0 and block 300 as 44, so the receiver's expected number must
    // wrap.
    const auto image = pattern(300 * kBlockData);  // block numbers wrap past 255
    for (bool crc : {true, false}) {
        XmodemReceiver r(crc, 0);
        r.poll(0);
        for (size_t k = 0; k < 300; ++k) {
            const auto reply = feed(r, block(static_cast<uint8_t>(k + 1), image.data() + k * kBlockData, crc));
            ASSERT_EQ(reply, std::vector<uint8_t>{ACK}) << "block " << k + 1;
        }
        EXPECT_EQ(feed(r, {EOT}), std::vector<uint8_t>{ACK});
        EXPECT_EQ(r.state(), XmodemReceiver::State::Done);
        EXPECT_EQ(r.data(), image);
    }
}

TEST(XmodemReceiver, RefusesDamagedBlocksAndAcksARepeatedOne)
{
    const auto image = pattern(2 * kBlockData);
    XmodemReceiver r(true, 0);
    r.poll(0);
    auto bad = block(1, image.data(), true);
    // Flipping a data bit breaks the CRC, and a zero complement breaks 1 + complement == 255. Both
    // blocks are refused with NAK and nothing is stored.
    bad[10] ^= 0x01;
    EXPECT_EQ(feed(r, bad), std::vector<uint8_t>{NAK});
    auto badComplement = block(1, image.data(), true);
    badComplement[2] = 0;
    EXPECT_EQ(feed(r, badComplement), std::vector<uint8_t>{NAK});
    EXPECT_EQ(feed(r, block(1, image.data(), true)), std::vector<uint8_t>{ACK});
    // The repeat of block 1 is acknowledged but not stored again, so data() still equals exactly
    // two blocks.
    EXPECT_EQ(feed(r, block(1, image.data(), true)), std::vector<uint8_t>{ACK});  // our ACK was lost
    EXPECT_EQ(feed(r, block(2, image.data() + kBlockData, true)), std::vector<uint8_t>{ACK});
    feed(r, {EOT});
    EXPECT_EQ(r.data(), image);
}

TEST(XmodemReceiver, DropsAStalledBlockWithNak)
{
    const auto image = pattern(kBlockData);
    XmodemReceiver r(true, 0);
    r.poll(0);
    const auto b = block(1, image.data(), true);
    // Only 40 bytes arrive at 100 ms. At 1200 the gap is 1100 ms, over the 1000 ms limit, so the
    // partial block is dropped with a NAK. The full block sent at 1300 is then taken.
    r.feed(b.data(), 40, 100);
    EXPECT_TRUE(r.midBlock());
    EXPECT_EQ(r.poll(1200), std::vector<uint8_t>{NAK});
    EXPECT_FALSE(r.midBlock());
    EXPECT_EQ(feed(r, b, 1300), std::vector<uint8_t>{ACK});
}

TEST(XmodemReceiver, InjectedFaults)
{
    const auto image = pattern(3 * kBlockData);
    {
        XmodemReceiver r(true, 0);
        // nakNext(9) refuses nine good blocks before any check is made; the tenth copy is
        // accepted.
        r.nakNext(9);
        for (int i = 0; i < 9; ++i)
            ASSERT_EQ(feed(r, block(1, image.data(), true)), std::vector<uint8_t>{NAK});
        EXPECT_EQ(feed(r, block(1, image.data(), true)), std::vector<uint8_t>{ACK});
    }
    {
        XmodemReceiver r(true, 0);
        // An ignored block gets no reply at all, as if it were lost, and the next copy is taken.
        r.ignoreNext(1);
        EXPECT_TRUE(feed(r, block(1, image.data(), true)).empty());
        EXPECT_EQ(feed(r, block(1, image.data(), true)), std::vector<uint8_t>{ACK});
    }
    {
        XmodemReceiver r(true, 0);
        // cancelAtBlock(2) accepts block 1 and answers block 2 with two CANs instead of storing
        // it.
        r.cancelAtBlock(2);
        EXPECT_EQ(feed(r, block(1, image.data(), true)), std::vector<uint8_t>{ACK});
        EXPECT_EQ(feed(r, block(2, image.data() + kBlockData, true)), (std::vector<uint8_t>{CAN, CAN}));
        EXPECT_EQ(r.state(), XmodemReceiver::State::Cancelled);
    }
    {
        XmodemReceiver r(true, 0);
        // Two CANs between blocks cancel even a receiver that has not yet seen a block.
        feed(r, {CAN, CAN});
        EXPECT_EQ(r.state(), XmodemReceiver::State::Cancelled);
    }
}

TEST(XmodemSender, SendsBlocksAsTheReceiverAsksAndEndsWithEot)
{
    const auto image = pattern(257 * kBlockData);
    XmodemSender s(image, 0);
    const std::vector<uint8_t> nak{NAK}, ack{ACK};
    // A NAK as the start byte selects checksum mode: 132-byte blocks with a one-byte sum.
    auto out = s.feed(nak.data(), 1, 0);          // checksum mode
    std::vector<uint8_t> got;
    int blocks = 0;
    while (out.size() == 132) {
        EXPECT_EQ(out[1], static_cast<uint8_t>(blocks + 1));
        EXPECT_EQ(out, block(static_cast<uint8_t>(blocks + 1), image.data() + blocks * kBlockData, false));
        got.insert(got.end(), out.begin() + 3, out.begin() + 131);
        ++blocks;
        if (blocks == 2) {
            // A NAK repeats block 2, and the ACK after it moves on to block 3.
            const auto again = s.feed(nak.data(), 1, 0);   // refused: the same block again
            EXPECT_EQ(again[1], 2);
        }
        out = s.feed(ack.data(), 1, 0);
    }
    EXPECT_EQ(blocks, 257);
    EXPECT_EQ(got, image);
    EXPECT_EQ(out, std::vector<uint8_t>{EOT});
    // The EOT is repeated on a NAK, and an ACK ends the transfer with no further output.
    EXPECT_EQ(s.feed(nak.data(), 1, 0), std::vector<uint8_t>{EOT});  // first EOT refused
    EXPECT_TRUE(s.feed(ack.data(), 1, 0).empty());
    EXPECT_EQ(s.state(), XmodemSender::State::Done);
}

TEST(XmodemSender, CrcModeRepeatsOnSilenceAndGivesUp)
{
    XmodemSender s(pattern(kBlockData), 0);
    const std::vector<uint8_t> c{'C'};
    EXPECT_EQ(s.feed(c.data(), 1, 0).size(), 133u);
    int repeats = 0;
    // Each poll comes 10001 ms after the last send, just over the 10000 ms silence limit. Polls 1
    // to 9 resend the 133-byte block. The tenth reaches the retry limit and returns two CANs
    // instead, so 9 repeats are counted and the sender ends Failed.
    for (int64_t t = 10001; repeats < 20 && !s.finished(); t += 10001)
        repeats += s.poll(t).size() == 133 ? 1 : 0;
    EXPECT_EQ(repeats, 9);
    EXPECT_EQ(s.state(), XmodemSender::State::Failed);
}

} // namespace
} // namespace ampsim
