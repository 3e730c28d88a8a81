// The XMODEM send on a thread of its own: the line is used from that thread only, the
// window is served and told of every acknowledgement on the calling thread, in order,
// and failures (a failed write, an error in the send or in the window) come back to the
// caller once the send has stopped.
#include "platform/serial_port.h"
#include "updater/send_thread.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>
#include <gtest/gtest.h>

namespace upd::testing {
namespace {

using namespace xm;

// A port whose far side answers each write; it runs on whichever thread writes.
class AnsweringPort : public plat::SerialPort {
public:
    // The bytes the far side answers a write with (the write's number from 0).
    std::function<QByteArray(int number, const QByteArray& written)> far;
    std::vector<QByteArray> writes;
    std::vector<std::thread::id> writers;
    bool failWrites = false;

    bool isOpen() const override { return true; }
    int bytesWaiting() const override { return static_cast<int>(input_.size()); }
    qsizetype readInto(char* to, qsizetype capacity) override
    {
        const qsizetype n = std::min<qsizetype>(capacity, input_.size());
        std::copy_n(input_.constData(), n, to);
        input_.remove(0, n);
        return n;
    }
    QByteArray read(int maxBytes) override
    {
        const QByteArray out = input_.left(maxBytes > 0 ? maxBytes : input_.size());
        input_.remove(0, out.size());
        return out;
    }
    QByteArray readAll() override { return read(0); }
    bool write(const QByteArray& bytes) override
    {
        if (failWrites)
            return false;
        writers.push_back(std::this_thread::get_id());
        writes.push_back(bytes);
        input_.append(far(static_cast<int>(writes.size()) - 1, bytes));
        return true;
    }
    void clearInput() override { input_.clear(); }
    bool waitReadable(int timeoutMs) override
    {
        if (!input_.isEmpty())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        return false;
    }
    void feed(const QByteArray& bytes) { input_.append(bytes); }

private:
    QByteArray input_;
};

// The window as the test records it, with the thread each call came on.
struct RecordedWindow final : XmodemEvents {
    std::function<void()> onIdle;
    std::function<void(long)> onProgress;
    mutable std::vector<long> acknowledged;
    mutable std::vector<QString> failures;
    mutable std::vector<std::thread::id> threads;
    mutable int idles = 0;

    void idle() const override
    {
        threads.push_back(std::this_thread::get_id());
        ++idles;
        if (onIdle)
            onIdle();
    }
    void progress(long bytes) const override
    {
        threads.push_back(std::this_thread::get_id());
        acknowledged.push_back(bytes);
        if (onProgress)
            onProgress(bytes);
    }
    void writeFailed(const QString& description) const override
    {
        threads.push_back(std::this_thread::get_id());
        failures.push_back(description);
    }
};

std::vector<uint8_t> image(size_t blocks)
{
    return std::vector<uint8_t>(blocks * kBlockData, 0x5A);
}

QByteArray byte(uint8_t b)
{
    return QByteArray(1, static_cast<char>(b));
}

bool allOn(const std::vector<std::thread::id>& threads, std::thread::id id)
{
    return std::all_of(threads.begin(), threads.end(), [&](std::thread::id t) { return t == id; });
}

TEST(SendOnOwnThread, TheLineIsUsedFromTheSendersThreadAndTheWindowFromTheCallers)
{
    AnsweringPort port;
    port.far = [](int, const QByteArray&) { return byte(ACK); };
    port.feed(byte(CRC_START));
    RecordedWindow window;
    ASSERT_EQ(sendOnOwnThread(port, image(40), window), XmOk);

    ASSERT_EQ(port.writes.size(), 41u);   // forty blocks and EOT
    EXPECT_EQ(port.writes.back(), byte(EOT));
    EXPECT_NE(port.writers.front(), std::this_thread::get_id());
    EXPECT_TRUE(allOn(port.writers, port.writers.front()));
    // Every acknowledgement, once and in order, on the caller's thread.
    std::vector<long> expected;
    for (long k = 1; k <= 40; ++k)
        expected.push_back(k * kBlockData);
    EXPECT_EQ(window.acknowledged, expected);
    EXPECT_TRUE(allOn(window.threads, std::this_thread::get_id()));
    EXPECT_GE(window.idles, 1);
}

// A block whose answer is slow holds the sender, not the window: the far side answers
// only once the window has been served twice more.
TEST(SendOnOwnThread, TheWindowIsServedWhileABlockWaitsForItsAnswer)
{
    std::mutex mutex;
    std::condition_variable served;
    int idles = 0;
    RecordedWindow window;
    window.onIdle = [&] {
        {
            const std::lock_guard lock(mutex);
            ++idles;
        }
        served.notify_all();
    };
    bool heldUp = false;
    AnsweringPort port;
    port.far = [&](int number, const QByteArray&) {
        if (number == 1) {
            std::unique_lock lock(mutex);
            const int from = idles;
            heldUp = served.wait_for(lock, std::chrono::seconds(20), [&] { return idles >= from + 2; });
        }
        return byte(ACK);
    };
    port.feed(byte(CRC_START));
    ASSERT_EQ(sendOnOwnThread(port, image(3), window), XmOk);
    EXPECT_TRUE(heldUp) << "the window was not served while the block waited";
    EXPECT_EQ(window.acknowledged, (std::vector<long> {128, 256, 384}));
}

TEST(SendOnOwnThread, AFailedWriteIsToldOnTheCallersThreadOnceTheSendHasEnded)
{
    AnsweringPort port;
    port.failWrites = true;
    port.feed(byte(CRC_START));
    RecordedWindow window;
    EXPECT_EQ(sendOnOwnThread(port, image(2), window), kErrPortWrite);
    ASSERT_EQ(window.failures.size(), 1u);
    EXPECT_EQ(window.failures[0], QStringLiteral("Operation valid only when the port is open"));
    EXPECT_TRUE(allOn(window.threads, std::this_thread::get_id()));
    EXPECT_TRUE(window.acknowledged.empty());
}

TEST(SendOnOwnThread, AnErrorInTheSendComesBackToTheCaller)
{
    AnsweringPort port;
    port.far = [](int number, const QByteArray&) -> QByteArray {
        if (number == 2)
            throw std::runtime_error("line driver failed");
        return byte(ACK);
    };
    port.feed(byte(CRC_START));
    RecordedWindow window;
    EXPECT_THROW(sendOnOwnThread(port, image(5), window), std::runtime_error);
}

// An error in the window's own work stops the send at its next pause (here, once the
// silent unit's answer is overdue) and then comes back to the caller: the rest of the
// image is never sent.
TEST(SendOnOwnThread, AnErrorInTheWindowStopsTheSend)
{
    RecordedWindow window;
    window.onProgress = [](long) { throw std::runtime_error("the bar failed"); };
    AnsweringPort port;
    port.far = [](int number, const QByteArray&) { return number == 0 ? byte(ACK) : QByteArray(); };
    port.feed(byte(CRC_START));
    EXPECT_THROW(sendOnOwnThread(port, image(5), window), std::runtime_error);
    EXPECT_EQ(port.writes.size(), 2u);
}

} // namespace
} // namespace upd::testing
