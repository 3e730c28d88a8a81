// Link efficiency: the command sequence of a type-0 read-all (controller status and
// model, the type block, then the groups) sent through fnkTransact, beside a bare client
// (open; per frame: clear the receive buffer, write, poll, read) replaying the same
// request frames, on the same line in the same run, the two taking turns a few frames
// at a time.
//
//     QEL_COM1=/dev/pts/N link_efficiency --baud 38400 --latency 5 [--repeat 9]
//
// A first pass against the emulator on COM1 records every request frame with its
// reply. The measuring passes then run on a line of this program whose far end answers
// each frame with its recorded reply, after the latency, the bytes paced at the line
// rate; it stamps each frame's gap: from the last byte of a reply it wrote to the first
// byte of the next request it read, the client's own time per frame as the line sees it.
// The bare client clears the receive buffer before each request, as every sender of this
// protocol must (bytes left on the line would be read as the next reply), with the same
// one call the link makes.
// Printed: the median gap of the program and of the bare replay with the number of
// frames each measured and their ratio, the program's wall time against the line's
// ideal, the lower quartile of each one's gaps, and as the last line
// "link-gap-ratio: <program gap / bare gap>" at the lower quartile (the frames least
// delayed by other work on the machine, which adds to both alike).
//
// Two more clients take their turns beside them: the program with the communication log
// on (-l), and its anchor, the bare client that appends the same two lines a frame
// ("[Snd] " before the request, "[Rcv] " after the reply, each with the date and time)
// by opening the file, appending and closing it, as the log does. Their ratio is printed
// as "log-gap-ratio" at the median and at the lower quartile.
//
// The program's turns also count the memory allocations made on its thread: the usual
// path of a command (a normal answer) allocates nothing.
//
// Fails (exit 1) when a client measured no frame or a command did not answer "0000";
// exit 3 when a ratio is above its target (the link's 1.10 at the median and at the
// lower quartile, the log's 2.00 at both) or the program's commands allocated memory.
#include "link/amplifier.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/amplifier.h"
#include "link/serial_link.h"
#include "link/transaction.h"
#include "platform/serial_port.h"
#include "platform/vb_number.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <ctime>
#include <fcntl.h>
#include <new>
#include <optional>
#include <stdlib.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {
// Allocations made on a thread while it counts them.
thread_local bool tCounting = false;
std::atomic<long long> gAllocations{0};
} // namespace

