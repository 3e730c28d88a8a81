#include "platform/atomic_write.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// The words of a failed step, the system's text behind them.
ReasonId stepReason(WriteStep step)
{
    switch (step) {
    case WriteStep::Target: return ReasonId::CannotWriteThere;
    case WriteStep::Open: return ReasonId::CannotCreateTemporary;
    case WriteStep::Write: return ReasonId::CannotWrite;
    case WriteStep::Mode: return ReasonId::CannotSetPermissions;
    case WriteStep::Sync: return ReasonId::CannotFlushToDisk;
    case WriteStep::Close: return ReasonId::CannotClose;
    case WriteStep::Rename: return ReasonId::CannotReplaceFile;
    }
    return ReasonId::CannotWrite;
}

WriteResult failure(const QString& path, WriteStep step, int error)
{
    WriteResult r;
    r.ok = false;
    r.failedStep = step;
    r.error = error;
    r.failure = FailureReason(ReasonId::FileNotReplaced, {QDir::toNativeSeparators(path)})
                    .because(FailureReason(stepReason(step)))
                    .because(systemReason(error));
    r.reason = reasonText(r.failure);
    return r;
}

// Writes every byte; a write that makes no progress counts as a full disk.
int writeAll(int fd, const char* p, qint64 left)
{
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

// Removes the temporary file at path when it is a plain file that no writer holds: a
// writer keeps its temporary locked until the rename, so a lock that is free means the
// write that made it was killed or lost its power. A link or anything else of that name
// is not ours.
bool removeAbandonedTemporary(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool removed = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

// Where the bytes of a write go, or why they go nowhere.
struct Target {
    QString path;            // the name the temporary is renamed to
    bool keepMode = false;   // an existing file's permission bits are kept
    mode_t mode = 0666;
    FailureReason refusal;   // not empty: nothing is written
};

// True when the file at the absolute path lies directly in the program folder (its
// folder compared after resolving links), where the executables, the libraries and the
// delivered files are.
bool inProgramFolder(const QString& absoluteFile)
{
    const QString folder = QFileInfo(QFileInfo(absoluteFile).absolutePath()).canonicalFilePath();
    const QString program = QFileInfo(programDir()).canonicalFilePath();
    return !folder.isEmpty() && folder == program;
}

// The rules of where a write may go:
// - a symbolic link, pipe, socket or device in the program folder is replaced by the new
//   file, and whatever a link points to stays as it is: the program's files there are
//   its own, and a name taken from a file (a view file, the last bank configuration)
//   never reaches anything else;
// - a link elsewhere (a file the user chose) is followed to a regular file, but never
//   to one of the program folder's files, at any step of a chain of links;
// - a link that leads nowhere is replaced;
// - a device, a pipe, a socket or a folder is never written into, whatever leads to it;
//   outside the program folder it is not replaced either, and a folder never is.
Target targetOf(const QString& path)
{
    Target t;
    t.path = path;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (path.isEmpty() || ::lstat(name.constData(), &st) != 0)
        return t;   // a new file; a missing folder makes the open fail
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (S_ISLNK(st.st_mode)) {
        if (inProgramFolder(absolute))
            return t;
        QString hop = absolute;
        for (int depth = 0; depth < 40; ++depth) {
            const QFileInfo link(hop);
            if (!link.isSymLink())
                break;
            const QString next = link.symLinkTarget();
            if (next.isEmpty())
                break;
            if (inProgramFolder(next)) {
                t.refusal = FailureReason(ReasonId::LinkToProgramFile, {QDir::toNativeSeparators(next)});
                return t;
            }
            hop = next;
        }
        if (::stat(name.constData(), &st) != 0)
            return t;   // a link to nothing: the link itself is replaced
        if (!S_ISREG(st.st_mode)) {
            t.refusal = FailureReason(ReasonId::LinkToNonRegularFile);
            return t;
        }
        t.path = QFileInfo(path).canonicalFilePath();
    } else if (!S_ISREG(st.st_mode)) {
        // A pipe, socket or device under a name of the program folder is replaced as a
        // link is; elsewhere it is the user's and stays.
        if (!S_ISDIR(st.st_mode) && inProgramFolder(absolute))
            return t;
        t.refusal = FailureReason(ReasonId::NotRegularFile);
        return t;
    }
    t.mode = st.st_mode & 07777;
    t.keepMode = true;
    return t;
}

WriteResult refusal(const QString& path, const FailureReason& why)
{
    WriteResult r;
    r.ok = false;
    r.failedStep = WriteStep::Target;
    r.error = EPERM;
    r.failure = FailureReason(ReasonId::FileNotReplaced, {QDir::toNativeSeparators(path)})
                    .because(FailureReason(ReasonId::NotWritten).because(why));
    r.reason = reasonText(r.failure);
    return r;
}

} // namespace

FailureReason failureWithoutPath(const WriteResult& result)
{
    FailureReason rest = result.failure;
    if (!rest.isEmpty())
        rest.parts.removeFirst();
    return rest;
}

void setWriteFaultHook(std::function<int(WriteStep)> hook)
{
    faultHook() = std::move(hook);
}

namespace {

// Bytes per piece of a write from a chunk source.
constexpr qint64 kChunkSize = 64 * 1024;

// Writes what the source gives, a piece at a time, into fd.
int writeFrom(int fd, const ChunkSource& read)
{
    std::vector<char> buffer(static_cast<size_t>(kChunkSize));
    for (;;) {
        const qint64 n = read(buffer.data(), kChunkSize);
        if (n < 0)
            return EIO;
        if (n == 0)
            return 0;
        if (const int e = writeAll(fd, buffer.data(), std::min(n, kChunkSize)))
            return e;
    }
}

// The steps of a replacement, the temporary's bytes given by writeBody (an errno, or 0).
WriteResult writeAtomically(const QString& path, const std::function<int(int fd)>& writeBody)
{
    const Target where = targetOf(path);
    if (!where.refusal.isEmpty())
        return refusal(path, where.refusal);
    const QString target = where.path;
    const mode_t mode = where.mode;
    const bool keepMode = where.keepMode;
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();

    int fd = -1;
    QString temp;
    int openError = EEXIST;
    for (int attempt = 0; attempt < 20 && fd < 0 && openError == EEXIST; ++attempt) {
        temp = folder + QLatin1Char('/') + temporaryNameFor(targetInfo.fileName());
        openError = injected(WriteStep::Open);
        if (openError)
            break;
        fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        openError = fd < 0 ? errno : 0;
    }
    if (fd < 0)
        return failure(path, WriteStep::Open, openError);
    // Held until the close: tells a later clean-up that this temporary is still being
    // written (the lock goes with the process when it is killed).
    ::flock(fd, LOCK_EX | LOCK_NB);

    const QByteArray tempName = QFile::encodeName(temp);
    WriteStep step = WriteStep::Write;
    int error = writeBody(fd);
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
    // Temporaries of this same file that earlier writes left when they were killed go
    // now, so that saves into a user's folder do not pile them up; so do the stale ones
    // of other files in a user's folder, which no start-up clean-up reaches.
    removeTemporaryFiles(folder, {targetInfo.fileName()});
    if (!inProgramFolder(targetInfo.absoluteFilePath()))
        removeStaleTemporaries(folder);
    return WriteResult{};
}

} // namespace

WriteResult writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    return writeAtomically(path, [&](int fd) { return writeAll(fd, bytes.constData(), bytes.size()); });
}

