// The working and log folders of the logging run: names, free names, moves and the
// leftovers of an earlier run.
#include "monitoring/logging/log_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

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

} // namespace
