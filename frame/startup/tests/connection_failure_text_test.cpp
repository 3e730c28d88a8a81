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
// on, which name the dialog's own buttons as they are captioned. They are the user's,
// wherever the program was started from: the amplifier emulator and its command belong to
// the developers' README, not to the dialog.
TEST_P(StartupTextsTest, ConnectionFailureNamesThePortAndTheWaysOn)
{
    plat::testsupport::ScopedEnv port("QEL_COM7", "/dev/pts/42");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    plat::testsupport::ScopedEnv programDir("QEL_PROGRAM_DIR", folder.path().toLocal8Bit());
    for (const bool emulatorBeside : {false, true}) {
        SCOPED_TRACE(emulatorBeside ? "the emulator beside the program" : "installed");
        if (emulatorBeside) {
            QFile emulator(folder.filePath(QStringLiteral("ampsim")));
            ASSERT_TRUE(emulator.open(QIODevice::WriteOnly));
            emulator.close();
            emulator.setPermissions(emulator.permissions() | QFileDevice::ExeOwner);
        }
        const QString text = startup::connectionFailureText(7);
        EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(503) + QStringLiteral("\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kPortTried) + QStringLiteral(" COM7 (/dev/pts/42)\n")))
            << text.toStdString();
        const QString wayOn = text.mid(text.lastIndexOf(QLatin1Char('\n')) + 1);
        EXPECT_EQ(wayOn, fncFenwickLoadResString(msg::kConnectionWayOn));
        for (const long button : {519L, 515L, 516L})   // Retry, OffLine, CommSetting
            EXPECT_TRUE(wayOn.contains(fncFenwickLoadResString(button))) << button << " " << wayOn.toStdString();
        for (const char* developers : {"scripts/run.sh", "README", "ampsim"})
            EXPECT_FALSE(text.contains(QLatin1String(developers))) << developers << " " << text.toStdString();
    }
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
