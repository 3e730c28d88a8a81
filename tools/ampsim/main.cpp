// ampsim: the amplifier-system emulator as a command. Opens a pseudo-terminal, prints
// its slave path alone on the first line, and answers the serial protocol until killed.
#include <csignal>
#include <pthread.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "tools/ampsim/ampsim.h"

namespace {

void usage()
{
    std::fprintf(stderr,
                 "usage: ampsim [--config FILE] [--log FILE] [--baud N] [--latency MS]\n"
                 "  --config FILE  system to emulate (channels, controller, banks, faults)\n"
                 "  --log FILE     append one line per received frame\n"
                 "  --baud N       model a line at N baud: requests take their wire time, reply bytes are paced (default: no pacing)\n"
                 "  --latency MS   delay before every reply\n");
}

bool parseNumber(const char* text, int& out)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || v < 0 || v > 10000000)
        return false;
    out = static_cast<int>(v);
    return true;
}

// The program folder: QEL_PROGRAM_DIR, else the folder of this command.
std::string programDir()
{
    if (const char* dir = std::getenv("QEL_PROGRAM_DIR"); dir && *dir)
        return dir;
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    std::string path(self, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

int main(int argc, char** argv)
{
    std::string configPath;
    ampsim::ServeOptions options;
    options.keepFrames = false;   // the command may run for days; its log is the --log file
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--config" && hasValue) {
            configPath = argv[++i];
        } else if (arg == "--log" && hasValue) {
            options.logPath = argv[++i];
        } else if (arg == "--baud" && hasValue) {
            if (!parseNumber(argv[++i], options.baud)) {
                usage();
                return 2;
            }
        } else if (arg == "--latency" && hasValue) {
            if (!parseNumber(argv[++i], options.latencyMs)) {
                usage();
                return 2;
            }
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else {
            usage();
            return 2;
        }
    }

    const std::string dir = programDir();
    const std::string typeIni = dir.empty() ? std::string() : dir + "/TYPE.INI";
    ampsim::SystemConfig config = configPath.empty() ? ampsim::commandDefaultConfig(dir) : ampsim::programFolderConfig(dir);
    if (!configPath.empty()) {
        std::string error;
        if (!ampsim::loadConfigFile(configPath, config, error, typeIni)) {
            std::fprintf(stderr, "ampsim: %s: %s\n", configPath.c_str(), error.c_str());
            return 2;
        }
    }

    // SIGINT and SIGTERM end the command; they are blocked here (and so in the serving
    // thread) and taken by sigwait below.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ampsim::Emulator emulator(config, options);
    const std::string path = emulator.start();
    if (path.empty()) {
        std::fprintf(stderr, "ampsim: %s\n", emulator.error().c_str());
        return 1;
    }
    std::printf("%s\n", path.c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    emulator.stop();
    return 0;
}
