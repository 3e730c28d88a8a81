// The XMODEM sender against a scripted receiver on a fake port and a fake clock: block
// layout in both check modes, numbering, NAK and time-out limits, cancels, stray bytes.
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "updater/xmodem.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace upd::testing {
namespace {

using namespace xm;

// A port whose far side is a function: it sees every write and answers with bytes.
class ScriptedPort : public plat::SerialPort {
public:
    explicit ScriptedPort(plat::FakeClock& clock) : clock_(clock) {}

    std::function<QByteArray(const QByteArray& written)> far;
    std::vector<QByteArray> writes;
    int clears = 0;
    int looks = 0;        // reads, each a call to the line
    int emptyLooks = 0;   // of them, the ones that found nothing
    std::vector<int> waitsMs;   // each wait on the line, as asked

    void feed(const QByteArray& bytes) { input_.insert(input_.end(), bytes.begin(), bytes.end()); }

    bool isOpen() const override { return true; }
    int bytesWaiting() const override { return static_cast<int>(input_.size()); }
    QByteArray read(int maxBytes) override
    {
        QByteArray out;
        while (!input_.empty() && (maxBytes <= 0 || out.size() < maxBytes)) {
            out.append(input_.front());
            input_.pop_front();
        }
        return out;
    }
    QByteArray readAll() override { return read(0); }
    qsizetype readInto(char* to, qsizetype capacity) override
    {
        ++looks;
        if (input_.empty())
            ++emptyLooks;
        qsizetype n = 0;
        while (!input_.empty() && n < capacity) {
            to[n++] = input_.front();
            input_.pop_front();
        }
        return n;
    }
    bool write(const QByteArray& bytes) override
    {
        writes.push_back(bytes);
        if (far)
            feed(far(bytes));
        return true;
    }
    void clearInput() override
    {
        ++clears;
        input_.clear();
    }
    bool waitReadable(int timeoutMs) override
    {
        waitsMs.push_back(timeoutMs);
        if (!input_.empty())
            return true;
        // An answer timed by the far side comes when the clock reaches it.
        if (!timed_.isEmpty() && clock_.monotonicMs() + timeoutMs >= timedAt_) {
            clock_.advance(std::max<int64_t>(0, timedAt_ - clock_.monotonicMs()));
            feed(timed_);
            timed_.clear();
            return true;
        }
        // Silence costs no real time; a look without waiting costs a moment.
        clock_.advance(timeoutMs > 0 ? timeoutMs : 1);
        return false;
    }
    // bytes arrive afterMs from now, once a wait reaches that time.
    void answerLater(const QByteArray& bytes, int afterMs)
    {
        timed_ = bytes;
        timedAt_ = clock_.monotonicMs() + afterMs;
    }

private:
    plat::FakeClock& clock_;
    std::deque<char> input_;
    QByteArray timed_;
    int64_t timedAt_ = 0;
};

class Xmodem : public ::testing::Test {
protected:
    void SetUp() override { plat::setClock(&clock_); }
    void TearDown() override { plat::setClock(nullptr); }

