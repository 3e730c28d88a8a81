#pragma once
// XMODEM on the updater's side: the sender that writes an image in 128-byte blocks
// (CRC-16 when the receiver starts with "C", an 8-bit checksum when it starts with NAK),
// and the control bytes and checks the read-back shares with it.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace plat { class SerialPort; }

namespace upd::xm {
constexpr uint8_t SOH = 0x01;
constexpr uint8_t EOT = 0x04;
constexpr uint8_t ACK = 0x06;
constexpr uint8_t NAK = 0x15;
constexpr uint8_t CAN = 0x18;
constexpr uint8_t CRC_START = 0x43;   // "C"
constexpr int kBlockData = 128;

// 8-bit sum of the bytes.
uint8_t checksum(const uint8_t* data, size_t size);
// One data block: SOH, number, 255 - number, 128 bytes, CRC (high byte first) or sum.
QByteArray dataBlock(uint8_t number, const uint8_t* data, bool crcMode);
// The same block written into `into`, whose storage is kept.
void fillDataBlock(QByteArray& into, uint8_t number, const uint8_t* data, bool crcMode);
} // namespace upd::xm

// Results of the sender.
enum enmXmResult : long {
    XmOk = 0,
    XmCancel = 4096,   // never given: nothing asks the sender to cancel (no gBlnXmCancel,
                       // no subSendCancel)
    XmRetryOver = 4097,
    XmTimeout = 4098,
    XmRemoteCancel = 4099,
    XmEchoError = 9990,   // never given: blocks are not read back as echoes (no gBlnEchoCheck)
};

// CRC-16/XMODEM of count bytes of data from first: polynomial 0x1021, start 0, not
// reflected, no final exclusive-or.
long fnkCrc16(long count, const uint8_t* data, long first);

namespace upd {

// Limits of the sender. The wait for the start byte begins anew after each byte that is
// not one (ten stray bytes in a row, or two CANs, end it). The wait for a
// block's answer is measured from the block's write, and a CAN does not clear the count
// of writes: whatever a receiver sends, a block's answers end within its ten writes.
struct XmodemLimits {
    int startWaitMs = 60000;
    int replyWaitMs = 10000;
    int maxWrites = 10;          // writes of one block, NAKs and time-outs together
    int maxStrayBeforeStart = 10;
};

// What the sender tells its caller; the defaults do nothing.
class XmodemEvents {
public:
    virtual ~XmodemEvents() = default;
    // Pending window events: run once after each block is written, while the line
    // carries it, and in the byte waits when no block's answer is due (the wait for the
    // start byte, an answer long overdue). Never while an answer may come at any moment.
    virtual void idle() const {}
    // Image bytes acknowledged so far, once for every acknowledged block, right after
    // the next block (or EOT) went out.
    virtual void progress(long) const {}
    // A port write failed: the description of the failure (the caller shows its box).
    virtual void writeFailed(const QString&) const {}
};

// The error number of a failed port write.
constexpr long kErrPortWrite = 8018;

} // namespace upd

// Sends image over port; returns an enmXmResult, or the failure number of a failed
// port write. The next block is written as soon as the last one is acknowledged; the
// bar and the window events are served while the line carries it, and the next block
// is put together then.
long fnkXmodemSend(plat::SerialPort& port, const std::vector<uint8_t>& image,
                   const upd::XmodemEvents& events = upd::XmodemEvents(), const upd::XmodemLimits& limits = {});

// One byte from port (0..255), or XmTimeout (4098) once the monotonic clock has passed
// deadlineMs (the result stands for gBlnXmTimeout). Until eventsFromMs the wait only
// sleeps on the line (an answer is due);
// from then on every pass that finds nothing waiting runs events.idle first, then
// sleeps in the port's wait, and (with eventsFromMs set) a line that went away ends the
// wait as its time running out would.
long fnkReceiveByte(plat::SerialPort& port, int64_t deadlineMs, const upd::XmodemEvents& events,
                    int64_t eventsFromMs = 0);

// Empties the receive buffer and writes the whole block; 0 when written, else the
// failure number (events.writeFailed is told first).
long fnkSendBlock(plat::SerialPort& port, const QByteArray& block, const upd::XmodemEvents& events);
