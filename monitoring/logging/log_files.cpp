#include "monitoring/logging/log_files.h"

#include "frame/core/error_texts.h"
#include "frame/core/reason_texts.h"
#include "lang/message_ids.h"
#include "platform/atomic_write.h"
#include "platform/codec.h"
#include "platform/file_size_guard.h"
#include "platform/paths.h"
#include "platform/vb_number.h"

#include <QDateTime>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace logfiles {

namespace {

const QString kMainBase = QStringLiteral("QLTLoggingdata");

QString twoDigits(int v)
{
    return plat::vbFormat(v, QStringLiteral("00"));
}

// The date and time of the START TIME line of a logging file's header. Only the head of
// the file is read, without waiting: a leftover may be of any size, a pipe or a device.
bool headerStart(const QString& path, QDate& date, QTime& time)
{
    constexpr qint64 kHeaderBytes = 16 * 1024;
    const plat::GuardedRead head = plat::readHeadGuarded(path, kHeaderBytes);
    if (!head.ok)
        return false;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = plat::fromAnsi(head.bytes).split(lineBreak);
    for (int line = 0; line < 16 && line < lines.size(); ++line) {
        const QString& text = lines[line];
        if (!text.startsWith(QLatin1String("START TIME")))
            continue;
        static const QRegularExpression re(
            QStringLiteral("^START TIME.(\\d{1,4})/(\\d{1,2})/(\\d{1,2}).(\\d{1,2}):(\\d{1,2}):(\\d{1,2})$"));
        const auto m = re.match(text);
        if (!m.hasMatch())
            return false;
        date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        return date.isValid() && time.isValid();
    }
    return false;
}

} // namespace

QString tempFolder(const QString& programDir)
{
    return plat::joinPath(programDir, QStringLiteral("Temp"));
}

QString mainFileName(const QString& folder)
{
    return plat::joinPath(folder, kMainBase + QStringLiteral(".csv"));
}

QString dailyTempName(const QString& mainFile, int k)
{
    QString base = mainFile;
    if (base.endsWith(QLatin1String(".csv")))
        base.chop(4);
    return base + QLatin1Char('_') + plat::vbStr(int64_t{k}) + QStringLiteral(".csv");
}

QString dailyFinalName(const QString& logFolder, const QDate& date, const QTime& start)
{
    const QString name = plat::vbFormat(date.year(), QStringLiteral("0000")) + twoDigits(date.month())
        + twoDigits(date.day()) + QLatin1Char('_') + twoDigits(start.hour()) + twoDigits(start.minute())
        + twoDigits(start.second()) + QStringLiteral(".csv");
    return plat::joinPath(logFolder, name);
}

QString logFolderOrProgramDir(const QString& stored, const QString& programDir)
{
    QString folder = stored;
    folder.replace(QChar(0), QLatin1Char(' '));
    folder = folder.trimmed();
    if (!folder.isEmpty() && plat::folderExists(folder))
        return folder;
    return programDir;
}

QString freeName(const QString& path)
{
    if (!plat::pathExists(path))
        return path;
    QString base = path;
    QString ext;
    const int slash = static_cast<int>(path.lastIndexOf(QLatin1Char('/')));
    const int dot = static_cast<int>(path.lastIndexOf(QLatin1Char('.')));
    if (dot > slash) {
        base = path.left(dot);
        ext = path.mid(dot);
    }
    for (int n = 2;; ++n) {
        const QString candidate = base + QLatin1Char('_') + plat::vbStr(int64_t{n}) + ext;
        if (!plat::pathExists(candidate))
            return candidate;
    }
}

bool moveFile(const QString& from, const QString& to, QString* reason)
{
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    if (plat::pathExists(to)) {
        if (reason)
            *reason = core::systemReasonText(EEXIST);
        return false;
    }
    if (std::rename(src.constData(), dst.constData()) == 0)
        return true;
    const int error = errno;
    if (error != EXDEV) {
        if (reason)
            *reason = core::systemReasonText(error);
        return false;
    }
    // Another file system: copy, then remove the source once the copy is whole.
    QFile in(from);
    QFile out(to);
    bool ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(64 * 1024);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    // The source goes only once the copy is on the disk: a write the disk refuses
    // later (full, lost) must not lose the log.
    ok = ok && out.flush();
    QString failure = !ok ? (out.error() != QFileDevice::NoError ? out.errorString() : in.errorString())
                          : QString();
    if (ok && ::fsync(out.handle()) != 0) {
        ok = false;
        failure = core::systemReasonText(errno);
    }
    out.close();
    in.close();
    if (!ok) {
        QFile::remove(to);
        if (reason)
            *reason = failure;
        return false;
    }
    if (!QFile::remove(from)) {
        if (reason)
            *reason = core::errorText(msg::kLogCopiedSourceKept);
        return true;
    }
    return true;
}

