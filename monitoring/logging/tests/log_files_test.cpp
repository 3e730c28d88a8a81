// The working and log folders of the logging run: names, free names, moves and the
// leftovers of an earlier run.
#include "frame/core/reason_texts.h"
#include "monitoring/logging/log_files.h"
#include "platform/atomic_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(LogFiles, Names)
{
    EXPECT_EQ(logfiles::mainFileName(logfiles::tempFolder(QStringLiteral("/p"))),
              QStringLiteral("/p/Temp/QLTLoggingdata.csv"));
    EXPECT_EQ(logfiles::dailyTempName(QStringLiteral("/p/Temp/QLTLoggingdata.csv"), 12),
              QStringLiteral("/p/Temp/QLTLoggingdata_12.csv"));
    EXPECT_EQ(logfiles::dailyFinalName(QStringLiteral("/logs"), QDate(2026, 1, 9), QTime(7, 5, 3)),
              QStringLiteral("/logs/20260109_070503.csv"));
}

TEST(LogFiles, LogFolderFallsBackToTheProgramFolder)
{
    QTemporaryDir dir;
    const QString stored = QStringLiteral("  ") + dir.path() + QChar(0) + QChar(0);
    EXPECT_EQ(logfiles::logFolderOrProgramDir(stored, QStringLiteral("/prog")), dir.path());
    EXPECT_EQ(logfiles::logFolderOrProgramDir(dir.filePath(QStringLiteral("gone")), QStringLiteral("/prog")),
              QStringLiteral("/prog"));
    EXPECT_EQ(logfiles::logFolderOrProgramDir(QString(), QStringLiteral("/prog")), QStringLiteral("/prog"));
}

TEST(LogFiles, FreeNameCountsOnFromTwo)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("20260101_000000.csv"));
    EXPECT_EQ(logfiles::freeName(a), a);
    writeFile(a, "1");
    writeFile(dir.filePath(QStringLiteral("20260101_000000_2.csv")), "2");
    EXPECT_EQ(logfiles::freeName(a), dir.filePath(QStringLiteral("20260101_000000_3.csv")));
}

TEST(LogFiles, MoveNeverReplacesAFile)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("a.csv"));
    const QString to = dir.filePath(QStringLiteral("b.csv"));
    writeFile(from, "new");
    writeFile(to, "old");
    QString reason;
    EXPECT_FALSE(logfiles::moveFile(from, to, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(readFile(to), QByteArray("old"));
    EXPECT_EQ(readFile(from), QByteArray("new"));
}

TEST(LogFiles, MoveAcrossFileSystemsCopiesAndRemoves)
{
    QTemporaryDir here;
    QTemporaryDir there(QStringLiteral("/dev/shm/logmove-XXXXXX"));
    struct stat a {}, b {};
    if (!there.isValid() || ::stat(QFile::encodeName(here.path()).constData(), &a) != 0
        || ::stat(QFile::encodeName(there.path()).constData(), &b) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system at hand";
    const QString from = here.filePath(QStringLiteral("QLTLoggingdata_1.csv"));
    const QString to = there.filePath(QStringLiteral("20260101_000000.csv"));
    QByteArray big(300 * 1024, 'x');
    writeFile(from, big);
    QString reason;
    EXPECT_TRUE(logfiles::moveFile(from, to, &reason)) << reason.toStdString();
    EXPECT_EQ(readFile(to), big);
    EXPECT_FALSE(QFile::exists(from));
}

TEST(LogFiles, PreparingMovesOnlyOurLeftoversAndClearsTheMainFile)
{
    QTemporaryDir dir;
    const QString temp = dir.filePath(QStringLiteral("Temp"));
    const QString logs = dir.filePath(QStringLiteral("logs"));
    QDir().mkpath(temp);
    QDir().mkpath(logs);
    writeFile(logfiles::mainFileName(temp), "main of the earlier run");
    writeFile(temp + QStringLiteral("/QLTLoggingdata_1.csv"),
              "Logging data aquired by Tavik Brisvane\r\nCH COUNT,1\r\nSTART TIME,2026/7/8,9:10:11\r\n\r\n1,x\r\n");
    writeFile(temp + QStringLiteral("/QLTLoggingdata_2.csv"), "no header\r\n");
    writeFile(temp + QStringLiteral("/notes.csv"), "the user's own file");
    writeFile(logs + QStringLiteral("/20260708_091011.csv"), "already there");

    const std::vector<logfiles::FileNotice> notes = logfiles::prepareTempFolder(temp, logs);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(notes[0].moved && notes[1].moved);
    EXPECT_EQ(QDir(temp).entryList(QDir::Files), QStringList{QStringLiteral("notes.csv")});
    EXPECT_TRUE(readFile(logs + QStringLiteral("/20260708_091011_2.csv")).startsWith("Logging data"));
    EXPECT_EQ(readFile(logs + QStringLiteral("/20260708_091011.csv")), QByteArray("already there"));
    // The file without a header is named by the time it was last written.
    EXPECT_EQ(QDir(logs).entryList(QDir::Files).size(), 3);
}

TEST(LogFiles, PreparingCreatesAMissingFolder)
{
    QTemporaryDir dir;
    const QString temp = dir.filePath(QStringLiteral("Temp"));
    EXPECT_TRUE(logfiles::prepareTempFolder(temp, dir.path()).empty());
    EXPECT_TRUE(QFileInfo(temp).isDir());
}

// A run that never ended (killed, power lost) left its mark and its main file: the next
// Start keeps the file in the log folder under its START TIME, or, when the log folder
// cannot take it, in the working folder under a name the Start after moves on.
TEST(LogFiles, PreparingKeepsTheMainFileOfARunThatNeverEnded)
{
    for (bool logFolderThere : {true, false}) {
        SCOPED_TRACE(logFolderThere);
        QTemporaryDir dir;
        const QString temp = dir.filePath(QStringLiteral("Temp"));
        const QString logs = dir.filePath(QStringLiteral("logs"));
        QDir().mkpath(temp);
        if (logFolderThere)
            QDir().mkpath(logs);
        const QString main = logfiles::mainFileName(temp);
        const QByteArray rows("Logging data aquired by Tavik Brisvane\r\nSTART TIME,2026/7/8,9:10:11\r\n\r\n1,x\r\n");
        writeFile(main, rows);
        writeFile(logfiles::runMarkName(main), "");

        const std::vector<logfiles::FileNotice> notes = logfiles::prepareTempFolder(temp, logs);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].wanted, logs + QStringLiteral("/20260708_091011.csv"));
        EXPECT_EQ(notes[0].moved, logFolderThere);
        EXPECT_EQ(readFile(notes[0].actual), rows);
        EXPECT_FALSE(QFile::exists(main));
        EXPECT_FALSE(QFile::exists(logfiles::runMarkName(main)));
        if (!logFolderThere) {
            EXPECT_EQ(notes[0].actual, logfiles::dailyTempName(main, 1));
            QDir().mkpath(logs);
            const std::vector<logfiles::FileNotice> next = logfiles::prepareTempFolder(temp, logs);
            ASSERT_EQ(next.size(), 1u);
            EXPECT_EQ(readFile(logs + QStringLiteral("/20260708_091011.csv")), rows);
        }
    }
}

