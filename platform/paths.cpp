/*
 * Finds the program's folders, with environment variables taking precedence over system defaults,
 * and tests and joins paths. Each folder function passes its result through
 * withoutTrailingSeparator. The file tests go through statPath, which calls stat on the path in
 * the file system's encoding, so symbolic links are followed and a dangling link counts as absent.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

bool isSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

// An environment override, or an empty text when the variable is unset or empty.
QString envFolder(const char* name)
{
    // qgetenv gives an empty array for an unset variable, so unset and empty are treated alike.
    return QString::fromLocal8Bit(qgetenv(name));
}

// A folder without its trailing separators (the root "/" stays as it is).
QString withoutTrailingSeparator(QString folder)
{
    // Only "/" is trimmed here; joinPath also treats "\" as a separator.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString executableDir()
{
    // applicationDirPath needs an application object, so it is asked only when one exists.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object the kernel still knows where we were started from.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    // When /proc/self/exe cannot be resolved, the current folder is used instead.
    return self.canonicalFilePath().isEmpty() ? QDir::currentPath()
                                              : QFileInfo(self.canonicalFilePath()).absolutePath();
}

bool statPath(const QString& path, struct stat& st)
{
    // An empty path counts as not existing, without calling stat.
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    return ::stat(native.constData(), &st) == 0;
}

} // namespace

QString programDir()
{
    const QString overridden = envFolder("QEL_PROGRAM_DIR");
    return withoutTrailingSeparator(overridden.isEmpty() ? executableDir() : overridden);
}

QString documentsDir()
{
    QString folder = envFolder("QEL_DOCUMENTS_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return withoutTrailingSeparator(folder);
}

QString runtimeDir()
{
    QString folder = envFolder("QEL_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = envFolder("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return withoutTrailingSeparator(folder);
}

QString programFile(const QString& name)
{
    QString file = lastPathComponent(name);
    // A name that is "." or "..", or ends in a separator, leaves file empty, and joinPath then
    // returns programDir itself.
    if (file == QLatin1String(".") || file == QLatin1String(".."))
        file.clear();
    return joinPath(programDir(), file);
}

QString joinPath(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    // end stops at 1 so the root is kept: joinPath("/a//", "\\b") gives "/a/b", and joinPath("/",
    // "/x") gives "/x".
    qsizetype end = a.size();
    while (end > 1 && isSeparator(a.at(end - 1)))
        --end;
    qsizetype start = 0;
    while (start < b.size() && isSeparator(b.at(start)))
        ++start;
    QString left = a.left(end);
    if (left == QLatin1String("/"))
        return left + b.mid(start);
    return left + QLatin1Char('/') + b.mid(start);
}

QString lastPathComponent(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path.at(i)))
            return path.mid(i + 1);
    }
    return path;
}

bool fileExists(const QString& path)
{
    struct stat st {};
    return statPath(path, st) && !S_ISDIR(st.st_mode);
}

bool folderExists(const QString& path)
{
    struct stat st {};
    return statPath(path, st) && S_ISDIR(st.st_mode);
}

bool pathExists(const QString& path)
{
    struct stat st {};
    return statPath(path, st);
}

bool isReadOnly(const QString& path)
{
    struct stat st {};
    if (!statPath(path, st))
        return false;
    // With no write bit at all the path is read-only even for root, for whom access would succeed.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    const QByteArray native = QFile::encodeName(path);
    // access checks the real user and group IDs against the permissions.
    return ::access(native.constData(), W_OK) != 0;
}

bool isHidden(const QString& path)
{
    if (!pathExists(path))
        return false;
    QString name = path;
    // Trailing slashes are removed first, so "/home/u/.cfg/" is judged by ".cfg".
    while (name.size() > 1 && name.endsWith(QLatin1Char('/')))
        name.chop(1);
    name = lastPathComponent(name);
    return name.startsWith(QLatin1Char('.')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

bool makeFolders(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (folderExists(path))
        return true;
    // The result of mkpath is not used: success is judged by whether the folder exists afterwards,
    // so one made at the same time by another process counts.
    QDir().mkpath(path);
    return folderExists(path);
}

} // namespace plat
