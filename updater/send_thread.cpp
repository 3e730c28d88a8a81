#include "updater/send_thread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace upd {
namespace {

// What the sending thread leaves for the window's thread.
class Mailbox {
public:
    void post(long bytes)
    {
        {
            const std::lock_guard lock(mutex_);
            progress_.push_back(bytes);
        }
        ready_.notify_one();
    }
    void postWriteFailure(const QString& description)
    {
        const std::lock_guard lock(mutex_);
        writeFailure_ = description;
    }
    void finish(long result, std::exception_ptr error)
    {
        {
            const std::lock_guard lock(mutex_);
            result_ = result;
            error_ = std::move(error);
            done_ = true;
        }
        ready_.notify_one();
    }

    // Waits up to ms for news; moves the acknowledgements posted so far into `into`
    // (emptying it first) and returns whether the send has ended.
    bool take(std::vector<long>& into, int ms)
    {
        into.clear();
        std::unique_lock lock(mutex_);
        ready_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return done_ || !progress_.empty(); });
        into.swap(progress_);
        return done_;
    }

    // Once the send has ended.
    long result() const { return result_; }
    const std::exception_ptr& error() const { return error_; }
    const std::optional<QString>& writeFailure() const { return writeFailure_; }

    // The window's thread gave up waiting (its own work failed): the send ends at its
    // next pause.
    void abandon() { abandoned_ = true; }
    bool abandoned() const { return abandoned_; }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<long> progress_;
    std::optional<QString> writeFailure_;
    long result_ = 0;
    std::exception_ptr error_;
    bool done_ = false;
    std::atomic<bool> abandoned_ {false};
};

struct Abandoned {};

// The sender's events on its own thread: the window is served elsewhere, so the waits
// serve nothing; acknowledgements and a failed write go to the mailbox.
class PostedEvents final : public XmodemEvents {
public:
    explicit PostedEvents(Mailbox& mailbox) : mailbox_(mailbox) {}
    void idle() const override
    {
        if (mailbox_.abandoned())
            throw Abandoned {};
    }
    void progress(long bytes) const override { mailbox_.post(bytes); }
    void writeFailed(const QString& description) const override { mailbox_.postWriteFailure(description); }

private:
    Mailbox& mailbox_;
};

} // namespace

long sendOnOwnThread(plat::SerialPort& port, const std::vector<uint8_t>& image, const XmodemEvents& window,
                     const XmodemLimits& limits)
{
    Mailbox mailbox;
    std::thread sender([&] {
        long result = XmTimeout;
        std::exception_ptr error;
        try {
            result = fnkXmodemSend(port, image, PostedEvents(mailbox), limits);
        } catch (const Abandoned&) {
            // The window's thread has an error of its own to tell.
        } catch (...) {
            error = std::current_exception();
        }
        mailbox.finish(result, std::move(error));
    });

    std::vector<long> acknowledged;
    bool done = false;
    try {
        while (!done) {
            window.idle();
            done = mailbox.take(acknowledged, kWindowServiceMs);
            for (const long bytes : acknowledged)
                window.progress(bytes);
        }
    } catch (...) {
        // The window's work failed: the send stops at its next pause, then the error goes
        // on.
        mailbox.abandon();
        while (!mailbox.take(acknowledged, kWindowServiceMs)) {
        }
        sender.join();
        throw;
    }
    sender.join();
    if (mailbox.error())
        std::rethrow_exception(mailbox.error());
    if (mailbox.writeFailure())
        window.writeFailed(*mailbox.writeFailure());
    return mailbox.result();
}

} // namespace upd
