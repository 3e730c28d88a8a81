#include "platform/front_request.h"

#include "platform/process.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// A plain local socket of the system: the request carries no data, so nothing more than
// a listening socket and a notifier in the event loop is needed.

namespace plat {

namespace {

// The socket address of a path; false when the path does not fit in one.
bool addressOf(const QString& path, sockaddr_un& address)
{
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty() || static_cast<size_t>(native.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    return true;
}

} // namespace

QString frontRequestPath(const SingleInstanceLock& lock)
{
    return lock.path() + QStringLiteral(".front");
}

FrontRequests::FrontRequests(QString socketPath, std::function<void()> onRequest)
    : path_(std::move(socketPath)), onRequest_(std::move(onRequest))
{
}

FrontRequests::~FrontRequests()
{
    close();
}

bool FrontRequests::listen()
{
    if (fd_ >= 0)
        return true;
    if (bindAndListen())
        return true;
    // A socket file left by an earlier run that was killed: the caller holds the lock, so
    // nobody listens there any more.
    ::unlink(QFile::encodeName(path_).constData());
    return bindAndListen();
}

bool FrontRequests::bindAndListen()
{
    sockaddr_un address;
    if (!addressOf(path_, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Only the user who runs the program may reach it: the socket is made without any
    // right for the group and the others (the program has one thread; the mask is back
    // at once).
    const mode_t mask = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    notifier_ = new QSocketNotifier(static_cast<qintptr>(fd_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { takeRequests(); });
    return true;
}

void FrontRequests::takeRequests()
{
    // Each caller waiting is one request; nothing is read from it.
    for (;;) {
        const int caller = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (caller < 0) {
            if (errno == EINTR)
                continue;
            return;   // none left (EAGAIN), or the caller gave up before it was taken
        }
        ::close(caller);
        if (onRequest_)
            onRequest_();
        if (fd_ < 0)
            return;   // the answer closed the listener
    }
}

void FrontRequests::close()
{
    if (fd_ < 0)
        return;
    delete notifier_;
    notifier_ = nullptr;
    ::close(fd_);
    fd_ = -1;
    ::unlink(QFile::encodeName(path_).constData());
}

bool askToComeToFront(const QString& socketPath, int timeoutMs)
{
    sockaddr_un address;
    if (!addressOf(socketPath, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Reaching the listener is the request. While its queue is full the connection is
    // tried again until the time is up; no listener at all answers at once.
    bool reached = false;
    for (int waited = 0;; waited += 10) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            reached = true;
            break;
        }
        if ((errno != EAGAIN && errno != EINTR) || waited >= timeoutMs)
            break;
        ::poll(nullptr, 0, 10);
    }
    ::close(fd);
    return reached;
}

} // namespace plat
