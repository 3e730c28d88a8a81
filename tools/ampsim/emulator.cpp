/*
 * Runs a simulated amplifier behind a pseudo-terminal. start opens the terminal pair and spawns a
 * thread that polls the master side, handing each incoming byte either to a running XMODEM
 * transfer or to the frame assembler. Each complete request is logged, matched against the fault
 * rules, answered by the Device, bent by any fault and written back, optionally paced at a baud
 * rate. One mutex guards the device, log, rules and transfers shared with callers, and its
 * condition variable both wakes waitForFrames and cuts short waits on stop. A reply may make the
 * device ask for an XMODEM receive or send, which is set up only after that reply is written.
 */
#include "tools/ampsim/ampsim.h"

#include <QDateTime>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "tools/ampsim/xmodem.h"

namespace ampsim {

namespace {

// matchFault skips these kinds; they only configure a receiver when onFrame creates one.
bool isXmodemFault(FaultKind k)
{
    return k == FaultKind::XmodemNak || k == FaultKind::XmodemSilent || k == FaultKind::XmodemCancel
        || k == FaultKind::XmodemNoStart;
}

int64_t steadyMs()
{
    using namespace std::chrono;
    // Monotonic time for timestamps and pacing; wall-clock time is used only for the log file.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string timeOfDay()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toStdString();
}

// A printable form of a logged text (control bytes as <hh>).
std::string printable(const std::string& s)
{
    std::string out;
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
        } else {
            // For example, a carriage return is written as <0D>.
            out += "<" + toHex({c}) + ">";
        }
    }
    return out;
}

} // namespace

struct Emulator::Impl {
    // faultHits is sized by the Emulator constructor, not here.
    explicit Impl(SystemConfig config, ServeOptions opts)
        : device(config), options(std::move(opts)), faults(config.faults), xmodemCrc(config.xmodemCrc)
    {
        startMs = steadyMs();
    }

    Device device;
    ServeOptions options;
    std::vector<FaultRule> faults;
    bool xmodemCrc = true;
    // Indexed in step with faults; addFault and clearFaults keep both the same length.
    std::vector<int> faultHits;    // matching commands seen per rule
    // Guards device, log, faults, faultHits, receiver and sender between the serving thread and
    // callers.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<LoggedFrame> log;
    int64_t startMs = 0;
    // When the bytes of the request under way began to arrive: with pacing, the reply
    // waits until the whole request would have crossed the line at the set rate.
    std::chrono::steady_clock::time_point requestStartedAt{};
    // With pacing: when the XMODEM bytes received so far would have crossed the line; the
    // receiver answers a block only after its last byte would have arrived.
    std::chrono::steady_clock::time_point inboundDoneAt{};

    int master = -1;
    int slaveKeep = -1;            // our own slave descriptor keeps the line up between users
    // A byte written to wake[1] makes the serving thread's poll return at once on stop.
    int wake[2] = {-1, -1};
    std::thread thread;
    std::atomic<bool> stopping{false};

    // Used only from onBytes on the serving thread, so it is not locked.
    FrameAssembler assembler;
    std::unique_ptr<XmodemReceiver> receiver;
    std::unique_ptr<XmodemSender> sender;

    void serve();
    void onBytes(const uint8_t* data, size_t size);
    void onFrame(const RequestFrame& f);
    void onTick();
    void finishTransfer();
    const FaultRule* matchFault(const std::string& command);
    void deliver(std::vector<uint8_t> bytes, const FaultRule* fault);
    // With pacing, the first byte goes on the line at `from` at the earliest.
    void writeAll(const uint8_t* data, size_t size, std::chrono::steady_clock::time_point from = {});
    bool sleepInterruptible(int ms);
    void appendLogFile(const LoggedFrame& f);
};

Emulator::Emulator(SystemConfig config, ServeOptions options)
    : impl_(std::make_unique<Impl>(std::move(config), std::move(options)))
{
    impl_->faultHits.assign(impl_->faults.size(), 0);
}

Emulator::~Emulator()
{
    stop();
}