WriteResult writeFileAtomically(const QString& path, const ChunkSource& read)
{
    return writeAtomically(path, [&](int fd) { return writeFrom(fd, read); });
}

namespace {

// The form of every temporary this program makes: a fixed prefix, the file's name and a
// suffix of exactly eight hex digits. No user's file is taken for one by accident.
const QLatin1String kTemporaryPrefix(".qeltmp.");
constexpr int kTemporaryDigits = 8;

// The file name a temporary of the program's form stands for, or "" when it is none.
QString fileNameOfTemporary(const QString& candidate)
{
    static const QRegularExpression form(QStringLiteral("^\\.qeltmp\\.(.+)\\.[0-9a-f]{%1}$").arg(kTemporaryDigits));
    const QRegularExpressionMatch match = form.match(candidate);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

QString temporaryNameFor(const QString& fileName)
{
    return kTemporaryPrefix + fileName + QLatin1Char('.')
        + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), kTemporaryDigits, 16, QLatin1Char('0'));
}

bool isTemporaryNameOf(const QString& candidate, const QString& fileName)
{
    return !fileName.isEmpty() && fileNameOfTemporary(candidate) == fileName;
}

int removeStaleTemporaries(const QString& folder)
{
    int removed = 0;
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    const time_t now = ::time(nullptr);
    for (const QString& entry : entries) {
        if (fileNameOfTemporary(entry).isEmpty())
            continue;
        const QByteArray name = QFile::encodeName(dir.filePath(entry));
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (now - st.st_mtime < kStaleTemporarySeconds)
            continue;
        if (removeAbandonedTemporary(dir.filePath(entry)))
            ++removed;
    }
    return removed;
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
            if (removeAbandonedTemporary(dir.filePath(entry)))
                ++removed;
            break;
        }
    }
    return removed;
}

} // namespace plat