void* operator new(std::size_t size)
{
    if (tCounting)
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTargetRatio = 1.10;
constexpr double kLogTargetRatio = 2.00;

// Counts the allocations of this thread while it lives.
struct CountAllocations {
    CountAllocations() { tCounting = true; }
    ~CountAllocations() { tCounting = false; }
};

// Processor time of this thread, in microseconds: the client's own work, which the
// machine's other work does not lengthen.
double threadCpuUs()
{
    timespec t {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The gaps of one client: from the read that completed a reply to the next request.
struct GapRecorder {
    void replyCompleted(Clock::time_point at)
    {
        lastReply = at;
        haveReply = true;
    }
    void requestStarting(Clock::time_point at)
    {
        if (haveReply)
            gaps.push_back(msBetween(lastReply, at));
        haveReply = false;
    }

    std::vector<double> gaps;
    Clock::time_point lastReply;
    bool haveReply = false;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The value a quarter of the way up the sorted values.
double lowerQuartile(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) / 4];
}

// Whether the bytes received so far hold a whole reply frame: STX .. ETX and the check
// byte after it.
bool frameComplete(const QByteArray& bytes)
{
    const qsizetype stx = bytes.indexOf('\x02');
    if (stx < 0)
        return false;
    const qsizetype etx = bytes.indexOf('\x03', stx + 1);
    return etx >= 0 && bytes.size() > etx + 1;
}

// The program's real port for the first pass: keeps each request frame it writes with
// the reply that came for it.
class RecordingPort : public plat::SerialPort {
public:
    QByteArray readAll() override
    {
        QByteArray bytes = plat::SerialPort::readAll();
        if (!replies.isEmpty())
            replies.last() += bytes;
        return bytes;
    }
    qsizetype readInto(char* to, qsizetype capacity) override
    {
        const qsizetype n = plat::SerialPort::readInto(to, capacity);
        if (!replies.isEmpty())
            replies.last().append(to, n);
        return n;
    }
    bool write(const QByteArray& bytes) override
    {
        // A frame starts with STX; the link may write it in more than one piece.
        if (!bytes.isEmpty() && bytes.at(0) == '\x02') {
            frames.append(QByteArray());
            replies.append(QByteArray());
        }
        if (!frames.isEmpty())
            frames.last() += bytes;
        return plat::SerialPort::write(bytes);
    }

    QList<QByteArray> frames;
    QList<QByteArray> replies;
};

struct Command {
    QString text;
    int raw;
};

QString paramRead(const char* code)
{
    return QStringLiteral("0201") + QLatin1String(code) + QStringLiteral("00018001");
}

QString areaRead(const char* area)
{
    return QStringLiteral("0101") + QLatin1String(area) + QStringLiteral("0001000001");
}

// What the read-all of a type-0 amplifier on channel 1 sends, in order.
QList<Command> readAllSequence()
{
    QList<Command> seq{{QStringLiteral("0601"), -1}, {QStringLiteral("0501"), -1}};
    auto params = [&seq](std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            seq.append({paramRead(c), 0});
    };
    auto area = [&seq](const char* a) { seq.append({areaRead(a), 0}); };
    const std::initializer_list<const char*> monitorFocus = {"C017", "C01B", "C019", "C01D",
                                                             "C018", "C01C", "C01A", "C01E"};
    // Type block.
    params({"8004"});
    area("D4");
    params({"C091", "C092", "C000", "C004", "C025", "C026", "C027", "C028", "C029", "8010"});
    area("D3");
    area("D3");
    area("D1");
    area("D2");
    params({"C01F", "C020"});
    // Measure group (channel 1: no calculation function).
    params({"C042", "C015", "8005", "C040"});
    // Timer group, with its monitor focus step.
    params(monitorFocus);
    params({"8000", "C043", "C008", "C00A", "800A"});
    // Trigger group.
    params({"8001", "C00C"});
    // Monitor focus group.
    params(monitorFocus);
    // Display and zero-reset groups.
    params({"800C", "8007", "8008", "8009", "8003", "800B", "800F", "800E"});
    return seq;
}

int argValue(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    }
    return fallback;
}

QString text(double value, const char* mask)
{
    return plat::vbFormat(value, QString::fromLatin1(mask));
}

speed_t speedOf(int baud)
{
    switch (baud) {
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 115200: return B115200;
    default: return B38400;
    }
}

// The line of the measuring passes: a pseudo-terminal whose far end answers each request
// frame with the reply recorded for it from the emulator, after the latency, its bytes
// paced at the line rate. It stamps the gap from the last byte of a reply it wrote to the
// first byte of the next request it read: the turnaround as the line sees it.
class Responder {
public:
    Responder(QMap<QByteArray, QByteArray> replies, int baud, int latencyMs)
        : replies_(std::move(replies)), perByte_(std::chrono::nanoseconds(10'000'000'000LL / baud)),
          latency_(std::chrono::milliseconds(latencyMs))
    {
    }
    ~Responder()
    {
        stopping_ = true;
        if (thread_.joinable())
            thread_.join();
        if (master_ >= 0)
            ::close(master_);
    }

    // The slave's path; empty when no pseudo-terminal could be had.
    QByteArray start()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            return {};
        const char* name = ::ptsname(master_);
        if (!name)
            return {};
        thread_ = std::thread([this] { serve(); });
        return QByteArray(name);
    }

    // The gaps of the next pass go to `recorder`; a pass starts without a previous reply.
    void beginPass(GapRecorder* recorder)
    {
        std::lock_guard lock(mutex_);
        recorder_ = recorder;
        haveReply_ = false;
    }
    int unknownRequests() const { return unknown_; }

private:
    void serve()
    {
        QByteArray request;
        Clock::time_point firstByte;
        char buffer[4096];
        while (!stopping_) {
            pollfd pfd {master_, POLLIN, 0};
            const int r = ::poll(&pfd, 1, 20);
            if (r > 0 && (pfd.revents & POLLIN)) {
                const Clock::time_point now = Clock::now();
                const ssize_t n = ::read(master_, buffer, sizeof buffer);
                if (n <= 0)
                    continue;
                if (request.isEmpty())
                    firstByte = now;
                request.append(buffer, static_cast<qsizetype>(n));
                if (!frameComplete(request))
                    continue;
                {
                    std::lock_guard lock(mutex_);
                    if (haveReply_ && recorder_) {
                        recorder_->replyCompleted(lastReplyEnd_);
                        recorder_->requestStarting(firstByte);
                    }
                    haveReply_ = false;
                }
                const auto found = replies_.constFind(request);
                request.clear();
                if (found == replies_.constEnd()) {
                    ++unknown_;
                    continue;
                }
                answer(found.value());
            } else if (r > 0) {
                // Nobody has the line open between the passes.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
    }

    void answer(const QByteArray& reply)
    {
        auto due = Clock::now() + latency_;
        std::this_thread::sleep_until(due);
        for (char byte : reply) {
            due += perByte_;
            std::this_thread::sleep_until(due);
            while (::write(master_, &byte, 1) < 0 && errno == EAGAIN)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::lock_guard lock(mutex_);
        lastReplyEnd_ = Clock::now();
        haveReply_ = true;
    }

    QMap<QByteArray, QByteArray> replies_;
    std::chrono::nanoseconds perByte_;
    std::chrono::milliseconds latency_;
    int master_ = -1;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    GapRecorder* recorder_ = nullptr;
    Clock::time_point lastReplyEnd_;
    bool haveReply_ = false;
    std::atomic<int> unknown_{0};
};

// The bare client's line, opened raw before the program opens the same line (whose
// exclusive mode then keeps others out), so both stay open and take turns. -1 when it
// cannot be opened.
int bareOpen(const QByteArray& device, int baud)
{
    const int fd = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    termios tio {};
    if (::tcgetattr(fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::cfsetispeed(&tio, speedOf(baud));
        ::cfsetospeed(&tio, speedOf(baud));
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    return fd;
}

// The bare client replays frames [from, to): for each, the receive buffer cleared, the
// frame written at once, the reply read as it comes until its check byte. False when
// the line cannot be used or a reply does not come within 5 s.
// One line of the bare client's log: the date and time, a blank, the tag and the text,
// CR LF; the file opened for appending, written and closed.
void bareLogLine(const QByteArray& path, const char* tag, const char* text, size_t textSize)
{
    char line[2048];
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    size_t n = std::strftime(line, sizeof line, "%Y/%m/%d %H:%M:%S ", &local);
    const size_t tagSize = std::strlen(tag);
    textSize = std::min(textSize, sizeof line - n - tagSize - 2);
    std::memcpy(line + n, tag, tagSize);
    n += tagSize;
    std::memcpy(line + n, text, textSize);
    n += textSize;
    line[n++] = '\r';
    line[n++] = '\n';
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(fd, line, n);
    ::close(fd);
}

bool bareReplay(int fd, const QList<QByteArray>& frames, qsizetype from, qsizetype to, const QByteArray& logPath = {})
{
    char buffer[4096];
    for (qsizetype i = from; i < to; ++i) {
        const QByteArray& frame = frames[i];
        // The command is the frame between its five header characters and ETX.
        if (!logPath.isEmpty())
            bareLogLine(logPath, "[Snd] ", frame.constData() + 6, static_cast<size_t>(std::max<qsizetype>(0, frame.size() - 8)));
        ::tcflush(fd, TCIFLUSH);
        if (::write(fd, frame.constData(), static_cast<size_t>(frame.size())) != frame.size())
            return false;
        QByteArray reply;
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
        while (!frameComplete(reply)) {
            pollfd pfd {fd, POLLIN, 0};
            const int left = static_cast<int>(std::max<int64_t>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
            if (::poll(&pfd, 1, left) <= 0)
                return false;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                reply.append(buffer, static_cast<qsizetype>(n));
            else if (n < 0 && errno != EAGAIN && errno != EINTR)
                return false;
        }
        if (!logPath.isEmpty())
            bareLogLine(logPath, "[Rcv] ", reply.constData(), static_cast<size_t>(reply.size()));
    }
    return true;
}

} // namespace

// Runs commands [from, to) through the link, its port open; false (with a line on
// stderr) when a command does not answer "0000". Each answer is checked as the read-all's
// builders check theirs.
bool runCommands(lnk::Amplifier& amp, const QList<Command>& sequence, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i) {
        const Command& c = sequence[i];
        const QString result = fnkTransact(amp, c.text, c.raw, 5000, -1).code;
        if (result != enmResponseCode::Normal) {
            std::fprintf(stderr, "link_efficiency: %s answered %s\n", qPrintable(c.text), qPrintable(result));
            return false;
        }
    }
    return true;
}

bool openLink(lnk::Amplifier& amp, const QString& settings)
{
    if (fnkOpenPort(amp, 1, settings))
        return true;
    std::fprintf(stderr, "link_efficiency: cannot open COM1 (%s)\n", qPrintable(plat::SerialPort::devicePath(1)));
    return false;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int baud = argValue(argc, argv, "--baud", 38400);
    const int latencyMs = argValue(argc, argv, "--latency", 5);
    const int repeat = argValue(argc, argv, "--repeat", 9);
    if (baud <= 0 || latencyMs < 0 || repeat <= 0) {
        std::fprintf(stderr, "usage: link_efficiency [--baud N] [--latency MS] [--repeat N]\n");
        return 2;
    }

    RecordingPort port;
    // Messages and errors go to stderr; the program's ends do nothing.
    struct BenchHooks final : lnk::LinkMessages, lnk::ProgramEnds, lnk::LinkPacing, lnk::CurrentBanks {
        long messageBox(long id, long, const QString&, const QString&, const QString&) override
        {
            std::fprintf(stderr, "link_efficiency: message %ld\n", id);
            return long{2};
        }
        void appEnd() override {}
        void endAtOnce() override {}
        void closeProgram(lnk::SystemImage&) override {}
        void closeProgramTold(lnk::SystemImage&) override {}
        void reportError(const QString& d) override { std::fprintf(stderr, "link_efficiency: %s\n", qPrintable(d)); }
        QString resString(long) override { return {}; }
        void processEvents() override { QCoreApplication::processEvents(); }
        void progress(int) override {}
        long currentBank(long) override { return 0; }
    };
    static BenchHooks hooks;
    std::optional<lnk::Amplifier> link;
    link.emplace(port, lnk::servicesOf(hooks));
    const QString settings = plat::vbStr(int64_t{baud}) + QStringLiteral(",n,8,1");
    link->image().gLngOnline = 1;
    const QList<Command> sequence = readAllSequence();

    // The frames and their replies, from the emulator.
    if (!openLink(*link, settings))
        return 1;
    const bool recorded = runCommands(*link, sequence, 0, sequence.size());
    subClosePort(*link);
    if (!recorded)
        return 1;
    QMap<QByteArray, QByteArray> replies;
    for (qsizetype i = 0; i < port.frames.size() && i < port.replies.size(); ++i)
        replies.insert(port.frames[i], port.replies[i]);
    const QList<QByteArray> frames = port.frames;
    if (frames.size() != sequence.size()) {
        std::fprintf(stderr, "link_efficiency: %lld frames recorded for %lld commands\n",
                     static_cast<long long>(frames.size()), static_cast<long long>(sequence.size()));
        return 1;
    }

    Responder line(replies, baud, latencyMs);
    const QByteArray device = line.start();
    if (device.isEmpty()) {
        std::fprintf(stderr, "link_efficiency: no pseudo-terminal for the measuring line\n");
        return 1;
    }
    qputenv("QEL_COM1", device);
    // The measuring passes run on the link's own port, as the program does: the recording
    // port stays out of the time measured.
    plat::SerialPort linkPort;
    link.emplace(linkPort, lnk::servicesOf(hooks));
    link->image().gLngOnline = 1;
    const int bareFd = bareOpen(device, baud);
    if (bareFd < 0 || !openLink(*link, settings)) {
        std::fprintf(stderr, "link_efficiency: the measuring line does not open\n");
        return 1;
    }

    // The four clients take turns on the same line, a block of frames each, so that the
    // load of the machine weighs on all alike; which goes first rotates. The first frame
    // of a turn follows another client's reply and is not counted.
    QTemporaryDir logDir;
    if (!logDir.isValid()) {
        std::fprintf(stderr, "link_efficiency: no folder for the communication logs\n");
        return 1;
    }
    qputenv("QEL_PROGRAM_DIR", QFile::encodeName(logDir.path()));
    const QByteArray bareLogPath = QFile::encodeName(logDir.filePath(QStringLiteral("bare.txt")));
    constexpr qsizetype kBlock = 5;
    enum Client { Program, Bare, ProgramLog, BareLog, kClients };
    GapRecorder gaps[kClients];
    double cpuUs[kClients] = {};
    long long cpuCommands[kClients] = {};
    double programMs = 0;
    long long allocations = 0;
    long long countedCommands = 0;
    for (int r = 0; r < repeat; ++r) {
        for (qsizetype from = 0; from < sequence.size(); from += kBlock) {
            const qsizetype to = std::min(from + kBlock, sequence.size());
            const int first = static_cast<int>((from / kBlock + r) % kClients);
            for (int turn = 0; turn < kClients; ++turn) {
                const int client = (first + turn) % kClients;
                line.beginPass(&gaps[client]);
                const double cpuBefore = threadCpuUs();
                if (client == Program || client == ProgramLog) {
                    link->image().gLngCommLog = client == ProgramLog ? 1 : 0;
                    const Clock::time_point start = Clock::now();
                    const long long before = gAllocations.load();
                    bool done = false;
                    {
                        CountAllocations counting;
                        done = runCommands(*link, sequence, from, to);
                    }
                    if (!done)
                        return 1;
                    if (client == Program) {
                        programMs += msBetween(start, Clock::now());
                        // The first turn warms the storage the link keeps; the rest count.
                        if (r > 0) {
                            allocations += gAllocations.load() - before;
                            countedCommands += to - from;
                        }
                    }
                } else if (!bareReplay(bareFd, frames, from, to, client == BareLog ? bareLogPath : QByteArray())) {
                    std::fprintf(stderr, "link_efficiency: the bare replay got no reply\n");
                    return 1;
                }
                cpuUs[client] += threadCpuUs() - cpuBefore;
                cpuCommands[client] += to - from;
            }
        }
    }
    link->image().gLngCommLog = 0;
    subClosePort(*link);
    ::close(bareFd);
    line.beginPass(nullptr);

    std::printf("commands: %s x %s\n", qPrintable(plat::vbStr(static_cast<int64_t>(sequence.size()))),
                qPrintable(plat::vbStr(int64_t{repeat})));
    // The far end paces only its replies: the ideal is their line time and latency.
    int64_t replyBytes = 0;
    for (const QByteArray& reply : port.replies)
        replyBytes += reply.size();
    const double lineMs = static_cast<double>(replyBytes) * repeat * 10.0 * 1000.0 / baud;
    const double idealMs = lineMs + static_cast<double>(sequence.size()) * repeat * latencyMs;
    std::printf("program wall: %s ms, line ideal: %s ms, ratio %s\n", qPrintable(text(programMs, "0.0")),
                qPrintable(text(idealMs, "0.0")), qPrintable(text(programMs / idealMs, "0.000")));
    if (line.unknownRequests() > 0)
        std::fprintf(stderr, "link_efficiency: %d requests had no recorded reply\n", line.unknownRequests());
    const char* names[kClients] = {"program", "bare replay", "program -l", "bare replay with log"};
    for (int c = 0; c < kClients; ++c) {
        if (gaps[c].gaps.empty()) {
            std::fprintf(stderr, "link_efficiency: no frame measured for the %s\n", names[c]);
            return 1;
        }
    }
    // The log's lines must be there: two a command for each client that writes them.
    {
        QFile programLog(QDir(logDir.path()).filePath(QStringLiteral("VeltLog.txt")));
        QFile bareLog(QFile::decodeName(bareLogPath));
        const qsizetype expected = 2 * sequence.size() * repeat;
        // Counted by their tags: a raw reply may hold a line end of its own.
        const auto lines = [](QFile& f) {
            if (!f.open(QIODevice::ReadOnly))
                return qsizetype{0};
            const QByteArray all = f.readAll();
            return all.count(" [Snd] ") + all.count(" [Rcv] ");
        };
        const qsizetype programLines = lines(programLog);
        const qsizetype bareLines = lines(bareLog);
        std::printf("communication log lines: program %lld, bare %lld (of %lld)\n", static_cast<long long>(programLines),
                    static_cast<long long>(bareLines), static_cast<long long>(expected));
        if (programLines != expected || bareLines != expected) {
            std::fprintf(stderr, "link_efficiency: the communication log misses lines\n");
            return 1;
        }
    }
    auto report = [&](int program, int bare, const char* label) {
        const double medProgram = median(gaps[program].gaps);
        const double medBare = median(gaps[bare].gaps);
        const double lqProgram = lowerQuartile(gaps[program].gaps);
        const double lqBare = lowerQuartile(gaps[bare].gaps);
        std::printf("%s gap per frame: %s ms median, %s ms lower quartile (%zu frames)\n", names[program],
                    qPrintable(text(medProgram, "0.000")), qPrintable(text(lqProgram, "0.000")), gaps[program].gaps.size());
        std::printf("%s gap per frame: %s ms median, %s ms lower quartile (%zu frames)\n", names[bare],
                    qPrintable(text(medBare, "0.000")), qPrintable(text(lqBare, "0.000")), gaps[bare].gaps.size());
        const double medRatio = medBare > 0 ? medProgram / medBare : 0;
        const double lqRatio = lqBare > 0 ? lqProgram / lqBare : 0;
        std::printf("%s: median %s, lower quartile %s\n", label, qPrintable(text(medRatio, "0.00")),
                    qPrintable(text(lqRatio, "0.00")));
        return std::max(medRatio, lqRatio);
    };
    const double logRatio = report(ProgramLog, BareLog, "log-gap-ratio");
    const double linkRatio = report(Program, Bare, "link-gap-ratio (median, lower quartile)");
    // The processor time of each client's turns per command (waits cost none): shown,
    // not judged, as what the gaps are made of when the machine's load blurs them.
    auto cpuPerCommand = [&](int c) { return cpuCommands[c] > 0 ? cpuUs[c] / static_cast<double>(cpuCommands[c]) : 0.0; };
    std::printf("processor time per command: program %s us, bare %s us (%s); with the log %s us, bare %s us (%s)\n",
                qPrintable(text(cpuPerCommand(Program), "0.0")), qPrintable(text(cpuPerCommand(Bare), "0.0")),
                qPrintable(text(cpuPerCommand(Bare) > 0 ? cpuPerCommand(Program) / cpuPerCommand(Bare) : 0, "0.00")),
                qPrintable(text(cpuPerCommand(ProgramLog), "0.0")), qPrintable(text(cpuPerCommand(BareLog), "0.0")),
                qPrintable(text(cpuPerCommand(BareLog) > 0 ? cpuPerCommand(ProgramLog) / cpuPerCommand(BareLog) : 0, "0.00")));
    const double perCommand = countedCommands > 0 ? static_cast<double>(allocations) / static_cast<double>(countedCommands) : 0;
    std::printf("allocations per command: %s (%lld in %lld commands)\n", qPrintable(text(perCommand, "0.00")),
                allocations, countedCommands);
    const double lq = lowerQuartile(gaps[Program].gaps) / lowerQuartile(gaps[Bare].gaps);
    std::printf("link-gap-ratio: %s\n", qPrintable(text(lq, "0.00")));
    int status = 0;
    if (linkRatio > kTargetRatio) {
        std::fprintf(stderr, "link_efficiency: the program's gap is above %s times the bare client's\n",
                     qPrintable(text(kTargetRatio, "0.00")));
        status = 3;
    }
    if (logRatio > kLogTargetRatio) {
        std::fprintf(stderr, "link_efficiency: with the log, the program's gap is above %s times the bare client's\n",
                     qPrintable(text(kLogTargetRatio, "0.00")));
        status = 3;
    }
    if (allocations > 0) {
        std::fprintf(stderr, "link_efficiency: the program's commands allocated memory\n");
        status = 3;
    }
    return status;
}
