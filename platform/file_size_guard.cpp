#include "platform/file_size_guard.h"

#include <QFile>

#include <sys/stat.h>

bool plat::tooLargeToRead(const QString& path, qint64 limit)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return !S_ISREG(st.st_mode) || static_cast<qint64>(st.st_size) > limit;
}
