// The command-line requests answered before any window, and the usage's line layout.
#include "platform/command_line.h"

#include <gtest/gtest.h>

namespace {

using plat::CommandLineRequest;

// The first of --help, --version or an unknown option decides the request. unknownOption still
// reports an unknown option that follows --help, so it scans every argument on its own.
TEST(CommandLineRequest, FirstOfHelpVersionAndUnknownOptionDecidesElseTheProgramRuns)
{
    // Options the program accepts besides --help and --version. Arguments that don't start with
    // '-' are left to the program.
    const QStringList own = {QStringLiteral("-l")};
    const struct {
        QStringList arguments;
        CommandLineRequest request;
        const char* unknown;
    } cases[] = {
        {{}, CommandLineRequest::Run, ""},
        {{"-l"}, CommandLineRequest::Run, ""},
        {{"x"}, CommandLineRequest::Run, ""},          // no option: the program's own rule
        {{"-l", "x"}, CommandLineRequest::Run, ""},
        {{"--help"}, CommandLineRequest::Help, ""},
        {{"--version"}, CommandLineRequest::Version, ""},
        {{"-l", "--version"}, CommandLineRequest::Version, ""},
        {{"--version", "--help"}, CommandLineRequest::Version, ""},
        {{"--help", "--version"}, CommandLineRequest::Help, ""},
        {{"--help", "--foo"}, CommandLineRequest::Help, "--foo"},
        // Only the exact words are known: a near miss is an unknown option.
        {{"-h"}, CommandLineRequest::UnknownOption, "-h"},
        {{"--foo"}, CommandLineRequest::UnknownOption, "--foo"},
        {{"-l", "--foo", "--help"}, CommandLineRequest::UnknownOption, "--foo"},
        {{"--HELP"}, CommandLineRequest::UnknownOption, "--HELP"},
        {{"-help"}, CommandLineRequest::UnknownOption, "-help"},
        {{"--help "}, CommandLineRequest::UnknownOption, "--help "},
        {{"--versions"}, CommandLineRequest::UnknownOption, "--versions"},
        {{"-L"}, CommandLineRequest::UnknownOption, "-L"},
        {{"-"}, CommandLineRequest::UnknownOption, "-"},
    };
    for (const auto& c : cases) {
        // Joined with '|' so a failure message shows exactly which arguments, including trailing
        // spaces, were given.
        const std::string line = c.arguments.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(plat::commandLineRequest(c.arguments, own), c.request) << line;
        EXPECT_EQ(plat::unknownOption(c.arguments, own), QString::fromLatin1(c.unknown)) << line;
    }
    // A program without options of its own (the updater) knows none.
    EXPECT_EQ(plat::commandLineRequest({QStringLiteral("-l")}), CommandLineRequest::UnknownOption);
    // Without an own-options list, "-l" is unknown, but --version is still recognised.
    EXPECT_EQ(plat::commandLineRequest({QStringLiteral("--version")}), CommandLineRequest::Version);
}

TEST(CommandLineRequest, ArgumentsLeaveTheProgramNameOut)
{
    // The arguments are writable char arrays because argv is char**. The nullptr terminator
    // mirrors a real argv.
    char program[] = "QelMonitor";
    char first[] = "-l";
    char second[] = "--help";
    char* argv[] = {program, first, second, nullptr};
    // argumentsOf drops argv[0]. An argc of 1 leaves only the program name, so the list comes back
    // empty.
    EXPECT_EQ(plat::argumentsOf(3, argv), (QStringList{"-l", "--help"}));
    EXPECT_TRUE(plat::argumentsOf(1, argv).isEmpty());
}

TEST(UsageLine, DescriptionsStandInOneColumnUnlessTheNameIsLonger)
{
    // usageLine pads the name to a fixed column, so descriptions after names of different lengths
    // start at the same index.
    const QString shortName = plat::usageLine(QStringLiteral("-l"), QStringLiteral("log"));
    const QString longer = plat::usageLine(QStringLiteral("QEL_DOCUMENTS_DIR"), QStringLiteral("documents"));
    EXPECT_EQ(shortName.indexOf(QStringLiteral("log")), longer.indexOf(QStringLiteral("documents")));
    EXPECT_TRUE(shortName.startsWith(QStringLiteral("  -l ")));
    EXPECT_TRUE(shortName.endsWith(QStringLiteral("log\n")));
    const QString veryLong = plat::usageLine(QStringLiteral("A_NAME_LONGER_THAN_THE_COLUMN"), QStringLiteral("x"));
    // A name wider than the column is not cut. It is followed by exactly two spaces, then the
    // description and a newline.
    EXPECT_EQ(veryLong, QStringLiteral("  A_NAME_LONGER_THAN_THE_COLUMN  x\n"));
}

} // namespace