    static std::vector<uint8_t> image(size_t blocks)
    {
        std::vector<uint8_t> data(blocks * kBlockData);
        for (size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<uint8_t>(i * 7 + (i >> 7));
        return data;
    }

    plat::FakeClock clock_;
    ScriptedPort port_{clock_};
};

// The sender's events as a test scripts them.
struct ScriptedEvents final : XmodemEvents {
    std::function<void()> onIdle;
    std::function<void(long)> onProgress;
    void idle() const override
    {
        if (onIdle)
            onIdle();
    }
    void progress(long bytes) const override
    {
        if (onProgress)
            onProgress(bytes);
    }
};

TEST_F(Xmodem, CrcMatchesTheStandardCheckValue)
{
    const QByteArray check = "123456789";
    EXPECT_EQ(fnkCrc16(9, reinterpret_cast<const uint8_t*>(check.constData()), 0), 0x31C3);
    const std::vector<uint8_t> zeros(128, 0);
    EXPECT_EQ(fnkCrc16(128, zeros.data(), 0), 0);
    EXPECT_EQ(fnkCrc16(3, reinterpret_cast<const uint8_t*>("xx123456789"), 2), fnkCrc16(3, reinterpret_cast<const uint8_t*>("123"), 0));
}

TEST_F(Xmodem, SendsEveryBlockInTheReceiversMode)
{
    for (const bool crc : {true, false}) {
        ScriptedPort port(clock_);
        const auto data = image(300);
        std::vector<uint8_t> received;
        port.far = [&](const QByteArray& w) {
            if (w.size() == 1 && w[0] == char(EOT))
                return QByteArray(1, char(ACK));
            EXPECT_EQ(w.size(), crc ? 133 : 132);
            const uint8_t n = static_cast<uint8_t>(w[1]);
            EXPECT_EQ(static_cast<uint8_t>(w[2]), 255 - n);
            EXPECT_EQ(n, static_cast<uint8_t>(received.size() / kBlockData + 1));
            received.insert(received.end(), w.begin() + 3, w.begin() + 131);
            EXPECT_EQ(w, dataBlock(n, reinterpret_cast<const uint8_t*>(w.constData()) + 3, crc));
            return QByteArray(1, char(ACK));
        };
        port.feed(QByteArray(1, char(crc ? CRC_START : NAK)));
        std::vector<long> progress;
        ScriptedEvents cb;
        cb.onProgress = [&](long bytes) { progress.push_back(bytes); };
        EXPECT_EQ(fnkXmodemSend(port, data, cb), XmOk);
        EXPECT_EQ(received, data);
        ASSERT_EQ(progress.size(), 300u);
        EXPECT_EQ(progress.back(), 300 * 128);
        EXPECT_EQ(static_cast<uint8_t>(port.writes[255][1]), 0);   // block 256 is number 0
        EXPECT_EQ(port.writes.back(), QByteArray(1, char(EOT)));
    }
}

// The line carries a block while the window is served: once a block is acknowledged the
// next block is written at once, then the bar moves (a progress bar repaints as its
// value is set) and the window events run in the wait for the answer, which comes only
// after that (the line's time).
TEST_F(Xmodem, NextBlockGoesOutBeforeTheWindowIsServed)
{
    ScriptedPort port(clock_);
    std::vector<std::string> events;
    bool answerDue = false;
    port.far = [&](const QByteArray& w) {
        events.push_back(w.size() == 1 ? "write EOT" : "write " + std::to_string(static_cast<uint8_t>(w[1])));
        answerDue = true;
        return QByteArray();
    };
    ScriptedEvents cb;
    cb.onProgress = [&](long bytes) { events.push_back("bar " + std::to_string(bytes / kBlockData)); };
    cb.onIdle = [&] {
        events.push_back("events");
        if (answerDue) {
            answerDue = false;
            port.feed(QByteArray(1, char(ACK)));
        }
    };
    port.feed(QByteArray(1, char(CRC_START)));
    EXPECT_EQ(fnkXmodemSend(port, image(2), cb), XmOk);
    const std::vector<std::string> expected = {"write 1", "events", "write 2",   "bar 1",
                                               "events",  "write EOT", "bar 2", "events"};
    EXPECT_EQ(events, expected);
}

// While a block's answer may come at any moment the wait serves no window events: they
// run once while the line carries the block, after its first quarter (left to the
// receiver to take the block). An answer long overdue (a slow or silent unit) has the
// window served again while the wait goes on.
TEST_F(Xmodem, WindowIsServedOnlyWhileNoAnswerIsDue)
{
    const struct {
        const char* name;
        int answerMs;        // from each write to its ACK
        int eventsPerBlock;  // window services from a write to its answer, at least
    } cases[] = {
        {"answer after the line time", 35, 1},
        {"answer two seconds late", 2000, 25},
    };
    for (const auto& c : cases) {
        ScriptedPort port(clock_);
        std::vector<int64_t> writesAt;
        port.far = [&](const QByteArray& w) {
            writesAt.push_back(clock_.monotonicMs());
            port.answerLater(QByteArray(1, char(ACK)), c.answerMs);
            Q_UNUSED(w);
            return QByteArray();
        };
        std::vector<int64_t> eventsAt;
        ScriptedEvents cb;
        cb.onIdle = [&] { eventsAt.push_back(clock_.monotonicMs()); };
        port.feed(QByteArray(1, char(CRC_START)));
        ASSERT_EQ(fnkXmodemSend(port, image(3), cb), XmOk) << c.name;
        ASSERT_EQ(writesAt.size(), 4u) << c.name;   // three blocks and EOT
        for (size_t k = 0; k < 3; ++k) {
            const int64_t from = writesAt[k];
            int served = 0;
            for (const int64_t t : eventsAt) {
                if (t < from || t >= from + c.answerMs)
                    continue;
                ++served;
                // While the line carries the block, after its first quarter (8 of its
                // 34 ms), or once the answer is overdue (the 34 ms and half a second).
                EXPECT_TRUE((t >= from + 8 && t < from + 34) || t >= from + 34 + 500)
                    << c.name << " block " << k + 1 << " at " << t - from;
            }
            EXPECT_GE(served, c.eventsPerBlock) << c.name << " block " << k + 1;
        }
    }
}

// The usual path of a block asks the line only what it must: the receive buffer emptied
// and the block written, one wait while the line carries it (before the window is
// served), one wait for the answer and one read that finds it, with no look at an empty
// line between.
TEST_F(Xmodem, UsualBlockAsksTheLineOnlyWhatItMust)
{
    ScriptedPort port(clock_);
    port.far = [&](const QByteArray&) {
        port.answerLater(QByteArray(1, char(ACK)), 35);
        return QByteArray();
    };
    ScriptedEvents cb;
    std::vector<int> waitsBeforeEvents;
    cb.onIdle = [&] { waitsBeforeEvents.push_back(static_cast<int>(port.waitsMs.size())); };
    cb.onProgress = [](long) {};
    port.feed(QByteArray(1, char(CRC_START)));
    ASSERT_EQ(fnkXmodemSend(port, image(3), cb), XmOk);
    ASSERT_EQ(port.writes.size(), 4u);   // three blocks and EOT
    // The start byte took one look; each block then takes two waits and one look, EOT one
    // wait and one look (its 0 ms on the line leave nothing to serve the window in).
    EXPECT_EQ(port.clears, 4);
    EXPECT_EQ(port.emptyLooks, 0);
    EXPECT_EQ(port.looks, 1 + 3 + 1);
    ASSERT_EQ(port.waitsMs.size(), 3u * 2 + 1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(port.waitsMs[2 * k], 8) << "block " << k + 1;   // a quarter of 34 ms
        EXPECT_EQ(waitsBeforeEvents[k], 2 * k + 1) << "block " << k + 1;
    }
}

TEST_F(Xmodem, ChecksumBlockLayout)
{
    std::vector<uint8_t> data(128, 0xFF);
    const QByteArray b = dataBlock(1, data.data(), false);
    ASSERT_EQ(b.size(), 132);
    EXPECT_EQ(static_cast<uint8_t>(b[0]), SOH);
    EXPECT_EQ(static_cast<uint8_t>(b[131]), static_cast<uint8_t>(128 * 0xFF));
}

// A far side that answers each write from a list (a missing answer is silence).
struct Answers {
    std::vector<QByteArray> replies;
    size_t next = 0;
    QByteArray operator()(const QByteArray&)
    {
        return next < replies.size() ? replies[next++] : QByteArray();
    }
};

TEST_F(Xmodem, LimitsOfOneBlock)
{
    const QByteArray nak(1, char(NAK));
    const QByteArray ack(1, char(ACK));
    const QByteArray can(1, char(CAN));
    const struct {
        const char* name;
        std::vector<QByteArray> replies;
        long result;
        size_t writes;
    } cases[] = {
        {"ten NAKs", std::vector<QByteArray>(10, nak), XmRetryOver, 10},
        {"nine NAKs then silence", std::vector<QByteArray>(9, nak), XmTimeout, 10},
        {"two CANs", {can + can}, XmRemoteCancel, 1},
        {"NAK and CAN alternating", std::vector<QByteArray>(10, can + nak), XmRetryOver, 10},
        {"noise does not lengthen the wait", std::vector<QByteArray>(10, QByteArray("zz")), XmTimeout, 10},
        // A CAN clears no count of writes: the block still ends after its tenth.
        {"a CAN and noise after every write", std::vector<QByteArray>(10, can + QByteArray("zz")), XmTimeout, 10},
    };
    for (const auto& c : cases) {
        ScriptedPort port(clock_);
        port.far = Answers{c.replies};
        port.feed(QByteArray(1, char(CRC_START)));
        const int64_t start = clock_.monotonicMs();
        EXPECT_EQ(fnkXmodemSend(port, image(2)), c.result) << c.name;
        EXPECT_EQ(port.writes.size(), c.writes) << c.name;
        EXPECT_LE(clock_.monotonicMs() - start, 10 * 10000 + 100) << c.name;
    }
    // Nine NAKs, then ACK: the next block starts with a fresh count.
    ScriptedPort port(clock_);
    std::vector<QByteArray> replies(9, nak);
    replies.push_back(ack);
    replies.insert(replies.end(), 9, nak);
    replies.push_back(ack);
    replies.push_back(ack);   // EOT
    port.far = Answers{replies};
    port.feed(QByteArray(1, char(NAK)));
    EXPECT_EQ(fnkXmodemSend(port, image(2)), XmOk);
    EXPECT_EQ(port.writes.size(), 21u);
}

TEST_F(Xmodem, StartOfTheTransfer)
{
    // Bytes that arrive one at a time, each once the sender waits for more.
    const struct {
        const char* name;
        QByteArray arriving;
        long result;
        int clears;
    } cases[] = {
        {"silent receiver", QByteArray(), XmTimeout, 1},
        {"two CANs with noise between", QByteArray("\x18zz\x18", 4), XmRemoteCancel, 2},
        {"ten stray bytes", QByteArray(10, '?'), XmRetryOver, 10},
    };
    for (const auto& c : cases) {
        ScriptedPort port(clock_);
        qsizetype next = 0;
        ScriptedEvents cb;
        cb.onIdle = [&] {
            if (next < c.arriving.size() && port.bytesWaiting() == 0)
                port.feed(c.arriving.mid(next++, 1));
        };
        const int64_t start = clock_.monotonicMs();
        EXPECT_EQ(fnkXmodemSend(port, image(1), cb), c.result) << c.name;
        EXPECT_TRUE(port.writes.empty()) << c.name;
        EXPECT_EQ(port.clears, c.clears) << c.name;
        EXPECT_LE(clock_.monotonicMs() - start, 60000 + 100) << c.name;
    }
}

// Each byte before the start byte that is not one begins a new wait of 60 s: a receiver
// that sends a stray byte or a single CAN and asks for the transfer later is served.
TEST_F(Xmodem, StartWaitBeginsAgainAfterEachOtherByte)
{
    const QByteArray can(1, char(CAN));
    const QByteArray nak(1, char(NAK));
    const QByteArray crc(1, char(CRC_START));
    const struct {
        const char* name;
        std::vector<std::pair<int, QByteArray>> arriving;   // ms after the start, byte
        long result;
        int64_t elapsedMs;   // from the start to the end of the send, at most
        size_t blockWrites;
    } cases[] = {
        {"a stray byte at 50 s, C at 100 s", {{50000, QByteArray("?")}, {100000, crc}}, XmOk, 100000 + 100, 2},
        {"a CAN at 50 s, NAK at 100 s", {{50000, can}, {100000, nak}}, XmOk, 100000 + 100, 2},
        {"stray bytes 50 s apart, then silence", {{50000, QByteArray("?")}, {100000, QByteArray("?")}},
         XmTimeout, 160000 + 100, 0},
    };
    for (const auto& c : cases) {
        ScriptedPort port(clock_);
        port.far = [](const QByteArray&) { return QByteArray(1, char(ACK)); };
        const int64_t start = clock_.monotonicMs();
        size_t next = 0;
        ScriptedEvents cb;
        cb.onIdle = [&] {
            if (next < c.arriving.size() && clock_.monotonicMs() - start >= c.arriving[next].first
                && port.bytesWaiting() == 0)
                port.feed(c.arriving[next++].second);
        };
        EXPECT_EQ(fnkXmodemSend(port, image(1), cb), c.result) << c.name;
        EXPECT_EQ(port.writes.size(), c.blockWrites) << c.name;   // the block and EOT
        EXPECT_LE(clock_.monotonicMs() - start, c.elapsedMs) << c.name;
        EXPECT_GE(clock_.monotonicMs() - start, c.elapsedMs - 200) << c.name;
    }
}

TEST_F(Xmodem, NakToEotSendsItAgain)
{
    ScriptedPort port(clock_);
    port.far = Answers{{QByteArray(1, char(ACK)), QByteArray(1, char(NAK)), QByteArray(1, char(ACK))}};
    port.feed(QByteArray(1, char(CRC_START)));
    EXPECT_EQ(fnkXmodemSend(port, image(1)), XmOk);
    ASSERT_EQ(port.writes.size(), 3u);
    EXPECT_EQ(port.writes[1], QByteArray(1, char(EOT)));
    EXPECT_EQ(port.writes[2], QByteArray(1, char(EOT)));
}

} // namespace
} // namespace upd::testing
