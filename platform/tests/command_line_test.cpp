// The command-line requests answered before any window, and the usage's line layout.
#include "platform/command_line.h"

#include <gtest/gtest.h>

namespace {

using plat::CommandLineRequest;

TEST(CommandLineRequest, FirstOfHelpAndVersionDecidesElseTheProgramRuns)
{
    const struct {
        QStringList arguments;
        CommandLineRequest request;
    } cases[] = {
        {{}, CommandLineRequest::Run},
        {{"-l"}, CommandLineRequest::Run},
        {{"--help"}, CommandLineRequest::Help},
        {{"--version"}, CommandLineRequest::Version},
        {{"-l", "--version"}, CommandLineRequest::Version},
        {{"--version", "--help"}, CommandLineRequest::Version},
        {{"--help", "--version"}, CommandLineRequest::Help},
        // Only the exact words: a near miss starts the program as any other line does.
        {{"--HELP"}, CommandLineRequest::Run},
        {{"-help"}, CommandLineRequest::Run},
        {{"--help "}, CommandLineRequest::Run},
        {{"--versions"}, CommandLineRequest::Run},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::commandLineRequest(c.arguments), c.request) << c.arguments.join(QLatin1Char('|')).toStdString();
}

TEST(CommandLineRequest, ArgumentsLeaveTheProgramNameOut)
{
    char program[] = "QelMonitor";
    char first[] = "-l";
    char second[] = "--help";
    char* argv[] = {program, first, second, nullptr};
    EXPECT_EQ(plat::argumentsOf(3, argv), (QStringList{"-l", "--help"}));
    EXPECT_TRUE(plat::argumentsOf(1, argv).isEmpty());
}

TEST(UsageLine, DescriptionsStandInOneColumnUnlessTheNameIsLonger)
{
    const QString shortName = plat::usageLine(QStringLiteral("-l"), QStringLiteral("log"));
    const QString longer = plat::usageLine(QStringLiteral("QEL_DOCUMENTS_DIR"), QStringLiteral("documents"));
    EXPECT_EQ(shortName.indexOf(QStringLiteral("log")), longer.indexOf(QStringLiteral("documents")));
    EXPECT_TRUE(shortName.startsWith(QStringLiteral("  -l ")));
    EXPECT_TRUE(shortName.endsWith(QStringLiteral("log\n")));
    const QString veryLong = plat::usageLine(QStringLiteral("A_NAME_LONGER_THAN_THE_COLUMN"), QStringLiteral("x"));
    EXPECT_EQ(veryLong, QStringLiteral("  A_NAME_LONGER_THAN_THE_COLUMN  x\n"));
}

} // namespace