// Leftovers that no run wrote are taken without reading more than a file's head and
// without waiting: a pipe or a link to a device under the main file's name (with the
// mark of a run that never ended) or a daily file's name is removed with a notice, and
// a daily file of 4 GB without a line end is moved on by the time it was written.
TEST(LogFiles, LeftoversThatAreNoLogsAreTakenWithoutReadingThemOrWaiting)
{
    for (const bool pipeAsMain : {true, false}) {
        SCOPED_TRACE(pipeAsMain);
        QTemporaryDir dir;
        const QString temp = dir.filePath(QStringLiteral("Temp"));
        const QString logs = dir.filePath(QStringLiteral("logs"));
        QDir().mkpath(temp);
        QDir().mkpath(logs);
        const QString main = logfiles::mainFileName(temp);
        if (pipeAsMain)
            ASSERT_EQ(::mkfifo(QFile::encodeName(main).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), main));
        writeFile(logfiles::runMarkName(main), "");
        const QString dailyPipe = logfiles::dailyTempName(main, 1);
        ASSERT_EQ(::mkfifo(QFile::encodeName(dailyPipe).constData(), 0600), 0);
        const QString dailyZero = logfiles::dailyTempName(main, 2);
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dailyZero));
        const QString huge = logfiles::dailyTempName(main, 3);
        {
            QFile f(huge);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_TRUE(f.resize(qint64{4} * 1024 * 1024 * 1024));
        }

        const std::vector<logfiles::FileNotice> notes = logfiles::prepareTempFolder(temp, logs);
        ASSERT_EQ(notes.size(), 4u);
        std::vector<QString> removed;
        for (const logfiles::FileNotice& n : notes) {
            if (n.notAFile) {
                EXPECT_FALSE(n.moved);
                EXPECT_TRUE(n.reason.isEmpty()) << n.reason.toStdString();
                removed.push_back(n.wanted);
            } else {
                EXPECT_TRUE(n.moved);
                EXPECT_EQ(QFileInfo(n.actual).size(), qint64{4} * 1024 * 1024 * 1024);
            }
        }
        EXPECT_EQ(removed, (std::vector<QString>{dailyPipe, dailyZero, main}));
        EXPECT_TRUE(QDir(temp).entryList(QDir::Files | QDir::System).isEmpty());
        EXPECT_TRUE(QFile::exists(QStringLiteral("/dev/zero")));
    }
}

