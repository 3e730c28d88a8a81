#include "platform/atomic_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

std::function<int(WriteStep)>& faultHook()
{
    static std::function<int(WriteStep)> hook;
    return hook;
}

// errno the test hook injects for this step, else 0.
int injected(WriteStep step)
{
    return faultHook() ? faultHook()(step) : 0;
}

const char* stepName(WriteStep step)
{
    switch (step) {
    case WriteStep::Open: return "create the temporary file";
    case WriteStep::Write: return "write";
    case WriteStep::Mode: return "set the permissions";
    case WriteStep::Sync: return "flush to disk";
    case WriteStep::Close: return "close";
    case WriteStep::Rename: return "replace the file";
    }
    return "write";
}

WriteResult failure(const QString& path, WriteStep step, int error)
{
    WriteResult r;
    r.ok = false;
    r.failedStep = step;
    r.error = error;
    r.reason = QStringLiteral("%1: cannot %2: %3")
                   .arg(QDir::toNativeSeparators(path), QLatin1String(stepName(step)),
                        QString::fromLocal8Bit(std::strerror(error)));
    return r;
}

// Writes every byte; a write that makes no progress counts as a full disk.
int writeAll(int fd, const QByteArray& data)
{
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        if (const int e = injected(WriteStep::Write))
            return e;
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        p += n;
        left -= n;
    }
    return 0;
}

} // namespace

void setWriteFaultHook(std::function<int(WriteStep)> hook)
{
    faultHook() = std::move(hook);
}

WriteResult writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QString target = path;
    const QFileInfo info(path);
    mode_t mode = 0666;
    bool keepMode = false;
    if (info.exists()) {
        target = info.canonicalFilePath();
        struct stat st {};
        if (::stat(QFile::encodeName(target).constData(), &st) == 0) {
            mode = st.st_mode & 07777;
            keepMode = true;
        }
    }
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();

    int fd = -1;
    QString temp;
    int openError = EEXIST;
    for (int attempt = 0; attempt < 20 && fd < 0 && openError == EEXIST; ++attempt) {
        temp = folder + QLatin1String("/.") + targetInfo.fileName() + QLatin1String(".tmp")
            + QString::number(QRandomGenerator::global()->generate(), 16);
        openError = injected(WriteStep::Open);
        if (openError)
            break;
        fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        openError = fd < 0 ? errno : 0;
    }
    if (fd < 0)
        return failure(path, WriteStep::Open, openError);

    const QByteArray tempName = QFile::encodeName(temp);
    WriteStep step = WriteStep::Write;
    int error = writeAll(fd, bytes);
    if (!error && keepMode) {
        step = WriteStep::Mode;
        error = injected(step);
        if (!error && ::fchmod(fd, mode) != 0)
            error = errno;
    }
    if (!error) {
        step = WriteStep::Sync;
        error = injected(step);
        if (!error && ::fsync(fd) != 0)
            error = errno;
    }
    // Close always; its failure (delayed write errors on some file systems) counts.
    const int closeInjected = injected(WriteStep::Close);
    if (::close(fd) != 0 && !error) {
        step = WriteStep::Close;
        error = errno;
    }
    if (!error && closeInjected) {
        step = WriteStep::Close;
        error = closeInjected;
    }
    if (!error) {
        step = WriteStep::Rename;
        error = injected(step);
        if (!error && ::rename(tempName.constData(), QFile::encodeName(target).constData()) != 0)
            error = errno;
    }
    if (error) {
        ::unlink(tempName.constData());
        return failure(path, step, error);
    }
    // Make the rename itself durable.
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return WriteResult{};
}

bool isTemporaryNameOf(const QString& candidate, const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    static const QRegularExpression ownTail(QStringLiteral("^\\.tmp[0-9a-f]{1,8}$"));
    static const QRegularExpression olderTail(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QString ownPrefix = QLatin1Char('.') + fileName;
    if (candidate.startsWith(ownPrefix) && ownTail.match(candidate.mid(ownPrefix.size())).hasMatch())
        return true;
    if (!candidate.startsWith(fileName))
        return false;
    const QString tail = candidate.mid(fileName.size());
    if (!olderTail.match(tail).hasMatch())
        return false;
    // Random tails mix cases or hold digits; a word such as ".backup" is the user's file.
    const bool digit = std::any_of(tail.begin(), tail.end(), [](QChar c) { return c.isDigit(); });
    const bool upper = std::any_of(tail.begin(), tail.end(), [](QChar c) { return c.isUpper(); });
    const bool lower = std::any_of(tail.begin(), tail.end(), [](QChar c) { return c.isLower(); });
    return digit || (upper && lower);
}

int removeTemporaryFiles(const QString& folder, const QStringList& fileNames)
{
    int removed = 0;
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        for (const QString& name : fileNames) {
            if (!isTemporaryNameOf(entry, name))
                continue;
            const QString full = dir.filePath(entry);
            // Only plain files: a link or anything else of that name is not ours.
            struct stat st {};
            if (::lstat(QFile::encodeName(full).constData(), &st) == 0 && S_ISREG(st.st_mode)
                && ::unlink(QFile::encodeName(full).constData()) == 0)
                ++removed;
            break;
        }
    }
    return removed;
}

} // namespace plat
