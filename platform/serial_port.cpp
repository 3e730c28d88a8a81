#include "platform/serial_port.h"

#include "platform/serial_devices.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace plat {
namespace {

// How long a write may make no progress before it gives up (a peer that stopped reading).
constexpr int kWriteStallMs = 5000;

// Devices held open by ports of this process, by device number: a second open of the
// same device is refused even where the exclusive mode of the line does not apply.
QSet<unsigned long long>& devicesInUse()
{
    // Never destroyed: ports that are static objects may still close at exit.
    static auto* devices = new QSet<unsigned long long>;
    return *devices;
}

[[gnu::hot]]
int remainingMs(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

speed_t speedFor(int baud)
{
    switch (baud) {
    case 50: return B50;
    case 75: return B75;
    case 110: return B110;
    case 134: return B134;
    case 150: return B150;
    case 200: return B200;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    default: return B0;
    }
}

// Errors of open() that mean "there is no such port" rather than "the port is busy".
bool meansNoSuchDevice(int error)
{
    return error == ENOENT || error == ENXIO || error == ENODEV || error == EIO
        || error == ENOTDIR || error == ENOTTY || error == ELOOP || error == ENAMETOOLONG;
}

} // namespace

bool isLineRate(int baud)
{
    return speedFor(baud) != B0;
}

SerialPort::SerialPort() = default;

SerialPort::~SerialPort()
{
    SerialPort::close();
}

void SerialPort::setCommPort(int port)
{
    port_ = port;
    pinnedPath_.clear();
}

int SerialPort::commPort() const { return port_; }

bool SerialPort::parseSettings(const QString& settings, LineSettings* out)
{
    const QStringList fields = settings.split(QLatin1Char(','));
    if (fields.size() != 4)
        return false;
    LineSettings parsed;

    bool ok = false;
    parsed.baud = fields[0].trimmed().toInt(&ok);
    if (!ok || speedFor(parsed.baud) == B0)
        return false;

    const QString parity = fields[1].trimmed().toLower();
    if (parity.size() != 1 || !QStringLiteral("neoms").contains(parity))
        return false;
    parsed.parity = parity.at(0).toLatin1();

    parsed.dataBits = fields[2].trimmed().toInt(&ok);
    if (!ok || parsed.dataBits < 5 || parsed.dataBits > 8)
        return false;

    const QString stop = fields[3].trimmed();
    if (stop == QLatin1String("1"))
        parsed.stopBitsTimesTwo = 2;
    else if (stop == QLatin1String("1.5"))
        parsed.stopBitsTimesTwo = 3;
    else if (stop == QLatin1String("2"))
        parsed.stopBitsTimesTwo = 4;
    else
        return false;

    if (out)
        *out = parsed;
    return true;
}

bool SerialPort::setSettings(const QString& settings)
{
    if (!parseSettings(settings, nullptr))
        return false;
    settings_ = settings.trimmed();
    if (isOpen())
        return applyLineSettings();
    return true;
}

QString SerialPort::settings() const { return settings_; }

int SerialPort::baudRate() const
{
    LineSettings line;
    return parseSettings(settings_, &line) ? line.baud : 0;
}

QString SerialPort::devicePath(int port)
{
    return comDevicePath(port);
}

QStringList SerialPort::devicePaths()
{
    return comDevicePaths();
}

QString SerialPort::linePath() const
{
    return pinnedPath_.isEmpty() ? devicePath(port_) : pinnedPath_;
}

// Raw line: no echo, no signals, no line editing, no translation of CR or LF, no
// software or hardware flow control, reads that return at once with what is there.
bool SerialPort::applyLineSettings()
{
    LineSettings line;
    if (fd_ < 0 || !parseSettings(settings_, &line))
        return false;
    termios tio {};
    if (::tcgetattr(fd_, &tio) != 0)
        return false;
    ::cfmakeraw(&tio);
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK | ISTRIP | PARMRK);
    tio.c_iflag |= IGNBRK;
    tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | CMSPAR);
    tio.c_cflag |= CLOCAL | CREAD;
    switch (line.dataBits) {
    case 5: tio.c_cflag |= CS5; break;
    case 6: tio.c_cflag |= CS6; break;
    case 7: tio.c_cflag |= CS7; break;
    default: tio.c_cflag |= CS8; break;
    }
    switch (line.parity) {
    case 'e': tio.c_cflag |= PARENB; break;
    case 'o': tio.c_cflag |= PARENB | PARODD; break;
    case 'm': tio.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case 's': tio.c_cflag |= PARENB | CMSPAR; break;
    default: break;
    }
    // The line has no one-and-a-half stop bits setting: it sends two.
    if (line.stopBitsTimesTwo > 2)
        tio.c_cflag |= CSTOPB;
    tio.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHOE | ECHONL | ISIG | IEXTEN);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    const speed_t speed = speedFor(line.baud);
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    return ::tcsetattr(fd_, TCSANOW, &tio) == 0;
}

