#pragma once
// The receiving side of the read-back: gathers the unit's XMODEM packets (checksum mode,
// 132 bytes) across polls, checks each, and tells the read-back step what to answer.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lnk {
class FirmwareTransfer;
} // namespace lnk

namespace plat { class SerialPort; }

// Results of one poll.
enum enmRxPoll : long {
    RxNone = 0,
    RxPacket = 1,       // a new, intact packet: store it and ACK
    RxAck = 2,
    RxNak = 3,
    RxEot = 4,
    RxCrcStart = 5,
    RxPartial = 6,
    RxBadPacket = 7,    // damaged (complement or checksum), or stalled half-way: NAK
    RxDuplicate = 8,    // the packet stored last, sent again: ACK without storing
    RxOutOfStep = 9,    // a packet out of sequence, or beyond the image: give up
    RxTimeout = 12,
};

namespace upd {

constexpr int kPacketSize = 132;
// Silence after which the read-back gives up: longer than the unit's own wait before it
// sends a block again, so a lost ACK is recovered.
constexpr int kReadBackSilenceMs = 15000;
// A packet that stops arriving half-way for this long is dropped and refused.
constexpr int kPacketStallMs = 1000;

class ReadBackReceiver {
public:
    // Forgets everything; the silence is measured from nowMs.
    void restart(int64_t nowMs);
    // Looks at the bytes that came (all of them at once) at time nowMs.
    enmRxPoll take(const uint8_t* data, size_t size, int64_t nowMs);
    // Nothing came: RxTimeout after the silence, RxBadPacket for a stalled packet,
    // RxPartial while one is under way, else RxNone.
    enmRxPoll idle(int64_t nowMs);

    int fill() const { return static_cast<int>(buffer_.size()); }   // gIntPacketFill
    int packetsStored() const { return stored_; }
    // Stores the 128 data bytes of gBytPacket at gLngReadPos of gBytReadBack and
    // advances it.
    void storePacket();

private:
    enmRxPoll checkPacket();

    std::vector<uint8_t> buffer_;
    int64_t lastByteMs_ = 0;   // gDblRxTimeMark: the silence is measured from here
    int stored_ = 0;
};

ReadBackReceiver& readBackReceiver();

} // namespace upd

// One look at the receive buffer of port.
enmRxPoll fnkReceivePoll(lnk::FirmwareTransfer& amp, plat::SerialPort& port);
// Copies the data of the packet just received into gBytReadBack.
void subStorePacket();
