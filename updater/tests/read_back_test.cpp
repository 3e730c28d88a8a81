// The read-back's packet gathering: packets split over polls, damaged, repeated, out of
// step or beyond the image, control bytes, stalls and silence.
#include "updater/read_back.h"
#include "updater/unit_table.h"
#include "updater/updater_globals.h"
#include "updater/xmodem.h"

#include <gtest/gtest.h>

namespace upd::testing {
namespace {

// A 128-byte XMODEM block filled with one byte. Its 3 header bytes put the complement of the block
// number at index 2 and the one-byte sum at index 131.
QByteArray packet(uint8_t number, uint8_t fill)
{
    const std::vector<uint8_t> data(128, fill);
    return xm::dataBlock(number, data.data(), false);
}

// Each call passes now_ explicitly, so the tests move the receiver's clock by hand, starting at
// 5000.
class ReadBack : public ::testing::Test {
protected:
    void SetUp() override
    {
        subResetUpdaterGlobals();
        rx_.restart(now_);
    }
    enmRxPoll take(const QByteArray& bytes)
    {
        return rx_.take(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()), now_);
    }
    ReadBackReceiver rx_;
    int64_t now_ = 5000;
};

// The 132-byte packet arrives in parts of 50, 50 and 32. An idle poll in between keeps the partial
// state and drops nothing.
TEST_F(ReadBack, GathersAPacketOverSeveralPolls)
{
    const QByteArray p = packet(1, 0xAB);
    EXPECT_EQ(take(p.left(50)), RxPartial);
    EXPECT_EQ(rx_.idle(now_ + 10), RxPartial);
    EXPECT_EQ(take(p.mid(50, 50)), RxPartial);
    EXPECT_EQ(take(p.mid(100)), RxPacket);
    rx_.storePacket();
    EXPECT_EQ(gLngReadPos, 128);
    EXPECT_EQ(gBytReadBack[0], 0xAB);
    EXPECT_EQ(gBytReadBack[127], 0xAB);
    EXPECT_EQ(gBytReadBack[128], 0);
}

// A wrong sum or complement gives RxBadPacket, and block 2 before block 1 is out of step. Block 1
// sent again after being stored is a duplicate: position 128 and first byte 1 stay as they were.
TEST_F(ReadBack, ChecksEveryPacket)
{
    QByteArray badSum = packet(1, 1);
    badSum[131] = static_cast<char>(badSum[131] + 1);
    QByteArray badComplement = packet(1, 1);
    badComplement[2] = 0;
    EXPECT_EQ(take(badSum), RxBadPacket);
    EXPECT_EQ(take(badComplement), RxBadPacket);
    EXPECT_EQ(take(packet(2, 1)), RxOutOfStep);
    EXPECT_EQ(take(packet(1, 1)), RxPacket);
    rx_.storePacket();
    EXPECT_EQ(take(packet(1, 9)), RxDuplicate);   // our ACK was lost: not stored again
    EXPECT_EQ(gLngReadPos, 128);
    EXPECT_EQ(gBytReadBack[0], 1);
    EXPECT_EQ(take(packet(2, 2)), RxPacket);
}

// The block number is cast to uint8_t, so it wraps as it would on the line. One block past the
// image is out of step and moves nothing.
TEST_F(ReadBack, StopsAtTheImageSize)
{
    const int blocks = units::kImageSize / 128;
    for (int k = 1; k <= blocks; ++k) {
        ASSERT_EQ(take(packet(static_cast<uint8_t>(k), static_cast<uint8_t>(k))), RxPacket) << k;
        rx_.storePacket();
    }
    EXPECT_EQ(gLngReadPos, units::kImageSize);
    EXPECT_EQ(take(packet(static_cast<uint8_t>(blocks + 1), 0)), RxOutOfStep);
    EXPECT_EQ(gLngReadPos, units::kImageSize);
}

// An EOT as the first byte decides the result whatever follows it, and noise before a packet is
// skipped.
TEST_F(ReadBack, ControlBytesAndNoise)
{
    EXPECT_EQ(take(QByteArray("\x04zz", 3)), RxEot);
    EXPECT_EQ(take(QByteArray(1, char(xm::ACK))), RxAck);
    EXPECT_EQ(take(QByteArray(1, char(xm::NAK))), RxNak);
    EXPECT_EQ(take(QByteArray("C")), RxCrcStart);
    EXPECT_EQ(take(QByteArray("zz")), RxNone);
    EXPECT_EQ(take(QByteArray("z") + packet(1, 3)), RxPacket);
}

// A partial packet that waits longer than kPacketStallMs is dropped and the buffer emptied. The
// silence is then counted from that drop: still RxNone at kReadBackSilenceMs after the stall,
// RxTimeout 2 ms later.
TEST_F(ReadBack, StallAndSilence)
{
    EXPECT_EQ(take(packet(1, 1).left(10)), RxPartial);
    EXPECT_EQ(rx_.idle(now_ + kPacketStallMs + 1), RxBadPacket);   // dropped, to be sent again
    EXPECT_EQ(rx_.fill(), 0);
    EXPECT_EQ(rx_.idle(now_ + kPacketStallMs + kReadBackSilenceMs), RxNone);
    EXPECT_EQ(rx_.idle(now_ + kPacketStallMs + kReadBackSilenceMs + 2), RxTimeout);
}

} // namespace
} // namespace upd::testing