// A folder under the run's file name is the user's: it is left with what it holds,
// named once as a folder that could not be removed, and no run starts on it; with or
// without the mark of a run that never ended.
TEST(LogFiles, AFolderUnderTheRunsNameIsLeftAndKeepsTheRunFromStarting)
{
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        QTemporaryDir dir;
        const QString temp = dir.filePath(QStringLiteral("Temp"));
        const QString logs = dir.filePath(QStringLiteral("logs"));
        const QString main = logfiles::mainFileName(temp);
        ASSERT_TRUE(QDir().mkpath(main));
        ASSERT_TRUE(QDir().mkpath(logs));
        writeFile(main + QStringLiteral("/inside.txt"), "mine");
        if (marked)
            writeFile(logfiles::runMarkName(main), "");
        const std::vector<logfiles::FileNotice> notes = logfiles::prepareTempFolder(temp, logs);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_TRUE(notes[0].folder);
        EXPECT_FALSE(notes[0].notAFile);
        EXPECT_EQ(notes[0].wanted, main);
        EXPECT_TRUE(logfiles::blocksRun(notes));
        EXPECT_EQ(readFile(main + QStringLiteral("/inside.txt")), QByteArray("mine"));
        // The next Start finds it again and says the same, once.
        EXPECT_EQ(logfiles::prepareTempFolder(temp, logs).size(), 1u);
    }
}

// The copy of a logging file replaces its target only once it is whole, and never
// takes the source itself as its target.
TEST(LogFiles, CopyReplacesTheTargetOnlyWhenWhole)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("Temp/QLTLoggingdata.csv"));
    QDir().mkpath(dir.filePath(QStringLiteral("Temp")));
    writeFile(from, "rows of the run\r\n");
    const QString to = dir.filePath(QStringLiteral("mine.csv"));

    // Written whole.
    logfiles::CopyResult r = logfiles::copyLogFile(from, to);
    EXPECT_EQ(r.outcome, logfiles::CopyResult::Copied);
    EXPECT_EQ(readFile(to), QByteArray("rows of the run\r\n"));

    // The disk fills while the copy is written: the earlier file stays, and the
    // reason is the system's.
    writeFile(to, "the user's earlier file");
    plat::setWriteFaultHook([](plat::WriteStep step) { return step == plat::WriteStep::Sync ? ENOSPC : 0; });
    r = logfiles::copyLogFile(from, to);
    plat::setWriteFaultHook(nullptr);
    EXPECT_EQ(r.outcome, logfiles::CopyResult::Failed);
    EXPECT_TRUE(r.reason.contains(core::systemReasonText(ENOSPC))) << r.reason.toStdString();
    EXPECT_FALSE(r.reason.contains(to)) << r.reason.toStdString();
    EXPECT_EQ(readFile(to), QByteArray("the user's earlier file"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mine.csv")});

    // A write-protected file is not replaced.
    QFile::setPermissions(to, QFileDevice::ReadOwner);
    r = logfiles::copyLogFile(from, to);
    EXPECT_EQ(r.outcome, logfiles::CopyResult::Failed);
    EXPECT_EQ(r.reason, core::systemReasonText(EACCES));
    EXPECT_EQ(readFile(to), QByteArray("the user's earlier file"));
}

// A long run's file is copied a piece at a time, byte for byte, and a piece the disk
// refuses part way still leaves the user's earlier file as it was.
TEST(LogFiles, CopyOfALargeFileIsWholeOrNothing)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("Temp/QLTLoggingdata.csv"));
    QDir().mkpath(dir.filePath(QStringLiteral("Temp")));
    QByteArray rows;
    for (int i = 0; rows.size() < 1024 * 1024 + 17; ++i)
        rows += QByteArray::number(i) + ",2026/12/15,12:00:00," + QByteArray::number(i * 7 % 1000) + "\r\n";
    writeFile(from, rows);
    const QString to = dir.filePath(QStringLiteral("mine.csv"));

    EXPECT_EQ(logfiles::copyLogFile(from, to).outcome, logfiles::CopyResult::Copied);
    EXPECT_EQ(readFile(to), rows);

    writeFile(to, "the user's earlier file");
    int writes = 0;
    plat::setWriteFaultHook([&writes](plat::WriteStep step) {
        return step == plat::WriteStep::Write && ++writes == 4 ? ENOSPC : 0;
    });
    const logfiles::CopyResult r = logfiles::copyLogFile(from, to);
    plat::setWriteFaultHook(nullptr);
    EXPECT_EQ(r.outcome, logfiles::CopyResult::Failed);
    EXPECT_TRUE(r.reason.contains(core::systemReasonText(ENOSPC))) << r.reason.toStdString();
    EXPECT_EQ(readFile(to), QByteArray("the user's earlier file"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mine.csv")});
}

TEST(LogFiles, CopyRefusesTheSourceUnderAnyName)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("Temp/QLTLoggingdata.csv"));
    QDir().mkpath(dir.filePath(QStringLiteral("Temp")));
    writeFile(from, "rows of the run\r\n");
    const QString link = dir.filePath(QStringLiteral("link.csv"));
    ASSERT_TRUE(QFile::link(from, link));
    const QString hard = dir.filePath(QStringLiteral("hard.csv"));
    ASSERT_EQ(::link(QFile::encodeName(from).constData(), QFile::encodeName(hard).constData()), 0);
    for (const QString& target : {from, dir.filePath(QStringLiteral("Temp/../Temp/QLTLoggingdata.csv")), link, hard}) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_EQ(logfiles::copyLogFile(from, target).outcome, logfiles::CopyResult::SameFile);
        EXPECT_EQ(readFile(from), QByteArray("rows of the run\r\n"));
    }
}

} // namespace
