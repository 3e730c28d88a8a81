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

namespace {
constexpr int kWaitSliceMs = 50;   // longest sleep between two runs of the window events
} // namespace

long fnkReceiveByte(plat::SerialPort& port, int64_t deadlineMs, const upd::XmodemCallbacks& callbacks)
{
    for (;;) {
        if (port.bytesWaiting() > 0) {
            const QByteArray b = port.read(1);
            if (!b.isEmpty())
                return static_cast<uint8_t>(b.at(0));
        }
        if (deadlineMs - plat::tickMs() <= 0)
            return XmTimeout;
        if (callbacks.idle)
            callbacks.idle();
        const int64_t left = deadlineMs - plat::tickMs();
        if (left <= 0)
            continue;   // one more look at the line before the wait gives up
        const int slice = static_cast<int>(std::min<int64_t>(left, kWaitSliceMs));
        if (!port.isOpen())
            plat::sleepMs(slice);
        else
            port.waitReadable(slice);
    }
}

long fnkSendBlock(plat::SerialPort& port, const QByteArray& block, const upd::XmodemCallbacks& callbacks)
{
    port.clearInput();
    if (port.write(block))
        return 0;
    if (callbacks.writeFailed)
        callbacks.writeFailed(QStringLiteral("Operation valid only when the port is open"));
    return upd::kErrPortWrite;
}

long fnkXmodemSend(plat::SerialPort& port, const std::vector<uint8_t>& image, const upd::XmodemCallbacks& callbacks,
                   const upd::XmodemLimits& limits)
{
    using namespace upd::xm;

    // Start: the receiver's "C" (CRC) or NAK (checksum).
    bool crcMode = false;
    {
        const int64_t deadline = plat::tickMs() + limits.startWaitMs;
        int cans = 0;
        int strays = 0;
        for (;;) {
            const long b = fnkReceiveByte(port, deadline, callbacks);
            if (b == CRC_START || b == NAK) {
                crcMode = b == CRC_START;
                break;
            }
            if (b == XmTimeout) {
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
    bool barDue = false;        // an acknowledgement the bar has not shown yet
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
            if (const long failed = fnkSendBlock(port, block, callbacks))
                return failed;
            ++writes;
            // The bar shows the acknowledged blocks once the next one is on the line:
            // the bar repaints at once, and the line carries the block meanwhile.
            if (barDue) {
                barDue = false;
                if (callbacks.progress)
                    callbacks.progress(static_cast<long>(sent * kBlockData));
            }
            const int64_t deadline = plat::tickMs() + limits.replyWaitMs;
            bool writeAgain = false;
            while (!writeAgain && !acknowledged) {
                const long b = fnkReceiveByte(port, deadline, callbacks);
                if (b == ACK) {
                    acknowledged = true;
                } else if (b == NAK || b == XmTimeout) {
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
        barDue = true;
    }
}
