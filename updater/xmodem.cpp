#include "updater/xmodem.h"

#include "platform/clock.h"
#include "platform/serial_port.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace upd::xm {

uint8_t checksum(const uint8_t* data, size_t size)
{
    unsigned sum = 0;
    for (size_t i = 0; i < size; ++i)
        sum += data[i];
    return static_cast<uint8_t>(sum & 0xFF);
}

void fillDataBlock(QByteArray& into, uint8_t number, const uint8_t* data, bool crcMode)
{
    into.resize(3 + kBlockData + (crcMode ? 2 : 1));
    char* out = into.data();
    out[0] = static_cast<char>(SOH);
    out[1] = static_cast<char>(number);
    out[2] = static_cast<char>(255 - number);
    std::memcpy(out + 3, data, kBlockData);
    if (crcMode) {
        const long crc = fnkCrc16(kBlockData, data, 0);
        out[3 + kBlockData] = static_cast<char>((crc >> 8) & 0xFF);
        out[4 + kBlockData] = static_cast<char>(crc & 0xFF);
    } else {
        out[3 + kBlockData] = static_cast<char>(checksum(data, kBlockData));
    }
}

QByteArray dataBlock(uint8_t number, const uint8_t* data, bool crcMode)
{
    QByteArray block;
    fillDataBlock(block, number, data, crcMode);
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
// A unit that has not answered this long after the line carried a block is not about
// to: from then on the wait serves the window again, and notices a line gone away.
constexpr int kAnswerGraceMs = 500;
// A block shorter than this on the line leaves no time to serve the window before its
// answer can come.
constexpr int kShadowMinMs = 5;
// The share of a block's time on the line left to the line alone before the window is
// served: a receiver on this machine (perhaps on this very processor) takes the block
// then, so the window's work never holds it up.
constexpr int kLineShareBeforeWindow = 4;   // the first quarter

// While a send runs, the thread asks the scheduler for short time slices (a request the
// system honours where it schedules by deadlines): woken by the unit's answer, it gets a
// processor sooner on a busy machine, and the next block follows the answer at once. The
// default slice comes back when the send ends. Where the request is refused nothing
// changes.
class ShortSlices {
public:
    ShortSlices() { set(kSliceNs); }
    ~ShortSlices() { set(0); }
    ShortSlices(const ShortSlices&) = delete;
    ShortSlices& operator=(const ShortSlices&) = delete;

private:
    static constexpr uint64_t kSliceNs = 300'000;
    static void set([[maybe_unused]] uint64_t sliceNs)
    {
#if defined(__linux__) && defined(SYS_sched_setattr)
        // The first version of the system's scheduling record.
        struct {
            uint32_t size;
            uint32_t sched_policy;
            uint64_t sched_flags;
            int32_t sched_nice;
            uint32_t sched_priority;
            uint64_t sched_runtime;   // the time slice, for the normal policy
            uint64_t sched_deadline;
            uint64_t sched_period;
        } attr {};
        attr.size = sizeof attr;
        attr.sched_policy = 0;   // the normal policy
        errno = 0;
        const int nice = ::getpriority(PRIO_PROCESS, 0);
        if (errno != 0)
            return;
        attr.sched_nice = nice;
        attr.sched_runtime = sliceNs;
        ::syscall(SYS_sched_setattr, 0, &attr, 0);
#endif
    }
};

// The port's rate, read once a send (its settings text is parsed for it).
int lineBaud(const plat::SerialPort& port)
{
    const int baud = port.baudRate();
    return baud > 0 ? baud : 38400;
}

// Milliseconds the line takes to carry `bytes` (ten bits a byte).
int lineTimeMs(int baud, qsizetype bytes)
{
    return static_cast<int>(static_cast<int64_t>(bytes) * 10 * 1000 / baud);
}
} // namespace