// Repeated calls while running return the same path; on failure it returns an empty string and
// error_ holds the reason.
std::string Emulator::start()
{
    if (impl_->thread.joinable())
        return slavePath_;
    Impl& d = *impl_;
    // posix_openpt, grantpt and unlockpt must all succeed, in this order, before the slave side
    // can be opened.
    d.master = posix_openpt(O_RDWR | O_NOCTTY);
    if (d.master < 0 || grantpt(d.master) != 0 || unlockpt(d.master) != 0) {
        error_ = "no pseudo-terminal available";
        if (d.master >= 0)
            ::close(d.master);
        d.master = -1;
        return {};
    }
    char name[128] = {};
    if (ptsname_r(d.master, name, sizeof name) != 0) {
        error_ = "ptsname failed";
        ::close(d.master);
        d.master = -1;
        return {};
    }
    slavePath_ = name;
    // Holding the slave open keeps the master from seeing a hangup between users; raw mode stops
    // the terminal layer from echoing or editing the bytes.
    d.slaveKeep = ::open(name, O_RDWR | O_NOCTTY);
    if (d.slaveKeep >= 0) {
        termios tio{};
        if (tcgetattr(d.slaveKeep, &tio) == 0) {
            cfmakeraw(&tio);
            cfsetispeed(&tio, B38400);
            cfsetospeed(&tio, B38400);
            tcsetattr(d.slaveKeep, TCSANOW, &tio);
        }
    }
    if (::pipe(d.wake) != 0) {
        error_ = "pipe failed";
        return {};
    }
    // Non-blocking so reads and writes on the master return EAGAIN instead of stalling the thread;
    // writeAll retries on it.
    fcntl(d.master, F_SETFL, fcntl(d.master, F_GETFL) | O_NONBLOCK);
    d.stopping = false;
    // The thread refers to Impl by reference, which stays valid because stop joins it before the
    // destructor releases Impl.
    d.thread = std::thread([&d] { d.serve(); });
    return slavePath_;
}

