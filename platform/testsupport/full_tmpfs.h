#pragma once
// A small tmpfs mounted over a test's folder and filled to the last block, for tests of
// what the programs do on a full disk. Mounting needs the right to mount; where the
// machine does not give it, mounted() is false and skipReason() says why, and the test
// skips. Header-only so that any test can use it.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace plat::testsupport {

class FullTmpfs {
public:
    explicit FullTmpfs(const QString& folder) : at_(QFile::encodeName(folder))
    {
        if (::mount("qeltest", at_.constData(), "tmpfs", 0, "size=64k") == 0)
            mounted_ = true;
        else
            reason_ = std::string("mounting a small tmpfs is not permitted here: ") + std::strerror(errno);
    }
    ~FullTmpfs()
    {
        if (mounted_)
            ::umount(at_.constData());
    }
    FullTmpfs(const FullTmpfs&) = delete;
    FullTmpfs& operator=(const FullTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& skipReason() const { return reason_; }

    // Takes every free block with a file of the given name in the folder.
    bool fill(const char* name = "filler") const
    {
        const QByteArray path = at_ + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    QByteArray at_;
    bool mounted_ = false;
    std::string reason_;
};

} // namespace plat::testsupport
