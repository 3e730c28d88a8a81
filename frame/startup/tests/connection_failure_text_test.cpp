// The start-up dialog's text when no amplifier answered, and the command line's --help
// and --version answers, in both languages.
#include "frame/startup/command_line.h"
#include "frame/startup/connection_failure_text.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "lang/message_ids.h"
#include "platform/testsupport/scoped_env.h"
#include "test_support/startup_test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {


class StartupTextsTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { ASSERT_TRUE(startup_test::loadLanguage(GetParam())); }
    void TearDown() override { core::freeResLibrary(); }
};

// The design's sentence comes first, then the port tried with its device, then the ways
// on, which name the dialog's own buttons as they are captioned. Started from the build
// tree (the emulator in the program folder) they offer the emulator's command; installed,
// where neither the emulator nor the command is, they do not.
TEST_P(StartupTextsTest, ConnectionFailureNamesThePortAndTheWaysOn)
{
    plat::testsupport::ScopedEnv port("QEL_COM7", "/dev/pts/42");
    for (const bool buildTree : {true, false}) {
        SCOPED_TRACE(buildTree ? "build tree" : "installed");
        const QString text = startup::connectionFailureText(7, buildTree);
        EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(503) + QStringLiteral("\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kPortTried) + QStringLiteral(" COM7 (/dev/pts/42)\n")))
            << text.toStdString();
        const QString wayOn = text.mid(text.lastIndexOf(QLatin1Char('\n')) + 1);
        for (const long button : {519L, 515L, 516L})   // Retry, OffLine, CommSetting
            EXPECT_TRUE(wayOn.contains(fncFenwickLoadResString(button))) << button << " " << wayOn.toStdString();
        EXPECT_EQ(wayOn.contains(QStringLiteral("scripts/run.sh")), buildTree) << wayOn.toStdString();
        if (buildTree) {
            EXPECT_EQ(wayOn, fncFenwickLoadResString(msg::kConnectionWayOn));
        }
    }
}

// How the program was started decides: the emulator beside the programs is the build
// tree's program folder; an installed program folder has none.
TEST_P(StartupTextsTest, TheWaysOnFollowWhereTheProgramWasStartedFrom)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    plat::testsupport::ScopedEnv programDir("QEL_PROGRAM_DIR", folder.path().toLocal8Bit());
    EXPECT_FALSE(startup::emulatorInProgramFolder());
    EXPECT_FALSE(startup::connectionFailureText(1).contains(QStringLiteral("scripts/run.sh")));
    QFile emulator(folder.filePath(QStringLiteral("ampsim")));
    ASSERT_TRUE(emulator.open(QIODevice::WriteOnly));
    emulator.close();
    emulator.setPermissions(emulator.permissions() | QFileDevice::ExeOwner);
    EXPECT_TRUE(startup::emulatorInProgramFolder());
    EXPECT_TRUE(startup::connectionFailureText(1).contains(QStringLiteral("scripts/run.sh")));
}

// --help names the options and the environment variables the program reads, each with
// its description in the run's language.
TEST_P(StartupTextsTest, UsageNamesTheOptionsAndVariables)
{
    const QString usage = startup::usageText();
    EXPECT_TRUE(usage.startsWith(fncFenwickLoadResString(msg::kUsage) + QStringLiteral(" QelMonitor [-l]\n")));
    const struct {
        const char* name;
        long text;
    } lines[] = {{"-l", msg::kUsageCommLog},           {"--help", msg::kUsageHelp},
                 {"--version", msg::kUsageVersion},    {"QEL_COM<n>", msg::kUsageComPort},
                 {"QEL_PROGRAM_DIR", msg::kUsageProgramDir}, {"QEL_DOCUMENTS_DIR", msg::kUsageDocumentsDir},
                 {"QEL_REGISTRY", msg::kUsageRegistry}, {"QEL_RUNTIME_DIR", msg::kUsageRuntimeDir}};
    for (const auto& line : lines) {
        const QString description = fncFenwickLoadResString(line.text);
        ASSERT_FALSE(description.isEmpty()) << line.name;
        const qsizetype at = usage.indexOf(QStringLiteral("\n  ") + QString::fromLatin1(line.name) + QLatin1Char(' '));
        ASSERT_GE(at, 0) << line.name;
        EXPECT_EQ(usage.indexOf(description, at), usage.indexOf(QLatin1Char('\n'), at + 1) - description.size())
            << line.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StartupTextsTest, ::testing::Bool());

TEST(CommandLine, VersionIsTheVersionDialogsNumber)
{
    EXPECT_EQ(startup::versionLine(), QStringLiteral("QelMonitor 1.000"));
}

} // namespace
