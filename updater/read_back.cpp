/*
 * One receiver, shared through readBackReceiver, gathers XMODEM packets across polls.
 * fnkReceivePoll hands it what the port holds, or tells it that nothing came. A complete 132-byte
 * packet is checked and, when new and in step, left in gBytPacket. subStorePacket then copies its
 * data into gBytReadBack at gLngReadPos and advances both the position and the count the next
 * packet number is checked against. If a packet is not stored, its successor is judged out of
 * step. restart clears the receiver between read-backs.
 */
#include "updater/read_back.h"

#include "platform/clock.h"
#include "platform/serial_port.h"
#include "updater/messages.h"
#include "updater/unit_table.h"
#include "updater/updater_globals.h"
#include "updater/xmodem.h"

#include <algorithm>

namespace upd {

void ReadBackReceiver::restart(int64_t nowMs)
{
    // gBytPacket is cleared too, so a packet left from an earlier read-back cannot be stored
    // later.
    buffer_.clear();
    gBytPacket.clear();
    lastByteMs_ = nowMs;
    stored_ = 0;
}

enmRxPoll ReadBackReceiver::take(const uint8_t* data, size_t size, int64_t nowMs)
{
    if (size == 0)
        return idle(nowMs);
    lastByteMs_ = nowMs;
    // A control byte is recognised only as the first byte of a chunk with no packet under way, and
    // the rest of that chunk is then ignored.
    if (buffer_.empty()) {
        switch (data[0]) {
        case xm::ACK: return RxAck;
        case xm::NAK: return RxNak;
        case xm::EOT: return RxEot;
        case xm::CRC_START: return RxCrcStart;
        default: break;
        }
    }
    for (size_t i = 0; i < size; ++i) {
        // Line noise before a packet's SOH is dropped.
        if (buffer_.empty() && data[i] != xm::SOH)
            continue;
        buffer_.push_back(data[i]);
        if (buffer_.size() == static_cast<size_t>(kPacketSize)) {
            // The unit sends the next packet only after our answer, so whatever came
            // with this one is noise.
            return checkPacket();
        }
    }
    return buffer_.empty() ? RxNone : RxPartial;
}

enmRxPoll ReadBackReceiver::idle(int64_t nowMs)
{
    // The stall check comes first and restarts the silence clock, so a dropped packet does not
    // also count toward the timeout.
    if (!buffer_.empty() && nowMs - lastByteMs_ > kPacketStallMs) {
        buffer_.clear();
        lastByteMs_ = nowMs;
        return RxBadPacket;
    }
    // For example, a last byte at 1000 ms and a poll at 16001 ms is 15001 ms of silence, which
    // gives RxTimeout.
    if (nowMs - lastByteMs_ > kReadBackSilenceMs)
        return RxTimeout;
    return buffer_.empty() ? RxNone : RxPartial;
}

enmRxPoll ReadBackReceiver::checkPacket()
{
    std::vector<uint8_t> p;
    p.swap(buffer_);
    const uint8_t number = p[1];
    // Byte 1 is the packet number and byte 2 its complement (5 and 250 sum to 255). The checksum
    // covers bytes 3..130 and must equal byte 131.
    if (static_cast<uint8_t>(number + p[2]) != 0xFF || xm::checksum(p.data() + 3, xm::kBlockData) != p[131])
        return RxBadPacket;
    // The expected number wraps in 8 bits. With 3 stored, 4 is new, 3 is a duplicate and 5 is out
    // of step. No packet counts as a duplicate before the first one is stored.
    const uint8_t expected = static_cast<uint8_t>(stored_ + 1);
    if (stored_ > 0 && number == static_cast<uint8_t>(expected - 1))
        return RxDuplicate;
    if (number != expected)
        return RxOutOfStep;
    // A packet that would pass the end of the image is refused rather than stored.
    if (gLngReadPos + xm::kBlockData > units::kImageSize)
        return RxOutOfStep;
    gBytPacket = std::move(p);
    return RxPacket;
}

void ReadBackReceiver::storePacket()
{
    // Nothing is stored when no complete packet is waiting or the image is already full.
    if (gBytPacket.size() != static_cast<size_t>(kPacketSize) || gLngReadPos + xm::kBlockData > units::kImageSize)
        return;
    // The image is sized and zero-filled on first use, so unread parts stay 0.
    if (gBytReadBack.size() != static_cast<size_t>(units::kImageSize))
        gBytReadBack.assign(units::kImageSize, 0);
    std::copy(gBytPacket.begin() + 3, gBytPacket.begin() + 3 + xm::kBlockData, gBytReadBack.begin() + gLngReadPos);
    gLngReadPos += xm::kBlockData;
    ++stored_;
    // Clearing gBytPacket keeps a second call from storing the same packet twice.
    gBytPacket.clear();
}

ReadBackReceiver& readBackReceiver()
{
    static ReadBackReceiver receiver;
    return receiver;
}

} // namespace upd

enmRxPoll fnkReceivePoll(lnk::FirmwareTransfer& amp, plat::SerialPort& port)
{
    try {
        const int64_t now = plat::tickMs();
        // With nothing waiting, the receiver only checks its clocks.
        if (port.bytesWaiting() <= 0)
            return upd::readBackReceiver().idle(now);
        const QByteArray bytes = port.readAll();
        return upd::readBackReceiver().take(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                            static_cast<size_t>(bytes.size()), now);
    } catch (const std::exception& error) {
        subUnexpectedError(amp, error);
        // After the report, the poll reads as if nothing had come.
        return RxNone;
    }
}

void subStorePacket()
{
    upd::readBackReceiver().storePacket();
}