QString runMarkName(const QString& mainFile)
{
    QString base = mainFile;
    if (base.endsWith(QLatin1String(".csv")))
        base.chop(4);
    return base + QStringLiteral(".running");
}

namespace {

// A regular file (a link is followed); not a pipe, a device, a socket or a folder.
bool isRegularFile(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// A leftover under a logging file's name that is no file (a pipe, a device, a socket or
// a link to one) is removed: its name is the run's to use.
FileNotice removeNonFile(const QString& path)
{
    FileNotice note{path, path, false, QString()};
    note.notAFile = true;
    if (!QFile::remove(path))
        note.reason = core::systemReasonText(errno);
    return note;
}

// Moves a logging file of an earlier run to the log folder under the START TIME of its
// header (else the time it was last written), a taken name getting a free one.
FileNotice moveToLogFolder(const QFileInfo& info, const QString& logFolder)
{
    QDate date;
    QTime time;
    if (!headerStart(info.filePath(), date, time)) {
        const QDateTime written = info.lastModified();
        date = written.date();
        time = written.time();
    }
    const QString wanted = dailyFinalName(logFolder, date, time);
    const QString target = freeName(wanted);
    QString reason;
    if (moveFile(info.filePath(), target, &reason))
        return FileNotice{wanted, target, true, QString()};
    return FileNotice{wanted, info.filePath(), false, reason};
}

} // namespace

bool blocksRun(const std::vector<FileNotice>& notices)
{
    return std::any_of(notices.begin(), notices.end(), [](const FileNotice& n) { return n.folder; });
}

std::vector<FileNotice> prepareTempFolder(const QString& folder, const QString& logFolder)
{
    std::vector<FileNotice> notes;
    if (!plat::folderExists(folder)) {
        plat::makeFolders(folder);
        return notes;
    }
    static const QRegularExpression dailyName(QStringLiteral("^") + kMainBase + QStringLiteral("_\\d+\\.csv$"));
    // Pipes, devices, sockets and links to them are listed too: they hold no rows, and
    // a run must not write into one under its own names.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::System, QDir::Name);
    for (const QFileInfo& info : files) {
        if (!dailyName.match(info.fileName()).hasMatch())
            continue;
        if (isRegularFile(info.filePath()))
            notes.push_back(moveToLogFolder(info, logFolder));
        else
            notes.push_back(removeNonFile(info.filePath()));
    }
    const QString main = mainFileName(folder);
    const QString mark = runMarkName(main);
    // A folder under the run's file name is the user's (it may hold anything): it is
    // neither removed nor written into, and the run cannot start until it is gone.
    if (QFileInfo(main).isDir()) {
        FileNotice note{main, main, false, QString()};
        note.folder = true;
        notes.push_back(note);
        return notes;
    }
    if (plat::pathExists(mark) && !isRegularFile(main) && QFileInfo(main).exists()) {
        notes.push_back(removeNonFile(main));
    } else if (plat::pathExists(mark) && plat::pathExists(main)) {
        // The earlier run never ended: its main file is its only copy.
        FileNotice note = moveToLogFolder(QFileInfo(main), logFolder);
        if (!note.moved) {
            // Kept under a daily temporary name, which the next Start moves on again.
            int k = 1;
            while (plat::pathExists(dailyTempName(main, k)))
                ++k;
            const QString kept = dailyTempName(main, k);
            QString second;
            if (moveFile(main, kept, &second))
                note.actual = kept;
        }
        notes.push_back(note);
    }
    QFile::remove(main);
    QFile::remove(mark);
    return notes;
}

CopyResult copyLogFile(const QString& from, const QString& to)
{
    CopyResult result;
    auto failed = [&](int error) {
        result.outcome = CopyResult::Failed;
        result.reason = core::systemReasonText(error);
        return result;
    };
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    struct stat a {}, b {};
    if (::stat(source.constData(), &a) != 0)
        return failed(errno);
    if (::stat(target.constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino) {
        result.outcome = CopyResult::SameFile;
        return result;
    }
    // A write-protected target is honoured, as a plain copy over it would be refused.
    if (plat::isReadOnly(to))
        return failed(EACCES);
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        result.outcome = CopyResult::Failed;
        result.reason = in.errorString();
        return result;
    }
    // A piece at a time: a log of weeks costs the copy no more memory than a small one.
    const plat::WriteResult written
        = plat::writeFileAtomically(to, [&in](char* buffer, qint64 size) { return in.read(buffer, size); });
    if (in.error() != QFileDevice::NoError) {
        // The source failed part way: nothing replaced the target.
        result.outcome = CopyResult::Failed;
        result.reason = in.errorString();
        return result;
    }
    if (!written) {
        // The writer's reason without the path, which the message names already: the
        // step that failed and the system's text, or why nothing could be written there.
        result.outcome = CopyResult::Failed;
        result.reason = core::reasonText(plat::failureWithoutPath(written));
    }
    return result;
}

} // namespace logfiles
