// Firmware transfers over the emulator's line, as the updater runs them: operations
// "50".."54" around an XMODEM send of the image, and the read-back.
#include <gtest/gtest.h>

#include "tools/ampsim/ampsim.h"
#include "tools/ampsim/tests/line.h"
#include "tools/ampsim/xmodem.h"

namespace ampsim {
namespace {

using testing::Line;
using namespace xm;

// Fills kImageSize bytes with a position-dependent pattern, then stores the firmware number
// little-endian at kImageInfoOffset + 5 and + 6. For example 1601 = 0x0641 stores 0x41 and then
// 0x06, and the D4 read later reports it as "0641".
std::vector<uint8_t> testImage(int firmware)
{
    std::vector<uint8_t> image(kImageSize);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>((i * 31) ^ (i >> 9));
    image[kImageInfoOffset + 5] = static_cast<uint8_t>(firmware & 0xFF);
    image[kImageInfoOffset + 6] = static_cast<uint8_t>(firmware >> 8);
    return image;
}

// Frames block index (counted from zero) as the updater does: SOH, then n = index + 1 wrapping mod
// 256, then 255 − n, then the data slice. The trailer follows the three header bytes and the data
// at positions 131 and 132: a CRC with its high byte first, or a one-byte sum. The result is 133
// bytes in CRC mode and 132 in checksum mode.
std::vector<uint8_t> dataBlock(size_t index, const std::vector<uint8_t>& image, bool crc)
{
    const uint8_t n = static_cast<uint8_t>(index + 1);
    const uint8_t* data = image.data() + index * kBlockData;
    std::vector<uint8_t> b(3 + kBlockData + (crc ? 2 : 1));
    b[0] = SOH;
    b[1] = n;
    b[2] = static_cast<uint8_t>(255 - n);
    std::copy(data, data + kBlockData, b.begin() + 3);
    if (crc) {
        const uint16_t c = crc16Xmodem(data, kBlockData);
        b[131] = static_cast<uint8_t>(c >> 8);
        b[132] = static_cast<uint8_t>(c);
    } else {
        uint8_t sum = 0;
        for (int i = 0; i < kBlockData; ++i)
            sum = static_cast<uint8_t>(sum + data[i]);
        b[131] = sum;
    }
    return b;
}

const std::string kOkReply = "00000030050000";

// The updater's sender: waits for the start byte, sends each block until it is
// acknowledged (at most ten writes), then EOT. Returns the number of NAKs seen.
int sendImage(Line& line, const std::vector<uint8_t>& image, bool& ok, int* startByte = nullptr)
{
    ok = false;
    // The receiver's first byte picks the mode: 'C' means CRC and NAK means checksum. Anything
    // else, a timeout included, ends the send with ok false and no block written.
    int start = line.readByte(5000);
    if (startByte)
        *startByte = start;
    if (start != 'C' && start != NAK)
        return 0;
    const bool crc = start == 'C';
    int naks = 0;
    // Only whole blocks are sent; a tail shorter than kBlockData is left out.
    for (size_t k = 0; k < image.size() / kBlockData; ++k) {
        int attempts = 0;
        for (;;) {
            if (++attempts > 10)
                return naks;
            line.write(dataBlock(k, image, crc));
            int reply = line.readByte(2000);
            // Start bytes that the receiver repeats while a block is in flight are skipped and not
            // taken as a refusal.
            while (reply == 'C')
                reply = line.readByte(2000);
            if (reply == ACK)
                break;
            if (reply == CAN)
                return naks;
            // A NAK, a timeout or any other byte counts as a refusal, and the same block is
            // written again.
            ++naks;
        }
    }
    line.write({EOT});
    // ok holds only if the EOT itself is acknowledged.
    ok = line.readByte(2000) == ACK;
    return naks;
}

TEST(FirmwareTransfer, WriteThenUpdateChangesTheReportedFirmware)
{
    Emulator sim;
    Line line(sim.start());
    ASSERT_TRUE(line.ok());
    const auto image = testImage(1601);
    // Before the write the D4 read reports 0x05DC; after the update it must report 0x0641, the
    // 1601 stored in the image.
    EXPECT_EQ(line.exchange("0101D40001000001"), "00000001010000" "0001" "05DC");
    // The prepare (50) must come before the write (51), which starts the receiver. Afterwards 54
    // ends the prepared state and 53 takes the firmware number from the received image.
    EXPECT_EQ(line.exchange("300550010000"), kOkReply);
    EXPECT_EQ(line.exchange("300551010C00"), kOkReply);
    bool ok = false;
    EXPECT_EQ(sendImage(line, image, ok), 0);
    ASSERT_TRUE(ok);
    EXPECT_EQ(line.exchange("300554010000"), kOkReply);
    EXPECT_EQ(line.exchange("300553010000"), kOkReply);
    EXPECT_EQ(sim.receivedImage(1), image);
    EXPECT_EQ(line.exchange("0101D40001000001"), "00000001010000" "0001" "0641");
}

TEST(FirmwareTransfer, ChecksumModeReceiverForTheInterfaceUnit)
{
    SystemConfig config = defaultConfig();
    std::string error;
    // With XMODEM=checksum the receiver opens with NAK instead of 'C'; startByte checks this
    // below.
    ASSERT_TRUE(parseConfigText("[SYSTEM]\nXMODEM=checksum\n", config, error)) << error;
    Emulator sim(config);
    Line line(sim.start());
    ASSERT_TRUE(line.ok());
    const auto image = testImage(2040);
    EXPECT_EQ(line.exchange("300550000000"), kOkReply);
    EXPECT_EQ(line.exchange("300551000C00"), kOkReply);
    bool ok = false;
    int start = 0;
    EXPECT_EQ(sendImage(line, image, ok, &start), 0);
    EXPECT_EQ(start, NAK);
    ASSERT_TRUE(ok);
    EXPECT_EQ(line.exchange("300554000000"), kOkReply);
    EXPECT_EQ(line.exchange("300553000000"), kOkReply);
    EXPECT_EQ(sim.receivedImage(0), image);
    const std::string attributes = line.exchange("0501");
    // Firmware 2040 shows up in the unit-0 attributes as the version text V2.040.
    EXPECT_NE(attributes.find("V2.040 "), std::string::npos) << attributes;
}

TEST(FirmwareTransfer, ReadBackSendsTheImageInChecksumMode)
{
    Emulator sim;
    const auto image = testImage(1234);
    sim.withDevice([&](Device& d) { d.image(1) = image; });
    Line line(sim.start());
    ASSERT_TRUE(line.ok());
    EXPECT_EQ(line.exchange("300552010C00"), kOkReply);
    // A NAK selects checksum mode, so each block is 132 bytes: SOH, plus the 131 bytes read below.
    line.write({NAK});
    std::vector<uint8_t> got;
    int eots = 0;
    for (;;) {
        const int first = line.readByte(3000);
        ASSERT_GE(first, 0) << "after " << got.size() << " bytes";
        if (first == EOT) {
            // The updater refuses the first EOT and takes the second.
            line.write({static_cast<uint8_t>(++eots == 1 ? NAK : ACK)});
            if (eots == 2)
                break;
            continue;
        }
        ASSERT_EQ(first, SOH);
        const auto rest = line.readBytes(131, 3000);
        ASSERT_EQ(rest.size(), 131u);
        // rest holds the number, the complement, 128 data bytes and the sum; only the data,
        // rest[2] to rest[129], is kept.
        got.insert(got.end(), rest.begin() + 2, rest.begin() + 130);
        line.write({ACK});
    }
    EXPECT_EQ(got, image);
    EXPECT_EQ(line.exchange("300554010000"), kOkReply);   // frames again after the transfer
}

TEST(FirmwareTransfer, InjectedReceiverFaults)
{
    const auto image = testImage(1500);
    {
        // A NAK storm on the first block: the sender's ten writes are used up.
        Emulator sim;
        // Count 10 makes the receiver NAK ten blocks in a row. The sender's ten writes of block 1
        // all fail, so sendImage returns 10 NAKs with ok false.
        FaultRule storm("", FaultKind::XmodemNak);
        storm.count = 10;
        sim.addFault(storm);
        Line line(sim.start());
        ASSERT_EQ(line.exchange("300550010000"), kOkReply);
        ASSERT_EQ(line.exchange("300551010C00"), kOkReply);
        bool ok = true;
        EXPECT_EQ(sendImage(line, image, ok), 10);
        EXPECT_FALSE(ok);
    }
    {
        // Cancelled by the receiver at block 3.
        Emulator sim;
        // Count 3 makes the receiver answer block 3 with CAN, and sendImage returns on the first
        // CAN.
        FaultRule cancel("", FaultKind::XmodemCancel);
        cancel.count = 3;
        sim.addFault(cancel);
        Line line(sim.start());
        ASSERT_EQ(line.exchange("300550010000"), kOkReply);
        ASSERT_EQ(line.exchange("300551010C00"), kOkReply);
        bool ok = true;
        sendImage(line, image, ok);
        EXPECT_FALSE(ok);
        // Discards the second CAN and any other leftover bytes, so the next exchange reads only
        // its own reply.
        line.drain();
        EXPECT_EQ(line.exchange("300554010000"), kOkReply);
        // A cancelled transfer keeps no image for the unit.
        EXPECT_TRUE(sim.receivedImage(1).empty());
    }
    {
        // No start byte at all: the sender waits in vain.
        Emulator sim;
        sim.addFault(FaultRule("", FaultKind::XmodemNoStart));
        Line line(sim.start());
        ASSERT_EQ(line.exchange("300550010000"), kOkReply);
        ASSERT_EQ(line.exchange("300551010C00"), kOkReply);
        // The receiver never sends a start byte, so nothing arrives within 1.5 s.
        EXPECT_EQ(line.readByte(1500), -1);
    }
}

} // namespace
} // namespace ampsim
