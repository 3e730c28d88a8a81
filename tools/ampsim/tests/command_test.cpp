// The emulator as a command and its serving options: the first line of output, the
// frame log file, pacing and latency.
#include <unistd.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

#include "tools/ampsim/ampsim.h"
#include "tools/ampsim/tests/line.h"

// Declared here so that posix_spawn can hand the test's own environment to the command.
extern char** environ;

namespace ampsim {
namespace {

using testing::Line;

// Strips the last path component of /proc/self/exe twice, dropping the test executable's name and
// its folder. For example, /x/build/tests/command_test becomes /x/build, giving
// /x/build/bin/ampsim. If readlink fails, the path stays empty and the result is "/bin/ampsim".
std::string commandPath()
{
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, n > 0 ? static_cast<size_t>(n) : 0);
    for (int up = 0; up < 2 && !path.empty(); ++up)
        path = path.substr(0, path.rfind('/'));
    return path + "/bin/ampsim";
}

// Runs the command with the arguments; returns its pid and its standard output.
struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;
    // A child still running is sent SIGTERM and reaped, so a failed assertion leaves no process
    // behind. waitExit sets pid to -1, so a child that has already exited is not signalled again.
    ~Child()
    {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        if (out)
            std::fclose(out);
    }
    // Blocks until the child ends and returns its exit code, or -1 when a signal ended it. Needs a
    // pid from a successful spawn.
    int waitExit()
    {
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// Returns void because gtest's fatal assertions need it, so callers wrap it in
// ASSERT_NO_FATAL_FAILURE. The command's standard output goes to the pipe's write end, and the
// child closes the read end.
void spawn(Child& child, std::vector<std::string> args)
{
    int pipefd[2];
    ASSERT_EQ(::pipe(pipefd), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipefd[0]);
    args.insert(args.begin(), commandPath());
    std::vector<char*> argv;
    // The pointers point into args, which outlives the posix_spawn call that reads them.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // pid is reset so that the destructor signals no process.
    if (spawned != 0) {
        child.pid = -1;
        ::close(pipefd[0]);
        ::close(pipefd[1]);
        FAIL() << "cannot start " << argv[0];
    }
    ::close(pipefd[1]);
    child.out = ::fdopen(pipefd[0], "r");
}

TEST(Command, PrintsItsLineAndServesUntilStopped)
{
    Child child;
    ASSERT_NO_FATAL_FAILURE(spawn(child, {}));
    ASSERT_NE(child.out, nullptr);
    char first[256] = {};
    // The first line the command prints names the pseudo-terminal it serves on. The rfind(..., 0)
    // == 0 check below means "starts with".
    ASSERT_NE(std::fgets(first, sizeof first, child.out), nullptr);
    std::string path = first;
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '\n');
    path.pop_back();
    EXPECT_EQ(path.rfind("/dev/pts/", 0), 0u) << path;
    Line line(path);
    ASSERT_TRUE(line.ok());
    EXPECT_EQ(line.exchange("0601"), "000000060100000001");
    // The default system: one amplifier of type 1 as the delivered type table names it.
    EXPECT_EQ(line.exchange("0101D50001000001"), "00000001010000" "0001" "0002");
    ::kill(child.pid, SIGTERM);
    // SIGTERM ends serving with exit code 0.
    EXPECT_EQ(child.waitExit(), 0);
}

TEST(Command, RefusesBadArgumentsAndConfigurations)
{
    const std::string bad = ::testing::TempDir() + "/ampsim_bad.cfg";
    // Type 9 lies outside the accepted 0..6, so the file is refused.
    std::ofstream(bad) << "[CHANNEL]\nType=9\n";
    const std::vector<std::vector<std::string>> cases = {
        {"--baud"}, {"--baud", "fast"}, {"--frobnicate"}, {"--config", bad}, {"--config", "/nonexistent/x.cfg"},
    };
    for (const auto& args : cases) {
        Child child;
        ASSERT_NO_FATAL_FAILURE(spawn(child, args));
        // Every refused argument list or configuration exits with code 2.
        EXPECT_EQ(child.waitExit(), 2) << args[0];
    }
}

TEST(ServeOptions, LogFileHasOneLinePerFrame)
{
    // The pid in the name keeps parallel runs apart, and the remove drops lines left by an earlier
    // run.
    const std::string log = ::testing::TempDir() + "/ampsim_frames_" + std::to_string(::getpid()) + ".log";
    std::remove(log.c_str());
    ServeOptions options;
    options.logPath = log;
    Emulator sim(defaultConfig(), options);
    Line line(sim.start());
    ASSERT_FALSE(line.exchange("0601").empty());
    ASSERT_FALSE(line.exchange("0201C00000018001").empty());
    sim.stop();
    std::ifstream in(log, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    std::vector<std::string> lines;
    // Splits on CRLF. Text after the last CRLF is not counted.
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // One line per frame the program sent: the two frames exchanged above.
    ASSERT_EQ(lines.size(), 2u) << text;
    EXPECT_NE(lines[0].find(" 00000 0601"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" 00000 0201C00000018001"), std::string::npos) << lines[1];
}

TEST(ServeOptions, PacingAndLatencyDelayTheReply)
{
    struct Case {
        int baud;
        int latencyMs;
        int atLeastMs;
    };
    // 1200 baud with no latency, then no pacing (baud 0) with 200 ms latency. The first case
    // expects 150 ms, less than the 175 ms computed below, leaving a margin.
    for (const Case& c : {Case{1200, 0, 150}, Case{0, 200, 200}}) {
        ServeOptions options;
        options.baud = c.baud;
        options.latencyMs = c.latencyMs;
        Emulator sim(defaultConfig(), options);
        Line line(sim.start());
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(line.exchange("0601", 5000), "000000060100000001");   // 21 bytes: 175 ms at 1200 baud
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        EXPECT_GE(ms.count(), c.atLeastMs);
    }
}

TEST(ServeOptions, LateReplyComesAfterTheProgramsTimeout)
{
    Emulator sim;
    // Delays the reply to "0601" by 700 ms, beyond the 300 ms the exchange below waits.
    sim.addFault(FaultRule("0601", FaultKind::Late, "", 700));
    Line line(sim.start());
    EXPECT_EQ(line.exchange("0601", 300), "");   // the program has given up waiting
    const auto late = line.readFrame(3000);       // and the reply still comes
    ASSERT_GE(late.size(), 3u);
    // Drops the first byte and the last two, leaving the frame's text.
    EXPECT_EQ(std::string(late.begin() + 1, late.end() - 2), "000000060100000001");
    // Once the late frame has been read, the next exchange gets its own reply.
    EXPECT_EQ(line.exchange("0501").substr(0, 10), "0000000501");
}

} // namespace
} // namespace ampsim
