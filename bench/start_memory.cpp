// Peak memory of a start: Qel Monitor answering --version against Sondrel answering
// --version in the same run, each started STARTS times in turn, each judged by its
// least peak resident memory (the kernel's ru_maxrss of the child, from wait4). Both
// load their libraries and build what they build before main; the figure is what the
// programs cost before they do anything.
//
//     start_memory --program-dir DIR [--starts 5] [--max-ratio 1.30] [--no-target]
//
// Prints each one's peak in MB and, as its last line,
// "start-memory-ratio: <Qel Monitor / Sondrel>". Exit 1 when a start failed (it did not
// end with 0, printed no version, or no peak was read): nothing was measured; exit 3
// when the ratio is above the target (not with --no-target, the short run's check).
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Start {
    bool ok = false;
    long peakKb = 0;
};

// Runs program --version with its output into a pipe; the peak is the child's own.
Start runOnce(const std::string& program)
{
    int out[2];
    if (::pipe(out) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid < 0)
        return {};
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0)
            ::dup2(null, STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(program.c_str(), program.c_str(), "--version", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string printed;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        printed.append(buffer, static_cast<size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            return {};
    }
    Start s;
    s.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !printed.empty() && usage.ru_maxrss > 0;
    s.peakKb = usage.ru_maxrss;
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    std::string dir;
    int starts = 5;
    double maxRatio = 1.30;
    bool target = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--program-dir") == 0 && i + 1 < argc)
            dir = argv[++i];
        else if (std::strcmp(argv[i], "--starts") == 0 && i + 1 < argc)
            starts = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--max-ratio") == 0 && i + 1 < argc)
            maxRatio = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--no-target") == 0)
            target = false;
    }
    if (dir.empty()) {
        std::fprintf(stderr, "usage: start_memory --program-dir DIR [--starts N] [--max-ratio R] [--no-target]\n");
        return 2;
    }
    const std::string monitor = dir + "/QelMonitor";
    const std::string updater = dir + "/Sondrel";
    long bestMonitor = 0;
    long bestUpdater = 0;
    for (int round = 0; round < starts; ++round) {
        const Start m = runOnce(monitor);
        const Start u = runOnce(updater);
        if (!m.ok || !u.ok) {
            std::fprintf(stderr, "start-memory: %s --version failed: nothing was measured\n",
                         !m.ok ? monitor.c_str() : updater.c_str());
            return 1;
        }
        bestMonitor = bestMonitor == 0 ? m.peakKb : std::min(bestMonitor, m.peakKb);
        bestUpdater = bestUpdater == 0 ? u.peakKb : std::min(bestUpdater, u.peakKb);
    }
    const double ratio = static_cast<double>(bestMonitor) / static_cast<double>(bestUpdater);
    std::printf("starts: %d of each\n", starts);
    std::printf("QelMonitor --version: %.1f MiB peak\n", static_cast<double>(bestMonitor) / 1024.0);
    std::printf("Sondrel --version: %.1f MiB peak\n", static_cast<double>(bestUpdater) / 1024.0);
    std::printf("start-memory-ratio: %.3f\n", ratio);
    if (target && ratio > maxRatio) {
        std::fprintf(stderr, "start-memory: above %.2f x Sondrel\n", maxRatio);
        return 3;
    }
    return 0;
}
