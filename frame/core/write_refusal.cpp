#include "frame/core/write_refusal.h"

#include "frame/core/language_library.h"
#include "frame/core/reason_texts.h"
#include "platform/atomic_write.h"
#include "platform/file_size_guard.h"
#include "platform/paths.h"
#include "lang/message_ids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

QString systemText(int error)
{
    return core::systemReasonText(error);
}

} // namespace

QString whyNotWritable(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        if (errno != ENOENT)
            return systemText(errno);
        // No file yet: the folder must take a new one.
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        if (::access(folder.constData(), W_OK | X_OK) != 0)
            return systemText(errno);
        return {};
    }
    if (S_ISDIR(st.st_mode))
        return systemText(EISDIR);
    if (!S_ISREG(st.st_mode))
        return core::reasonText(plat::FailureReason(plat::ReasonId::NotRegularFile));
    if (plat::isReadOnly(path))
        return systemText(EACCES);
    // A full disk, a lost device: the write of the bytes the file holds now fails the
    // same way and tells which step and why; the file keeps its bytes either way.
    const plat::GuardedRead read = plat::readGuarded(path);
    if (!read.ok)
        return systemText(read.error != 0 ? read.error : EIO);
    const plat::WriteResult again = plat::writeFileAtomically(path, read.bytes);
    if (!again)
        return core::reasonText(plat::failureWithoutPath(again));
    return {};
}

QString fileAndReason(const QString& path, const QString& reason)
{
    QString text = fncFenwickLoadResString(msg::kFileLabel) + QDir::toNativeSeparators(path);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + fncFenwickLoadResString(msg::kReasonLabel) + reason;
    return text;
}

} // namespace core
