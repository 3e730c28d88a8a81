#include "updater/xmodem.h"

#include "platform/clock.h"
#include "platform/serial_port.h"

#include <algorithm>

namespace upd::xm {

uint8_t checksum(const uint8_t* data, size_t size)
{
    unsigned sum = 0;
    for (size_t i = 0; i < size; ++i)
        sum += data[i];
    return static_cast<uint8_t>(sum & 0xFF);
}

QByteArray dataBlock(uint8_t number, const uint8_t* data, bool crcMode)
{
    QByteArray block;
    block.reserve(3 + kBlockData + 2);
    block.append(static_cast<char>(SOH));
    block.append(static_cast<char>(number));
    block.append(static_cast<char>(255 - number));
    block.append(reinterpret_cast<const char*>(data), kBlockData);
    if (crcMode) {
        const long crc = fnkCrc16(kBlockData, data, 0);
        block.append(static_cast<char>((crc >> 8) & 0xFF));
        block.append(static_cast<char>(crc & 0xFF));
    } else {
        block.append(static_cast<char>(checksum(data, kBlockData)));
    }
    return block;
}

} // namespace upd::xm

long fnkCrc16(long count, const uint8_t* data, long first)
{
    unsigned crc = 0;
    for (long i = 0; i < count; ++i) {
        crc ^= static_cast<unsigned>(data[first + i]) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? ((crc << 1) ^ 0x1021) : (crc << 1);
        crc &= 0xFFFF;
    }
    return static_cast<long>(crc);
}

namespace upd {

namespace {

constexpr int kWaitSliceMs = 50;   // longest wait between two looks at the window events
constexpr int kTimedOut = -1;

// One byte from the port, or kTimedOut once the deadline has passed. Sleeps in the port's
// wait (no spinning) and lets the window events run between slices.
int receiveByte(plat::SerialPort& port, int64_t deadline, const XmodemCallbacks& callbacks)
{
    for (;;) {
        if (port.bytesWaiting() > 0) {
            const QByteArray b = port.read(1);
            if (!b.isEmpty())
                return static_cast<uint8_t>(b.at(0));
        }
        const int64_t left = deadline - plat::tickMs();
        if (left <= 0)
            return kTimedOut;
        if (!port.isOpen())
            plat::sleepMs(static_cast<int>(std::min<int64_t>(left, kWaitSliceMs)));
        else if (port.waitReadable(static_cast<int>(std::min<int64_t>(left, kWaitSliceMs))))
            continue;
        if (callbacks.idle)
            callbacks.idle();
    }
}

} // namespace

long xmodemSend(plat::SerialPort& port, const std::vector<uint8_t>& image, const XmodemCallbacks& callbacks,
                const XmodemLimits& limits)
{
    using namespace xm;

    // Start: the receiver's "C" (CRC) or NAK (checksum).
    bool crcMode = false;
    {
        const int64_t deadline = plat::tickMs() + limits.startWaitMs;
        int cans = 0;
        int strays = 0;
        for (;;) {
            const int b = receiveByte(port, deadline, callbacks);
            if (b == CRC_START || b == NAK) {
                crcMode = b == CRC_START;
                break;
            }
            if (b == kTimedOut) {
                port.clearInput();
                return XmTimeout;
            }
            if (b == CAN) {
                strays = 0;
                if (++cans >= 2)
                    return XmRemoteCancel;
                continue;
            }
            port.clearInput();
            if (++strays >= limits.maxStrayBeforeStart)
                return XmRetryOver;
        }
    }

    const size_t blocks = image.size() / kBlockData;
    size_t sent = 0;            // data blocks acknowledged
    uint8_t number = 0;
    for (;;) {
        const bool eot = sent == blocks;
        QByteArray block;
        if (eot) {
            block = QByteArray(1, static_cast<char>(EOT));
        } else {
            number = static_cast<uint8_t>(number + 1);
            block = dataBlock(number, image.data() + sent * kBlockData, crcMode);
        }

        int writes = 0;
        int cans = 0;
        bool acknowledged = false;
        while (!acknowledged) {
            port.clearInput();
            if (!port.write(block)) {
                if (callbacks.writeFailed)
                    callbacks.writeFailed(QStringLiteral("Operation valid only when the port is open"));
                return kErrPortWrite;
            }
            ++writes;
            const int64_t deadline = plat::tickMs() + limits.replyWaitMs;
            bool writeAgain = false;
            while (!writeAgain && !acknowledged) {
                const int b = receiveByte(port, deadline, callbacks);
                if (b == ACK) {
                    acknowledged = true;
                } else if (b == NAK || b == kTimedOut) {
                    cans = 0;
                    if (writes >= limits.maxWrites) {
                        port.clearInput();
                        return b == NAK ? XmRetryOver : XmTimeout;
                    }
                    writeAgain = true;
                } else if (b == CAN) {
                    // A NAK between two CANs clears their count; the write count is kept,
                    // so alternating NAK and CAN still ends after the tenth write.
                    if (++cans >= 2) {
                        port.clearInput();
                        return XmRemoteCancel;
                    }
                }
                // Any other byte is ignored; the wait keeps its deadline.
            }
        }
        if (eot)
            return XmOk;
        ++sent;
        if (callbacks.progress)
            callbacks.progress(static_cast<long>(sent * kBlockData));
        if (callbacks.idle)
            callbacks.idle();
    }
}

} // namespace upd
