#include "platform/file_size_guard.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

QString makeFile(const QTemporaryDir& dir, const char* name, qint64 size)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_TRUE(f.resize(size));
    return path;
}

QString makeFifo(const QTemporaryDir& dir, const char* name)
{
    const QString path = dir.filePath(QLatin1String(name));
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

} // namespace

TEST(FileSizeGuard, RefusesOnlyWhatIsLargerThanTheLimitOrHasNoEnd)
{
    QTemporaryDir dir;
    const QString big = makeFile(dir, "big.txt", plat::kMaxTextFileBytes + 1);
    const QString linkToZero = dir.filePath(QStringLiteral("view.ini"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), linkToZero));
    const QString linkToBig = dir.filePath(QStringLiteral("bank.ini"));
    ASSERT_TRUE(QFile::link(big, linkToBig));
    using R = plat::ReadRefusal;
    const struct {
        QString path;
        qint64 limit;
        R refusal;
    } cases[] = {
        {makeFile(dir, "empty.txt", 0), 100, R::None},
        {makeFile(dir, "at.txt", 100), 100, R::None},
        {makeFile(dir, "over.txt", 101), 100, R::TooLarge},
        {big, plat::kMaxTextFileBytes, R::TooLarge},
        {linkToBig, plat::kMaxTextFileBytes, R::TooLarge},
        {makeFile(dir, "usual.txt", 20 * 1024), plat::kMaxTextFileBytes, R::None},
        {dir.filePath(QStringLiteral("missing.txt")), 100, R::None},
        {dir.path(), 100, R::None},
        {QStringLiteral("/dev/zero"), 100, R::NotAFile},
        {linkToZero, plat::kMaxTextFileBytes, R::NotAFile},
        {makeFifo(dir, "pipe"), 100, R::NotAFile},
        {QString(), 100, R::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::readRefusal(c.path, c.limit), c.refusal) << c.path.toStdString();
        EXPECT_EQ(plat::tooLargeToRead(c.path, c.limit), c.refusal != R::None) << c.path.toStdString();
    }
}

// The guarded read returns the bytes of a file within the limit and refuses the rest at
// once: a pipe without a writer and an endless device neither block nor flood it.
TEST(FileSizeGuard, GuardedReadGivesTheBytesOrTheReason)
{
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("Setting.INI"));
    {
        QFile f(small);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[IFU]\r\nCOM=3\r\n");
    }
    using R = plat::ReadRefusal;
    const struct {
        QString path;
        qint64 limit;
        bool ok;
        R refusal;
        int error;
        QByteArray bytes;
    } cases[] = {
        {small, 100, true, R::None, 0, "[IFU]\r\nCOM=3\r\n"},
        {small, 14, true, R::None, 0, "[IFU]\r\nCOM=3\r\n"},   // exactly the limit
        {small, 13, false, R::TooLarge, 0, {}},
        {makeFile(dir, "empty.ini", 0), 100, true, R::None, 0, {}},
        {makeFifo(dir, "pipe.ini"), 100, false, R::NotAFile, 0, {}},
        {QStringLiteral("/dev/zero"), 100, false, R::NotAFile, 0, {}},
        {dir.filePath(QStringLiteral("missing.ini")), 100, false, R::None, ENOENT, {}},
        {dir.path(), 100, false, R::None, EISDIR, {}},
    };
    for (const auto& c : cases) {
        const plat::GuardedRead r = plat::readGuarded(c.path, c.limit);
        EXPECT_EQ(r.ok, c.ok) << c.path.toStdString();
        EXPECT_EQ(r.refusal, c.refusal) << c.path.toStdString();
        EXPECT_EQ(r.error, c.error) << c.path.toStdString();
        EXPECT_EQ(r.bytes, c.bytes) << c.path.toStdString();
    }
}

// A regular file is read in one allocation of its size: the buffer the bytes come in is
// not grown by a step after the whole file was read (thousands of reads of small files
// would each pay for the step).
TEST(FileSizeGuard, AWholeFileIsReadInOneAllocationOfItsSize)
{
    QTemporaryDir dir;
    for (const qint64 size : {qint64{1}, qint64{20 * 1024}, qint64{140 * 1024}}) {
        const QString path = makeFile(dir, "bank.ini", size);
        const plat::GuardedRead r = plat::readGuarded(path);
        ASSERT_TRUE(r.ok) << size;
        EXPECT_EQ(r.bytes.size(), size);
        EXPECT_LT(r.bytes.capacity(), size + 64) << size;
    }
}

// The head of a long file: at most the bytes asked for, however large the file; what
// has no end or would block is refused at once.
TEST(FileSizeGuard, TheHeadOfAFileIsReadWithinItsBoundWithoutWaiting)
{
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("QLTLoggingdata_1.csv"));
    {
        QFile f(small);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("START TIME,2026/12/14 15:00:00\r\n");
    }
    // 4 GB without a line end (sparse: it takes no room).
    const QString huge = makeFile(dir, "QLTLoggingdata_2.csv", qint64{4} * 1024 * 1024 * 1024);
    const QString linkToZero = dir.filePath(QStringLiteral("QLTLoggingdata.csv"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), linkToZero));
    using R = plat::ReadRefusal;
    const struct {
        QString path;
        bool ok;
        R refusal;
        int error;
        qsizetype size;
    } cases[] = {
        {small, true, R::None, 0, 32},
        {huge, true, R::None, 0, 4096},
        {linkToZero, false, R::NotAFile, 0, 0},
        {makeFifo(dir, "QLTLoggingdata_3.csv"), false, R::NotAFile, 0, 0},
        {dir.filePath(QStringLiteral("missing.csv")), false, R::None, ENOENT, 0},
        {dir.path(), false, R::None, EISDIR, 0},
    };
    for (const auto& c : cases) {
        const plat::GuardedRead r = plat::readHeadGuarded(c.path, 4096);
        EXPECT_EQ(r.ok, c.ok) << c.path.toStdString();
        EXPECT_EQ(r.refusal, c.refusal) << c.path.toStdString();
        EXPECT_EQ(r.error, c.error) << c.path.toStdString();
        EXPECT_EQ(r.bytes.size(), c.size) << c.path.toStdString();
    }
}
