#pragma once
// A pseudo-terminal for tests of serial code: the test holds the master side and points
// a port (QEL_COM<n>) at the slave path. Header-only so that any test can use it.
#include <QByteArray>
#include <QString>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace plat::testsupport {

class PtyPair {
public:
    PtyPair()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (master_ < 0)
            return;
        char name[128] = {};
        if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0
            || ::ptsname_r(master_, name, sizeof name) != 0) {
            ::close(master_);
            master_ = -1;
            return;
        }
        slavePath_ = QString::fromLocal8Bit(name);
        // Keep the slave open from here so that the master never reads "end of line"
        // while the code under test has the port closed.
        keepAlive_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    }
    ~PtyPair()
    {
        if (keepAlive_ >= 0)
            ::close(keepAlive_);
        if (master_ >= 0)
            ::close(master_);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool isValid() const { return master_ >= 0 && keepAlive_ >= 0; }
    int masterFd() const { return master_; }
    int slaveFd() const { return keepAlive_; }   // the extra slave descriptor (-1 once released)
    const QString& slavePath() const { return slavePath_; }

    // Closes the extra slave descriptor, for tests that need to be its only user.
    void releaseSlave()
    {
        if (keepAlive_ >= 0)
            ::close(keepAlive_);
        keepAlive_ = -1;
    }

    // Puts a descriptor of the pair in raw mode (no echo, no line editing, no
    // translation, no flow control).
    static bool makeRaw(int fd)
    {
        termios tio {};
        if (::tcgetattr(fd, &tio) != 0)
            return false;
        ::cfmakeraw(&tio);
        tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        return ::tcsetattr(fd, TCSANOW, &tio) == 0;
    }

    // Writes every byte to the master side, waiting while the line is full.
    bool send(const QByteArray& bytes, int timeoutMs = 10000) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(master_, bytes.constData() + done,
                                      static_cast<size_t>(bytes.size() - done));
            if (n > 0) {
                done += n;
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            if (!waitFor(POLLOUT, deadline))
                return false;
        }
        return true;
    }

    // Reads from the master side until count bytes came or the time is up.
    QByteArray receive(qsizetype count, int timeoutMs = 10000) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        QByteArray data;
        char chunk[4096];
        while (data.size() < count) {
            const ssize_t n = ::read(master_, chunk, sizeof chunk);
            if (n > 0) {
                data.append(chunk, static_cast<qsizetype>(n));
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                break;
            if (!waitFor(POLLIN, deadline))
                break;
        }
        return data;
    }

    // Whatever the master side holds now, after a short settling wait.
    QByteArray drain(int settleMs = 50) const
    {
        QByteArray data;
        for (;;) {
            QByteArray more = receive(1 << 20, settleMs);
            if (more.isEmpty())
                return data;
            data += more;
        }
    }

private:
    bool waitFor(short events, std::chrono::steady_clock::time_point deadline) const
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return false;
        pollfd pfd {master_, events, 0};
        return ::poll(&pfd, 1, static_cast<int>(left)) > 0;
    }

    int master_ = -1;
    int keepAlive_ = -1;
    QString slavePath_;
};

} // namespace plat::testsupport