long fnkReceiveByte(plat::SerialPort& port, int64_t deadlineMs, const upd::XmodemEvents& events,
                    int64_t eventsFromMs)
{
    // While an answer is due the wait begins on the line itself: the port's wait returns
    // at once for a byte already there, so no look of its own comes first.
    bool look = !(port.isOpen() && plat::tickMs() < eventsFromMs);
    for (;; look = true) {
        char byte = 0;
        if (look && port.readInto(&byte, 1) == 1)
            return static_cast<uint8_t>(byte);
        int64_t now = plat::tickMs();
        if (deadlineMs - now <= 0) {
            if (!look)
                continue;   // one look at the line before the wait gives up
            return XmTimeout;
        }

        const bool serve = now >= eventsFromMs;
        if (serve) {
            // A line gone away answers nothing more: the wait ends as a silence would.
            if (eventsFromMs > 0 && port.isOpen() && port.lineLost())
                return XmTimeout;
            events.idle();
            now = plat::tickMs();
        }
        const int64_t left = deadlineMs - now;
        if (left <= 0)
            continue;   // one more look at the line before the wait gives up
        // While an answer is due the wait only sleeps on the line, up to the time the
        // window is served again.
        const int64_t until = serve ? std::min<int64_t>(left, kWaitSliceMs) : std::min(left, eventsFromMs - now);
        const int slice = static_cast<int>(std::max<int64_t>(until, 1));
        if (!port.isOpen())
            plat::sleepMs(slice);
        else
            port.waitReadable(slice);
    }
}

long fnkSendBlock(plat::SerialPort& port, const QByteArray& block, const upd::XmodemEvents& events)
{
    port.clearInput();
    if (port.write(block))
        return 0;
    events.writeFailed(QStringLiteral("Operation valid only when the port is open"));
    return upd::kErrPortWrite;
}

long fnkXmodemSend(plat::SerialPort& port, const std::vector<uint8_t>& image, const upd::XmodemEvents& events,
                   const upd::XmodemLimits& limits)
{
    using namespace upd::xm;

    // Start: the receiver's "C" (CRC) or NAK (checksum). No block is due yet: the wait
    // serves the window on every pass. Each byte that is neither starts a new wait; the
    // counts of CANs and stray bytes bound how often.
    bool crcMode = false;
    {
        int cans = 0;
        int strays = 0;
        for (;;) {
            const long b = fnkReceiveByte(port, plat::tickMs() + limits.startWaitMs, events);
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

    const ShortSlices slices;
    const int baud = lineBaud(port);
    const size_t blocks = image.size() / kBlockData;
    // The block on the line and the one after it: the next is put together while the
    // line carries the present one, so an acknowledgement is followed by a write alone.
    QByteArray block;
    QByteArray next;
    block.reserve(3 + kBlockData + 2);
    next.reserve(3 + kBlockData + 2);
    auto prepare = [&](QByteArray& into, size_t index) {
        if (index == blocks)
            into = QByteArray(1, static_cast<char>(EOT));
        else
            fillDataBlock(into, static_cast<uint8_t>((index + 1) & 0xFF), image.data() + index * kBlockData, crcMode);
    };
    prepare(block, 0);

    size_t sent = 0;            // data blocks acknowledged
    bool barDue = false;        // an acknowledgement the bar has not shown yet
    for (;;) {
        const bool eot = sent == blocks;
        bool nextReady = eot;
        int writes = 0;
        int cans = 0;
        bool acknowledged = false;
        while (!acknowledged) {
            if (const long failed = fnkSendBlock(port, block, events))
                return failed;
            const int64_t written = plat::tickMs();
            ++writes;
            // The line carries the block now, and its answer cannot come before it is
            // through. The first quarter of that time is the line's; then the bar shows
            // the blocks acknowledged so far, the window is served once and the next
            // block is put together. The wait for the answer then serves nothing until
            // the answer is overdue.
            const int lineMs = lineTimeMs(baud, block.size());
            const bool shadow = lineMs >= kShadowMinMs;
            if (shadow)
                port.waitReadable(lineMs / kLineShareBeforeWindow);
            if (barDue) {
                barDue = false;
                events.progress(static_cast<long>(sent * kBlockData));
            }
            if (shadow)
                events.idle();
            if (!nextReady) {
                prepare(next, sent + 1);
                nextReady = true;
            }
            const int64_t deadline = written + limits.replyWaitMs;
            const int64_t eventsFrom = written + lineMs + kAnswerGraceMs;
            bool writeAgain = false;
            while (!writeAgain && !acknowledged) {
                const long b = fnkReceiveByte(port, deadline, events, eventsFrom);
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
                    // so a receiver that sends NAK and CAN by turns still ends the send
                    // after the tenth write instead of holding it for good.
                    if (++cans >= 2) {
                        port.clearInput();
                        return XmRemoteCancel;
                    }
                }
                // Any other byte is ignored; the wait keeps its deadline, so a receiver
                // that sends nothing but other bytes cannot hold the send for good either.
            }
        }
        if (eot)
            return XmOk;
        ++sent;
        barDue = true;
        block.swap(next);
    }
}