PortOpenResult SerialPort::open()
{
    if (isOpen())
        return PortOpenResult::OpenError;
    const QString path = linePath();
    if (path.isEmpty())
        return PortOpenResult::InvalidPort;

    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return meansNoSuchDevice(errno) ? PortOpenResult::InvalidPort : PortOpenResult::OpenError;
    if (!S_ISCHR(st.st_mode))
        return PortOpenResult::InvalidPort;
    const auto device = static_cast<unsigned long long>(st.st_rdev);
    if (devicesInUse().contains(device))
        return PortOpenResult::OpenError;

    const int fd = ::open(native.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return meansNoSuchDevice(errno) ? PortOpenResult::InvalidPort : PortOpenResult::OpenError;
    if (!::isatty(fd)) {
        ::close(fd);
        return PortOpenResult::InvalidPort;
    }
    // Another program of ours holding the line keeps an advisory lock on it; the
    // exclusive mode then keeps every other program out (a privileged one excepted,
    // which the lock still stops when it is one of ours).
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return PortOpenResult::OpenError;
    }
    if (::ioctl(fd, TIOCEXCL) != 0) {
        ::close(fd);
        return PortOpenResult::OpenError;
    }
    fd_ = fd;
    device_ = device;
    openedPath_ = path;
    devicesInUse().insert(device_);
    if (!applyLineSettings()) {
        releaseDevice();
        return PortOpenResult::OpenError;
    }
    pinnedPath_ = path;
    ::tcflush(fd_, TCIOFLUSH);
    return PortOpenResult::Ok;
}

void SerialPort::releaseDevice()
{
    if (fd_ < 0)
        return;
    ::ioctl(fd_, TIOCNXCL);
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
    devicesInUse().remove(device_);
    device_ = 0;
    openedPath_.clear();
}

void SerialPort::close() { releaseDevice(); }

[[gnu::hot]]
bool SerialPort::isOpen() const { return fd_ >= 0; }

bool SerialPort::lineLost() const
{
    if (fd_ < 0)
        return false;
    // A hung-up or failed line reports it at once; the line is in local mode, so a
    // hang-up is the device going away, never a modem line dropping.
    pollfd pfd {fd_, 0, 0};
    int ready = 0;
    do {
        ready = ::poll(&pfd, 1, 0);
    } while (ready < 0 && errno == EINTR);
    if (ready > 0 && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL)))
        return true;
    struct stat st {};
    if (::stat(QFile::encodeName(openedPath_).constData(), &st) != 0)
        return true;
    return !S_ISCHR(st.st_mode) || static_cast<unsigned long long>(st.st_rdev) != device_;
}

int SerialPort::bytesWaiting() const
{
    if (fd_ < 0)
        return 0;
    int count = 0;
    if (::ioctl(fd_, FIONREAD, &count) != 0)
        return 0;
    return count;
}

QByteArray SerialPort::readAll()
{
    if (fd_ < 0)
        return {};
    constexpr qsizetype kChunk = 4096;
    // An earlier result still held elsewhere keeps its bytes: read into new storage.
    if (!input_.isDetached())
        input_ = QByteArray();
    qsizetype got = 0;
    for (;;) {
        if (input_.size() < got + kChunk)
            input_.resize(got + kChunk);
        const ssize_t n = ::read(fd_, input_.data() + got, static_cast<size_t>(kChunk));
        if (n > 0) {
            got += n;
            // A short read took everything the line held: asking again would only
            // return "nothing waiting" (callers that wait for more come back anyway).
            if (n < kChunk)
                break;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;   // nothing more waiting (EAGAIN), end of line or an error
    }
    if (got == 0)
        return {};
    input_.resize(got);
    return input_;
}

[[gnu::hot]]
qsizetype SerialPort::readInto(char* to, qsizetype capacity)
{
    if (fd_ < 0 || capacity <= 0)
        return 0;
    for (;;) {
        const ssize_t n = ::read(fd_, to, static_cast<size_t>(capacity));
        if (n > 0)
            return n;
        if (n < 0 && errno == EINTR)
            continue;
        return 0;   // nothing waiting (EAGAIN), end of line or an error
    }
}

QByteArray SerialPort::read(int maxBytes)
{
    if (maxBytes <= 0)
        return readAll();
    QByteArray data;
    if (fd_ < 0)
        return data;
    data.resize(maxBytes);
    qsizetype got = 0;
    while (got < maxBytes) {
        const ssize_t n = ::read(fd_, data.data() + got, static_cast<size_t>(maxBytes - got));
        if (n > 0) {
            got += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    data.truncate(got);
    return data;
}

[[gnu::hot]]
bool SerialPort::write(const QByteArray& bytes)
{
    if (fd_ < 0)
        return false;
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, next, static_cast<size_t>(left));
        if (n > 0) {
            next += n;
            left -= n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        // The output buffer is full: wait until the line takes more.
        pollfd pfd {fd_, POLLOUT, 0};
        int ready = 0;
        do {
            ready = ::poll(&pfd, 1, kWriteStallMs);
        } while (ready < 0 && errno == EINTR);
        if (ready <= 0 || (pfd.revents & (POLLERR | POLLHUP | POLLNVAL)))
            return false;
    }
    return true;
}

[[gnu::hot]]
void SerialPort::clearInput()
{
    if (fd_ >= 0)
        ::tcflush(fd_, TCIFLUSH);
}

void SerialPort::clearOutput()
{
    if (fd_ >= 0)
        ::tcflush(fd_, TCOFLUSH);
}

[[gnu::hot]]
bool SerialPort::waitReadable(int timeoutMs)
{
    if (fd_ < 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now()
        + std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0);
    for (;;) {
        // Bytes already waiting make the poll return at once, so no separate count is
        // asked for before or after it.
        pollfd pfd {fd_, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, remainingMs(deadline));
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready > 0) {
            const bool gone = pfd.revents & (POLLHUP | POLLERR | POLLNVAL);
            if ((pfd.revents & POLLIN) && (!gone || bytesWaiting() > 0))
                return true;
            if (gone) {
                // The line is gone (a closed peer): nothing can arrive, so the caller
                // sees what a silent line gives, after the same wait.
                const int left = remainingMs(deadline);
                if (left > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(left));
                return false;
            }
        }
        if (remainingMs(deadline) == 0)
            return bytesWaiting() > 0;
    }
}

} // namespace plat