void Emulator::stop()
{
    Impl& d = *impl_;
    // Order matters: the flag first, then notify to end sleepInterruptible, then the pipe byte to
    // end poll, then join. Descriptors are closed only after the thread has exited.
    if (d.thread.joinable()) {
        d.stopping = true;
        d.changed.notify_all();
        const char c = 'x';
        [[maybe_unused]] auto n = ::write(d.wake[1], &c, 1);
        d.thread.join();
    }
    for (int* fd : {&d.master, &d.slaveKeep, &d.wake[0], &d.wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

std::vector<LoggedFrame> Emulator::frames() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->log;
}

std::vector<std::string> Emulator::commands() const
{
    std::lock_guard lock(impl_->mutex);
    std::vector<std::string> out;
    for (const auto& f : impl_->log)
        out.push_back(f.command);
    return out;
}

void Emulator::clearLog()
{
    std::lock_guard lock(impl_->mutex);
    impl_->log.clear();
}

// Counts only frames kept in the log, so with keepFrames off it waits out the timeout and returns
// false unless n is zero.
bool Emulator::waitForFrames(size_t n, int timeoutMs) const
{
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [&] { return impl_->log.size() >= n; });
}

// A new rule starts with zero hits. XMODEM rules take effect only on receivers created after this
// call.
void Emulator::addFault(const FaultRule& rule)
{
    std::lock_guard lock(impl_->mutex);
    impl_->faults.push_back(rule);
    impl_->faultHits.push_back(0);
}

void Emulator::clearFaults()
{
    std::lock_guard lock(impl_->mutex);
    impl_->faults.clear();
    impl_->faultHits.clear();
}

// f runs with the mutex held, so it must not call Emulator methods that lock it again, as a
// std::mutex is not recursive.
void Emulator::withDevice(const std::function<void(Device&)>& f)
{
    std::lock_guard lock(impl_->mutex);
    f(impl_->device);
}

int64_t Emulator::param(int channel, uint16_t code)
{
    std::lock_guard lock(impl_->mutex);
    return impl_->device.param(channel, code);
}

std::vector<Device::Operation> Emulator::operations()
{
    std::lock_guard lock(impl_->mutex);
    return impl_->device.operations();
}

std::vector<uint8_t> Emulator::receivedImage(int unit)
{
    std::lock_guard lock(impl_->mutex);
    return impl_->device.image(unit);
}

void Emulator::Impl::serve()
{
    std::vector<uint8_t> buf(4096);
    // The 20 ms poll timeout lets onTick drive XMODEM timers even when no bytes arrive.
    while (!stopping) {
        pollfd fds[2] = {{master, POLLIN, 0}, {wake[0], POLLIN, 0}};
        const int r = ::poll(fds, 2, 20);
        // Checked again so a wake through the pipe exits without processing further input.
        if (stopping)
            break;
        if (r > 0 && (fds[0].revents & POLLIN)) {
            const ssize_t n = ::read(master, buf.data(), buf.size());
            if (n > 0)
                onBytes(buf.data(), static_cast<size_t>(n));
        } else if (r > 0 && (fds[0].revents & (POLLHUP | POLLERR))) {
            // Nobody has the line open: wait for the next user.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        onTick();
    }
}

void Emulator::Impl::onTick()
{
    // Polled under the lock but written outside it, so slow paced writes do not block callers.
    std::vector<uint8_t> out;
    {
        std::lock_guard lock(mutex);
        const int64_t now = steadyMs();
        if (receiver)
            out = receiver->poll(now);
        else if (sender)
            out = sender->poll(now);
    }
    if (!out.empty())
        writeAll(out.data(), out.size());
    finishTransfer();
}

// Only a receiver that ended in Done gives its data to the device; any other finished transfer is
// simply dropped.
void Emulator::Impl::finishTransfer()
{
    std::lock_guard lock(mutex);
    if (receiver && receiver->finished()) {
        if (receiver->state() == XmodemReceiver::State::Done)
            device.finishReceive(receiver->data());
        receiver.reset();
    }
    if (sender && sender->finished())
        sender.reset();
}

void Emulator::Impl::onBytes(const uint8_t* data, size_t size)
{
    // Taken once per read chunk; pacing counts each byte from this arrival time.
    const auto readAt = std::chrono::steady_clock::now();
    size_t i = 0;
    while (i < size) {
        // During a transfer the XMODEM side takes the bytes; a frame start between blocks
        // means the program has given up the transfer and talks frames again.
        std::vector<uint8_t> out;
        bool xmodemTook = false;
        bool paceInbound = false;
        {
            std::lock_guard lock(mutex);
            const int64_t now = steadyMs();
            // Bytes are fed one at a time. An STX outside a block ends a receive, and any STX ends
            // a send; both objects are then reset and the byte falls through to frame handling.
            if (receiver && !(data[i] == kStx && !receiver->midBlock())) {
                out = receiver->feed(data + i, 1, now);
                xmodemTook = true;
                paceInbound = options.baud > 0;
            } else if (sender && data[i] != kStx) {
                out = sender->feed(data + i, 1, now);
                xmodemTook = true;
            } else if (receiver || sender) {
                receiver.reset();
                sender.reset();
            }
        }
        if (xmodemTook) {
            std::chrono::steady_clock::time_point answerFrom{};
            if (paceInbound) {
                // Ten bits per byte: at 9600 baud that is 10^10/9600, about 1,041,666 ns per byte.
                const auto perByte = std::chrono::nanoseconds(10'000'000'000LL / options.baud);
                // Advancing from the later of the previous mark and the read time spreads a burst
                // read all at once over its line time.
                inboundDoneAt = std::max(inboundDoneAt, readAt) + perByte;
                answerFrom = inboundDoneAt;
            }
            if (!out.empty())
                writeAll(out.data(), out.size(), answerFrom);
            finishTransfer();
            ++i;
            continue;
        }
        // Frame bytes: hand everything up to the end of this chunk to the assembler, one
        // byte at a time so that a transfer started by a reply sees the bytes after it.
        std::vector<RequestFrame> frames;
        // Marks the request start for the reply pacing in onFrame.
        if (data[i] == kStx)
            requestStartedAt = readAt;
        // Frames are handled right after the byte that completes them, so if a reply starts a
        // transfer, the next bytes already go to XMODEM.
        assembler.feed(data + i, 1, frames);
        ++i;
        for (const RequestFrame& f : frames)
            onFrame(f);
    }
}

const FaultRule* Emulator::Impl::matchFault(const std::string& command)
{
    std::string up = command;
    // Only the command is upper-cased, so a pattern must be uppercase to match letters.
    std::transform(up.begin(), up.end(), up.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (size_t k = 0; k < faults.size(); ++k) {
        FaultRule& rule = faults[k];
        if (isXmodemFault(rule.kind))
            continue;
        if (!(rule.pattern.empty() || rule.pattern == "*" || up.rfind(rule.pattern, 0) == 0))
            continue;
        // The counter advances on every matching command, even one let pass. Example: skip=2 and
        // count=1 let hits 0 and 1 pass, apply on hit 2, and let later hits pass. The first rule
        // that applies wins, and later rules' counters do not advance for that command.
        const int hit = faultHits[k]++;
        if (hit < rule.skip)
            continue;
        if (rule.count >= 0 && hit - rule.skip >= rule.count)
            continue;
        return &rule;
    }
    return nullptr;
}

void Emulator::Impl::onFrame(const RequestFrame& f)
{
    LoggedFrame entry;
    entry.atMs = steadyMs() - startMs;
    entry.header = f.header;
    entry.command = f.command;
    entry.bccOk = f.bccOk;

    Reply reply;
    FaultRule fault;
    bool hasFault = false;
    AfterReply after = AfterReply::None;
    {
        std::lock_guard lock(mutex);
        // The log file below is written even when frames are not kept in memory.
        if (options.keepFrames)
            log.push_back(entry);
        if (const FaultRule* r = matchFault(f.command)) {
            fault = *r;
            hasFault = true;
        }
        if (!f.bccOk) {
            // A damaged request is refused with "send again".
            reply.endCode = "FF";
        } else {
            // Faults are matched even for damaged requests, which get only the FF reply.
            reply = device.handle(f.header, f.command, steadyMs());
            after = device.takeAfterReply();
        }
    }
    // Notified outside the lock; wakes waitForFrames.
    changed.notify_all();
    appendLogFile(entry);

    if (hasFault) {
        switch (fault.kind) {
        case FaultKind::NoReply:
            // Nothing is written, and no transfer is started even if the device asked for one.
            return;
        case FaultKind::EndCode:
            reply.endCode = fault.code.empty() ? "0F" : fault.code;
            // Only 00 and 0F replies carry data in replyBody, so data is dropped for other codes.
            if (reply.endCode != "00" && reply.endCode != "0F")
                reply.data.clear();
            break;
        case FaultKind::Response: {
            const auto code = parseHex(fault.code);
            reply.endCode = "00";
            // The fault code is read as hex and cut to 16 bits. The reply carries no data and no
            // transfer follows it.
            reply.response = static_cast<uint16_t>(code ? *code : 0x2203);
            reply.data.clear();
            after = AfterReply::None;
            break;
        }
        case FaultKind::ShortData:
            // Drops the last two data bytes, or all of them when there are two or fewer.
            reply.data.resize(reply.data.size() > 2 ? reply.data.size() - 2 : 0);
            break;
        case FaultKind::LongData:
            reply.data.insert(reply.data.end(), 8, 0);
            break;
        default:
            break;
        }
    }

    std::vector<uint8_t> bytes = buildReplyFrame(reply);
    if (options.baud > 0) {
        // STX, header, command, ETX and BCC at 10 bits a byte.
        const size_t requestBytes = f.header.size() + f.command.size() + 3;
        const auto perByte = std::chrono::nanoseconds(10'000'000'000LL / options.baud);
        std::this_thread::sleep_until(requestStartedAt + perByte * static_cast<int64_t>(requestBytes));
    }
    // A stop during the wait abandons the reply.
    if (options.latencyMs > 0 && !sleepInterruptible(options.latencyMs))
        return;
    deliver(std::move(bytes), hasFault ? &fault : nullptr);

    // The transfer is created only after the reply is on the line, so the program reads the reply
    // before any XMODEM bytes.
    if (after != AfterReply::None) {
        std::lock_guard lock(mutex);
        const int64_t now = steadyMs();
        if (after == AfterReply::StartXmodemReceive) {
            receiver = std::make_unique<XmodemReceiver>(xmodemCrc, now, options.xmodemStartIntervalMs);
            // XMODEM rules apply to every receiver created, since they are not counted in
            // faultHits; a count of -1 is taken as 1.
            for (const FaultRule& r : faults) {
                if (r.kind == FaultKind::XmodemNak)
                    receiver->nakNext(r.count < 0 ? 1 : r.count);
                else if (r.kind == FaultKind::XmodemSilent)
                    receiver->ignoreNext(r.count < 0 ? 1 : r.count);
                else if (r.kind == FaultKind::XmodemCancel)
                    receiver->cancelAtBlock(r.count < 0 ? 1 : r.count);
                else if (r.kind == FaultKind::XmodemNoStart)
                    receiver->neverStart();
            }
        } else {
            sender = std::make_unique<XmodemSender>(device.readBackImage(), now);
        }
    }
}

void Emulator::Impl::deliver(std::vector<uint8_t> bytes, const FaultRule* fault)
{
    if (fault) {
        switch (fault->kind) {
        case FaultKind::Delay:
        case FaultKind::Late:
            // Without a positive delayMs, Late waits 6000 ms and Delay waits 1000 ms; a stop
            // during the wait drops the reply.
            if (!sleepInterruptible(fault->delayMs > 0 ? fault->delayMs : (fault->kind == FaultKind::Late ? 6000 : 1000)))
                return;
            break;
        case FaultKind::BadBcc:
            // Only the final BCC byte is altered.
            bytes.back() ^= 0x5A;
            break;
        case FaultKind::NoBcc:
            bytes.pop_back();
            break;
        case FaultKind::NoEtx:
            // Removes both the ETX and the BCC.
            bytes.resize(bytes.size() - 2);
            break;
        case FaultKind::StrayByte:
            bytes.insert(bytes.begin(), static_cast<uint8_t>('?'));
            break;
        case FaultKind::Split: {
            // A 21-byte frame is sent as 10 bytes, a pause (50 ms unless delayMs is set), then 11
            // bytes.
            const size_t half = bytes.size() / 2;
            writeAll(bytes.data(), half);
            if (!sleepInterruptible(fault->delayMs > 0 ? fault->delayMs : 50))
                return;
            writeAll(bytes.data() + half, bytes.size() - half);
            return;
        }
        default:
            break;
        }
    }
    writeAll(bytes.data(), bytes.size());
}

void Emulator::Impl::writeAll(const uint8_t* data, size_t size, std::chrono::steady_clock::time_point from)
{
    // The paced path writes single bytes at their due times, starting after the later of now and
    // `from`; an error other than EAGAIN skips that byte.
    if (options.baud > 0) {
        // Pace the bytes: 10 bits each on the line.
        const auto perByte = std::chrono::nanoseconds(10'000'000'000LL / options.baud);
        auto due = std::max(std::chrono::steady_clock::now(), from);
        for (size_t i = 0; i < size && !stopping; ++i) {
            due += perByte;
            std::this_thread::sleep_until(due);
            while (::write(master, data + i, 1) < 0 && errno == EAGAIN)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return;
    }
    size_t done = 0;
    // The unpaced path keeps going after partial writes, waits 1 ms on EAGAIN, EINTR or a
    // zero-byte write, and gives up on any other error.
    while (done < size && !stopping) {
        const ssize_t n = ::write(master, data + done, size - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool Emulator::Impl::sleepInterruptible(int ms)
{
    std::unique_lock lock(mutex);
    // The wait releases the mutex while it sleeps. The return value is false when stop cut it
    // short, so callers abandon their reply.
    changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stopping.load(); });
    return !stopping;
}

void Emulator::Impl::appendLogFile(const LoggedFrame& f)
{
    if (options.logPath.empty())
        return;
    // Reopened for each frame and appended with CRLF line ends.
    std::ofstream out(options.logPath, std::ios::app | std::ios::binary);
    out << timeOfDay() << ' ' << printable(f.header) << ' ' << printable(f.command)
        << (f.bccOk ? "" : " BCC-ERROR") << "\r\n";
}

} // namespace ampsim
