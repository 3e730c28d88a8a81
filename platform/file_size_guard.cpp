#include "platform/file_size_guard.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

ReadRefusal refusalOf(const struct stat& st, qint64 limit)
{
    if (S_ISDIR(st.st_mode))
        return ReadRefusal::None;
    if (!S_ISREG(st.st_mode))
        return ReadRefusal::NotAFile;
    return static_cast<qint64>(st.st_size) > limit ? ReadRefusal::TooLarge : ReadRefusal::None;
}

// Reads from fd into bytes after the first got bytes until bytes is full or the file
// ends. Returns 0, or the errno of a failed read.
int fillFrom(int fd, QByteArray& bytes, qsizetype& got)
{
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            break;
        got += n;
    }
    return 0;
}

} // namespace

ReadRefusal readRefusal(const QString& path, qint64 limit)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return ReadRefusal::None;
    return refusalOf(st, limit);
}

bool tooLargeToRead(const QString& path, qint64 limit)
{
    return readRefusal(path, limit) != ReadRefusal::None;
}

GuardedRead readGuarded(const QString& path, qint64 limit)
{
    GuardedRead r;
    if (path.isEmpty()) {
        r.error = ENOENT;
        return r;
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        r.error = errno;
        return r;
    }
    r.refusal = refusalOf(st, limit);
    if (r.refusal != ReadRefusal::None)
        return r;
    if (S_ISDIR(st.st_mode)) {
        r.error = EISDIR;
        return r;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.error = errno;
        return r;
    }
    // What was opened is checked again: the name may have been given to a pipe or a
    // larger file between the check and the open.
    if (::fstat(fd, &st) != 0) {
        r.error = errno;
        ::close(fd);
        return r;
    }
    r.refusal = S_ISDIR(st.st_mode) ? ReadRefusal::NotAFile : refusalOf(st, limit);
    if (r.refusal != ReadRefusal::None) {
        ::close(fd);
        return r;
    }
    // One allocation of the file's size and one byte more, which tells whether the file
    // grew since the stat. Only a file that grew is read on in steps, a little past the
    // limit at most.
    QByteArray bytes(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (const int err = fillFrom(fd, bytes, got)) {
            r.error = err;
            ::close(fd);
            return r;
        }
        if (got < bytes.size() || bytes.size() > limit)
            break;
        bytes.resize(std::min<qsizetype>(bytes.size() + 64 * 1024, static_cast<qsizetype>(limit) + 1));
    }
    ::close(fd);
    if (got > limit) {
        r.refusal = ReadRefusal::TooLarge;
        return r;
    }
    bytes.resize(got);
    r.ok = true;
    r.bytes = std::move(bytes);
    return r;
}

GuardedRead readHeadGuarded(const QString& path, qint64 maxBytes)
{
    GuardedRead r;
    if (path.isEmpty()) {
        r.error = ENOENT;
        return r;
    }
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.error = errno;
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.error = errno;
        ::close(fd);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode))
            r.error = EISDIR;
        else
            r.refusal = ReadRefusal::NotAFile;
        ::close(fd);
        return r;
    }
    QByteArray bytes(static_cast<qsizetype>(std::max<qint64>(0, std::min<qint64>(st.st_size, maxBytes))),
                     Qt::Uninitialized);
    qsizetype got = 0;
    if (const int err = fillFrom(fd, bytes, got)) {
        r.error = err;
        ::close(fd);
        return r;
    }
    ::close(fd);
    bytes.resize(got);
    r.ok = true;
    r.bytes = std::move(bytes);
    return r;
}

} // namespace plat
