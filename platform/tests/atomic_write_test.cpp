#include "platform/atomic_write.h"
#include "platform/testsupport/full_tmpfs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writePlain(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class AtomicWrite : public ::testing::TestWithParam<plat::WriteStep> {
protected:
    void TearDown() override { plat::setWriteFaultHook(nullptr); }
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
};

// A failure at any step leaves the old bytes, no temporary file, and says which step.
TEST_P(AtomicWrite, FailureAtEveryStepKeepsTheOldFile)
{
    const QString file = path("LastBankConfigENG.ini");
    writePlain(file, "old\r\n");
    const plat::WriteStep failing = GetParam();
    plat::setWriteFaultHook([failing](plat::WriteStep step) { return step == failing ? ENOSPC : 0; });

    const plat::WriteResult r = plat::writeFileAtomically(file, QByteArray(100000, 'x'));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failedStep, failing);
    EXPECT_EQ(r.error, ENOSPC);
    EXPECT_TRUE(r.reason.contains(QStringLiteral("LastBankConfigENG.ini"))) << r.reason.toStdString();
    EXPECT_EQ(readAll(file), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("LastBankConfigENG.ini")});
}

INSTANTIATE_TEST_SUITE_P(Steps, AtomicWrite,
                         ::testing::Values(plat::WriteStep::Open, plat::WriteStep::Write, plat::WriteStep::Mode,
                                           plat::WriteStep::Sync, plat::WriteStep::Close, plat::WriteStep::Rename));

TEST(AtomicWriteFile, ReplacesAndKeepsThePermissionBits)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Setting.INI"));
    writePlain(file, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    ASSERT_TRUE(plat::writeFileAtomically(file, "new").ok);
    EXPECT_EQ(readAll(file), QByteArray("new"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    const plat::WriteResult missing = plat::writeFileAtomically(dir.filePath(QStringLiteral("no/such/file")), "x");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.failedStep, plat::WriteStep::Open);
}

// A real full file system: a small tmpfs, where this machine lets the test mount one.
TEST(AtomicWriteFile, FullFileSystemKeepsTheOldFile)
{
    QTemporaryDir dir;
    const plat::testsupport::FullTmpfs full(dir.path());
    if (!full.mounted())
        GTEST_SKIP() << full.skipReason();
    const QString file = dir.filePath(QStringLiteral("ObjectInfoLast.ini"));
    writePlain(file, "old\r\n");
    const plat::WriteResult r = plat::writeFileAtomically(file, QByteArray(256 * 1024, 'x'));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, ENOSPC);
    EXPECT_EQ(readAll(file), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(AtomicWriteFile, RemovesOnlyTheTemporaryNamesOfTheGivenFiles)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        bool removed;
    } present[] = {
        {".Setting.INI.tmp3fa9c1", true},     // the writer's own name
        {".ObjectInfoLast.ini.tmp0", true},
        {".LastBankConfigENG.ini.tmpdeadbeef", true},
        // Everything else is someone's file, however much it looks like a temporary.
        {"LastBankConfigENG.ini.aB3xYz", false},
        {"ObjectInfoLast.ini.Copy01", false},
        {"TYPE.INI.orig01", false},
        {"Setting.INI.Backup", false},
        {"ObjectInfoLast.ini.backup", false},
        {".Other.ini.tmp3fa9c1", false},       // not one of the given files
        {".Setting.INI.tmpzz", false},
        {".Setting.INI.tmp123456789", false},  // more hex digits than the writer uses
        {".Setting.INI.tmp3FA9C1", false},
        {"Setting.INI", false},
    };
    QStringList kept;
    int expectedRemoved = 0;
    for (const auto& p : present) {
        writePlain(dir.filePath(QLatin1String(p.name)), "x");
        if (p.removed)
            ++expectedRemoved;
        else
            kept << QLatin1String(p.name);
    }
    const int removed = plat::removeTemporaryFiles(
        dir.path(), {QStringLiteral("Setting.INI"), QStringLiteral("LastBankConfigENG.ini"),
                     QStringLiteral("ObjectInfoLast.ini"), QStringLiteral("TYPE.INI")});
    EXPECT_EQ(removed, expectedRemoved);
    kept.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), kept);
}

// A save removes the temporaries that killed saves of the same file left in its folder,
// and nothing of other files or of the user's.
TEST(AtomicWriteFile, SaveRemovesLeftoverTemporariesOfItsOwnFile)
{
    QTemporaryDir dir;
    const QStringList leftovers = {QStringLiteral(".wave.dat.tmp1a2b"), QStringLiteral(".wave.dat.tmpffffffff")};
    const QStringList others = {QStringLiteral(".other.dat.tmp1a2b"), QStringLiteral("wave.dat.Backup"),
                                QStringLiteral(".wave.dat.tmpnothex")};
    for (const QString& name : leftovers + others)
        writePlain(dir.filePath(name), "partial");
    ASSERT_TRUE(plat::writeFileAtomically(dir.filePath(QStringLiteral("wave.dat")), "whole").ok);
    QStringList expected = others;
    expected << QStringLiteral("wave.dat");
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("wave.dat"))), QByteArray("whole"));
}

// A temporary that a running writer still holds is not taken for a leftover.
TEST(AtomicWriteFile, TemporaryStillBeingWrittenIsKept)
{
    QTemporaryDir dir;
    const QString busy = dir.filePath(QStringLiteral(".Setting.INI.tmpabc"));
    writePlain(busy, "half");
    const int fd = ::open(QFile::encodeName(busy).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // flock locks belong to the open file: a second open in this process is refused as
    // another process would be.
    EXPECT_EQ(plat::removeTemporaryFiles(dir.path(), {QStringLiteral("Setting.INI")}), 0);
    EXPECT_TRUE(QFile::exists(busy));
    ::close(fd);
    EXPECT_EQ(plat::removeTemporaryFiles(dir.path(), {QStringLiteral("Setting.INI")}), 1);
    EXPECT_FALSE(QFile::exists(busy));
}

} // namespace
