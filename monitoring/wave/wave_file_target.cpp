/*
 * Writes a wave file through a temporary beside its target. The constructor creates the empty
 * temporary exclusively and registers a closer that unlinks it if the program ends. The writers
 * fill temporaryPath(), and commit copies the temporary's bytes onto the target atomically. The
 * destructor always unlinks the temporary and drops the closer. System errors are mapped to
 * runtime error numbers for the VbError that is raised.
 */
#include "monitoring/wave/wave_file_target.h"

#include "frame/core/error_texts.h"
#include "frame/core/program_end.h"
#include "frame/core/reason_texts.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/vb_error.h"
#include "lang/message_ids.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace wave {

namespace {

// The message names the target, never the temporary.
[[noreturn]] void raiseErrno(int error, const QString& path)
{
    throw plat::VbError(errorNumberOfErrno(error),
                        path + QStringLiteral(": ") + core::systemReasonText(error),
                        QStringLiteral("wave file"));
}

} // namespace

// For example, ENOSPC gives kErrDiskFull; any errno not listed falls to kErrPathFileAccess.
int errorNumberOfErrno(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return plat::kErrDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return plat::kErrPermissionDenied;
    case ENOENT:
    case ENOTDIR:
        return plat::kErrPathNotFound;
    case ENAMETOOLONG:
    case EINVAL:
        return kErrBadFileName;
    default:
        return kErrPathFileAccess;
    }
}

FileTarget::FileTarget(const QString& target, TemporaryWatch* watch) : target_(target)
{
    const QFileInfo info(target);
    // A read-only file is not replaced, as the runtime refused to delete it.
    if (info.exists() && plat::isReadOnly(target))
        throw plat::VbError(kErrPathFileAccess, target + QStringLiteral(": ") + core::errorText(msg::kReasonFileReadOnly),
                            QStringLiteral("wave file"));
    const QString folder = info.absolutePath();
    int fd = -1;
    int error = EEXIST;
    // O_EXCL makes open fail with EEXIST when the name is taken; only then is another name asked
    // for, up to 20 attempts. Any other error ends the loop at once.
    for (int attempt = 0; attempt < 20 && error == EEXIST; ++attempt) {
        temporary_ = folder + QLatin1Char('/') + plat::temporaryNameFor(info.fileName());
        fd = ::open(QFile::encodeName(temporary_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        error = fd < 0 ? errno : 0;
    }
    // Cleared so that the destructor never unlinks a file this object did not create.
    if (fd < 0) {
        temporary_.clear();
        raiseErrno(error, target);
    }
    ::close(fd);
    // Copied for the closer, which captures the path by value and so does not depend on this
    // object.
    const QString temporary = temporary_;
    closer_ = core::registerCloser(QStringLiteral("wave file temporary"),
                                   [temporary] { ::unlink(QFile::encodeName(temporary).constData()); });
    if (watch)
        watch->temporaryCreated(temporary_);
}

FileTarget::~FileTarget()
{
    // Also runs after a successful commit: commit copies the bytes but leaves the temporary on
    // disk.
    if (!temporary_.isEmpty())
        ::unlink(QFile::encodeName(temporary_).constData());
    if (closer_ >= 0)
        core::unregisterCloser(closer_);
}

void FileTarget::commit()
{
    // The whole temporary is read into memory. A failure to open it is reported as EIO against the
    // target.
    QFile written(temporary_);
    if (!written.open(QIODevice::ReadOnly))
        raiseErrno(EIO, target_);
    const QByteArray bytes = written.readAll();
    written.close();
    const plat::WriteResult result = plat::writeFileAtomically(target_, bytes);
    // A target that may not be written (a device, a pipe, a link into the program
    // folder, a folder) is no matter of permission: it is named with the reason.
    if (!result)
        throw plat::VbError(result.failedStep == plat::WriteStep::Target ? kErrPathFileAccess
                                                                         : errorNumberOfErrno(result.error),
                            core::reasonText(result.failure), QStringLiteral("wave file"));
}

} // namespace wave
