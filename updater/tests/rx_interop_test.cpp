// The XMODEM sender against an independent receiver: rx of the lrzsz package, over
// pipes, in CRC and checksum mode, with receive errors injected so that it answers NAK.
// Skipped when rx is not installed.
#include "platform/serial_port.h"
#include "updater/unit_table.h"
#include "updater/xmodem.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace upd::testing {
namespace {

// A "port" made of two pipes to a child process.
class PipePort : public plat::SerialPort {
public:
    // The port owns both descriptors. out_ becomes -1 once closeOutput has closed it, so the
    // destructor does not close it twice.
    PipePort(int readFd, int writeFd) : in_(readFd), out_(writeFd) {}
    ~PipePort() override
    {
        ::close(in_);
        if (out_ >= 0)
            ::close(out_);
    }
    bool isOpen() const override { return true; }
    // FIONREAD gives the bytes ready in the pipe; a failed ioctl counts as none.
    int bytesWaiting() const override
    {
        int n = 0;
        return ::ioctl(in_, FIONREAD, &n) == 0 ? n : 0;
    }
    // Reading no more than is waiting keeps ::read from blocking. A maxBytes of 0 or less means
    // everything waiting, and a failed read gives an empty array.
    QByteArray read(int maxBytes) override
    {
        const int n = maxBytes > 0 ? std::min(maxBytes, bytesWaiting()) : bytesWaiting();
        QByteArray out(n, '\0');
        const ssize_t got = n > 0 ? ::read(in_, out.data(), static_cast<size_t>(n)) : 0;
        out.resize(got > 0 ? got : 0);
        return out;
    }
    QByteArray readAll() override { return read(0); }
    qsizetype readInto(char* to, qsizetype capacity) override
    {
        const int n = std::min<int>(static_cast<int>(capacity), bytesWaiting());
        const ssize_t got = n > 0 ? ::read(in_, to, static_cast<size_t>(n)) : 0;
        return got > 0 ? got : 0;
    }
    // Each call counts as one write, whatever its size. A pipe may take part of the bytes, so the
    // loop writes until all are done. An EINTR is retried, while any other error or a zero-byte
    // write fails the whole call.
    bool write(const QByteArray& bytes) override
    {
        ++writes;
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(out_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }
    void clearInput() override { read(0); }
    // poll also reports a closed far end as readable, so true needs bytes actually waiting.
    bool waitReadable(int timeoutMs) override
    {
        pollfd p{in_, POLLIN, 0};
        return ::poll(&p, 1, timeoutMs) > 0 && bytesWaiting() > 0;
    }
    int writes = 0;

    // Closing the pipe gives rx end-of-file on its input so it can exit before waitpid.
    void closeOutput()
    {
        ::close(out_);
        out_ = -1;
    }

private:
    int in_;
    int out_;
};

// The -1 defaults stay when the pipes or the temporary folder could not be made, so such a run
// fails every check.
struct RxRun {
    long result = -1;
    int exitCode = -1;
    int writes = 0;
    QByteArray received;
};

// rx runs in a temporary folder with -X (XMODEM), -b (binary) and -q (quiet), followed by the
// case's options, and stores the file as image.bin there.
RxRun sendToRx(const QString& rx, const std::vector<uint8_t>& image, const QStringList& options)
{
    RxRun run;
    QTemporaryDir dir;
    int toChild[2];
    int fromChild[2];
    if (!dir.isValid() || ::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
        return run;
    std::vector<QByteArray> args{rx.toLocal8Bit(), "-X", "-b", "-q"};
    for (const QString& o : options)
        args.push_back(o.toLocal8Bit());
    args.push_back("image.bin");
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray cwd = dir.path().toLocal8Bit();

    // In the child, stdin reads the parent's writes, stdout carries rx's answers and stderr is
    // discarded. The pipe ends are closed after the dup2 calls so that each pipe sees end-of-file
    // once its users close it. A failed chdir or exec ends the child with 127.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(toChild[0], 0);
        ::dup2(fromChild[1], 1);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 2);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            ::close(fd);
        if (::chdir(cwd.constData()) == 0)
            ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    ::signal(SIGPIPE, SIG_IGN);
    {
        // The send, the close of its output and the wait all happen inside this block. The port's
        // destructor closes the read end before the file is read.
        PipePort port(fromChild[0], toChild[1]);
        run.result = fnkXmodemSend(port, image);
        run.writes = port.writes;
        port.closeOutput();
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The file is read only after rx has exited, so it is complete; if it is missing, received
    // stays empty.
    QFile f(dir.path() + QStringLiteral("/image.bin"));
    if (f.open(QIODevice::ReadOnly))
        run.received = f.readAll();
    return run;
}

TEST(RxInterop, ImageArrivesWholeInBothModesDespiteReceiveErrors)
{
    const QString rx = QStandardPaths::findExecutable(QStringLiteral("rx"));
    if (rx.isEmpty())
        GTEST_SKIP() << "rx (lrzsz) is not installed: scripts/setup.sh installs it";

    // A varying pattern makes a lost, repeated or misplaced block show up in the byte comparison.
    std::vector<uint8_t> image(units::kImageSize);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>((i * 97) ^ (i >> 11));
    const QByteArray expected(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));

    // With --errors n, rx damages every n-th received byte and refuses that block with NAK. -c
    // asks for CRC mode, and without it the checksum is used.
    const struct {
        const char* name;
        QStringList options;
        bool naks;
    } cases[] = {
        {"CRC", {QStringLiteral("-c")}, false},
        {"checksum", {}, false},
        // rx damages what it receives every n bytes and answers those blocks with NAK.
        {"CRC with NAKs", {QStringLiteral("-c"), QStringLiteral("--errors"), QStringLiteral("80021")}, true},
        {"checksum with NAKs", {QStringLiteral("--errors"), QStringLiteral("70019")}, true},
    };
    // Each 128-byte block goes out in one write, plus one for EOT. A refused block is sent again,
    // so NAK runs must exceed this count.
    const int cleanWrites = units::kImageSize / xm::kBlockData + 1;   // blocks and EOT
    for (const auto& c : cases) {
        const RxRun run = sendToRx(rx, image, c.options);
        EXPECT_EQ(run.result, XmOk) << c.name;
        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_TRUE(run.received == expected) << c.name << ": " << run.received.size() << " bytes";
        if (c.naks)
            EXPECT_GT(run.writes, cleanWrites) << c.name << ": no block was refused";
        else
            EXPECT_EQ(run.writes, cleanWrites) << c.name;
    }
}

} // namespace
} // namespace upd::testing
