#include "platform/atomic_write.h"
#include "platform/testsupport/full_tmpfs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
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
    const QStringList present = {
        QStringLiteral(".Setting.INI.tmp3fa9c1"),      // ours: removed
        QStringLiteral("LastBankConfigENG.ini.aB3xYz"), // an older version's: removed
        QStringLiteral("ObjectInfoLast.ini.Qw7rTy"),    // removed
        QStringLiteral("ObjectInfoLast.ini.backup"),    // a word: the user's, kept
        QStringLiteral(".Other.ini.tmp3fa9c1"),         // not one of our files: kept
        QStringLiteral("Setting.INI"),                  // kept
        QStringLiteral(".Setting.INI.tmpzz"),           // not our pattern: kept
    };
    for (const QString& name : present)
        writePlain(dir.filePath(name), "x");
    const int removed = plat::removeTemporaryFiles(
        dir.path(), {QStringLiteral("Setting.INI"), QStringLiteral("LastBankConfigENG.ini"),
                     QStringLiteral("ObjectInfoLast.ini")});
    EXPECT_EQ(removed, 3);
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(left, (QStringList{QStringLiteral(".Other.ini.tmp3fa9c1"), QStringLiteral(".Setting.INI.tmpzz"),
                                 QStringLiteral("ObjectInfoLast.ini.backup"), QStringLiteral("Setting.INI")}));
}

} // namespace
