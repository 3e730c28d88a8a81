// The program folder of a test process takes the delivered files from the sources and
// only executables and libraries from the build: what a run of the program left in the
// build's folder never reaches a test.
#include "platform/testsupport/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using plat::testsupport::fillProgramFolder;

namespace {

void writeFolderFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(TestProgramFolder, TakesDeliveredFilesFromTheSourcesAndNothingARunLeftInTheBuild)
{
    QTemporaryDir tree;
    const QString delivered = tree.filePath(QStringLiteral("dist/files"));
    const QString build = tree.filePath(QStringLiteral("build/bin"));
    const QString target = tree.filePath(QStringLiteral("test"));
    ASSERT_TRUE(QDir().mkpath(target));
    writeFolderFile(delivered + QStringLiteral("/TYPE.INI"), "[TYPE]\r\n");
    writeFolderFile(delivered + QStringLiteral("/LabelENG.ini"), "delivered\r\n");
    writeFolderFile(delivered + QStringLiteral("/images/logo.bmp"), "BM");
    // The build's folder after a run: its outputs, a delivered file it copied and the
    // program then changed, and the files the program writes.
    writeFolderFile(build + QStringLiteral("/libFWRESENG.so"), "library");
    writeFolderFile(build + QStringLiteral("/QelMonitor"), "program", true);
    writeFolderFile(build + QStringLiteral("/LabelENG.ini"), "edited by a run\r\n");
    for (const char* leftover : {"Setting.INI", "ObjectInfoLast.ini", "LastBankConfigENG.ini", "VeltLog.txt", "TYPE.INI.Ab12Cd"})
        writeFolderFile(build + QLatin1Char('/') + QLatin1String(leftover), "left by a run");

    ASSERT_TRUE(fillProgramFolder(target, delivered, build));

    const QDir out(target);
    EXPECT_EQ(bytesOf(out.filePath(QStringLiteral("TYPE.INI"))), QByteArray("[TYPE]\r\n"));
    EXPECT_EQ(bytesOf(out.filePath(QStringLiteral("LabelENG.ini"))), QByteArray("delivered\r\n"));
    EXPECT_EQ(bytesOf(out.filePath(QStringLiteral("images/logo.bmp"))), QByteArray("BM"));
    for (const char* output : {"libFWRESENG.so", "QelMonitor"}) {
        const QFileInfo link(out.filePath(QLatin1String(output)));
        EXPECT_TRUE(link.isSymLink()) << output;
        EXPECT_EQ(link.symLinkTarget(), QDir(build).filePath(QLatin1String(output)));
    }
    for (const char* leftover : {"Setting.INI", "ObjectInfoLast.ini", "LastBankConfigENG.ini", "VeltLog.txt", "TYPE.INI.Ab12Cd"})
        EXPECT_FALSE(out.exists(QLatin1String(leftover))) << leftover;
}

TEST(TestProgramFolder, FailsWithoutTheDeliveredFiles)
{
    QTemporaryDir tree;
    EXPECT_FALSE(fillProgramFolder(tree.path(), tree.filePath(QStringLiteral("missing")), tree.path()));
}
