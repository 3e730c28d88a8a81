// The shared test equipment: the emulator's port variable and the temporary program
// folder leave the environment as they found it, and the folder's files are written as
// the programs write them.
#include "platform/testsupport/scoped_env.h"
#include "test_support/emulator_port.h"
#include "test_support/temp_program_folder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

using plat::testsupport::ScopedEnv;

TEST(EmulatorOnPort, NamesItsTerminalOnThePortWhileItLives)
{
    // ScopedEnv holds QEL_COM3 for this test and puts back the run's own value at its end, so the
    // checks see only what the emulator sets and takes back.
    ScopedEnv clean("QEL_COM3", QByteArray());
    {
        // Port 3 goes with the variable QEL_COM3, which the emulator sets to its terminal's slave
        // path; the inner block ends the emulator before the last check.
        testsupport::EmulatorOnPort sim(testsupport::unitOf({6, 2}), 3);
        ASSERT_TRUE(sim.started()) << sim.error();
        EXPECT_EQ(qgetenv("QEL_COM3"), QByteArray::fromStdString(sim.slavePath()));
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(sim.slavePath())));
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("QEL_COM3"));
}

TEST(EmulatorOnPort, AReplacedEmulatorLeavesThePortToItsSuccessor)
{
    ScopedEnv clean("QEL_COM3", QByteArray());
    auto first = std::make_unique<testsupport::EmulatorOnPort>(ampsim::defaultConfig(), 3);
    ASSERT_TRUE(first->started());
    // Stopped first, so that the successor may well be given the same terminal path.
    first->stop();
    auto second = std::make_unique<testsupport::EmulatorOnPort>(ampsim::defaultConfig(), 3);
    ASSERT_TRUE(second->started());
    // first is destroyed only after second has started; the check below shows that this does not
    // clear the variable or take it from second.
    first.reset();
    EXPECT_EQ(qgetenv("QEL_COM3"), QByteArray::fromStdString(second->slavePath()));
    second.reset();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QEL_COM3"));
}

TEST(EmulatorOnPort, UnitOfTakesTheTypesInOrder)
{
    // With a list, unitOf gives one channel per type in the list's order; with a type and a count,
    // it gives that many channels of the one type, and none for a count of 0.
    const ampsim::SystemConfig mixed = testsupport::unitOf({6, 2, 3});
    ASSERT_EQ(mixed.channels.size(), 3u);
    EXPECT_EQ(mixed.channels[0].ampType, 6);
    EXPECT_EQ(mixed.channels[1].ampType, 2);
    EXPECT_EQ(mixed.channels[2].ampType, 3);
    const ampsim::SystemConfig same = testsupport::unitOf(4, 2);
    ASSERT_EQ(same.channels.size(), 2u);
    EXPECT_EQ(same.channels[1].ampType, 4);
    EXPECT_TRUE(testsupport::unitOf(4, 0).channels.empty());
}

TEST(EmulatorOnPort, StartsBehindALinkThatCanVanish)
{
    testsupport::TempProgramFolder folder;
    const QString link = folder.filePath(QStringLiteral("ttyAmp"));
    // The emulator is reached through a symbolic link at this path, whose target must be its slave
    // path; the link lies in the temporary folder, which is removed with the folder.
    auto sim = testsupport::startEmulatorBehind(link);
    ASSERT_TRUE(sim);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QString::fromStdString(sim->slavePath()));
}

TEST(TempProgramFolder, IsTheProgramFolderWhileItLivesThenTheOldOneAgain)
{
    // A known earlier value shows that the folder's end restores that value rather than unsetting
    // the variable, and that the folder itself is removed.
    ScopedEnv before("QEL_PROGRAM_DIR", "/somewhere/else");
    QString path;
    {
        testsupport::TempProgramFolder folder;
        ASSERT_TRUE(folder.isValid());
        path = folder.path();
        EXPECT_EQ(qEnvironmentVariable("QEL_PROGRAM_DIR"), path);
    }
    EXPECT_EQ(qgetenv("QEL_PROGRAM_DIR"), QByteArray("/somewhere/else"));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(TempProgramFolder, WritesCp932WithCrLfAndCopiesDeliveredFiles)
{
    testsupport::TempProgramFolder folder;
    // あ becomes the two CP932 bytes 0x82 0xA0 and each \n becomes CR LF, as the expected bytes
    // show; a missing file reads as empty.
    ASSERT_TRUE(folder.writeText(QStringLiteral("a.ini"), QStringLiteral("[あ]\nKey=1\n")));
    EXPECT_EQ(folder.readBytes(QStringLiteral("a.ini")), QByteArray("[\x82\xa0]\r\nKey=1\r\n"));
    EXPECT_EQ(folder.readBytes(QStringLiteral("missing.ini")), QByteArray());

    // The copy must match the source tree's delivered file byte for byte, and a name that is not
    // in dist/files makes copyDelivered return false.
    ASSERT_TRUE(folder.copyDelivered({QStringLiteral("TYPE.INI")}));
    QFile delivered(testsupport::sourceTree() + QStringLiteral("/dist/files/TYPE.INI"));
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
    EXPECT_EQ(folder.readBytes(QStringLiteral("TYPE.INI")), delivered.readAll());
    EXPECT_FALSE(folder.copyDelivered({QStringLiteral("no-such-file.ini")}));
}
