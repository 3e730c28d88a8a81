// Replays inputs through a fuzz target's entry function without libFuzzer, so that the
// kept corpus runs as an ordinary test of every build. The program holds every target;
// the first argument names the one to run (fuzz_replay <target> [file or folder...]):
// each file named after it, and each file of a folder named there (in name order), once;
// then the empty input. A target that finds a fault aborts, and the test fails with it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Each target's entry function, and the set-up a target runs once before the first input
// where it defines one; the build renames both after the target (replay_targets.inc).
#define QEL_REPLAY_TARGET(name)                                             \
    extern "C" int qelReplayOne_##name(const uint8_t* data, size_t size); \
    extern "C" __attribute__((weak)) int qelReplayInit_##name(int* argc, char*** argv);
#include "replay_targets.inc"
#undef QEL_REPLAY_TARGET

namespace {

struct ReplayTarget {
    const char* name;
    int (*testOneInput)(const uint8_t* data, size_t size);
    int (*initialize)(int* argc, char*** argv);
};

const ReplayTarget replayTargets[] = {
#define QEL_REPLAY_TARGET(name) {#name, qelReplayOne_##name, qelReplayInit_##name},
#include "replay_targets.inc"
#undef QEL_REPLAY_TARGET
};

const ReplayTarget* targetNamed(const char* name)
{
    for (const ReplayTarget& target : replayTargets)
        if (std::strcmp(target.name, name) == 0)
            return &target;
    return nullptr;
}

std::vector<std::filesystem::path> inputsOf(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        const fs::path arg(argv[i]);
        if (fs::is_directory(arg)) {
            std::vector<fs::path> files;
            for (const fs::directory_entry& entry : fs::directory_iterator(arg))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            inputs.insert(inputs.end(), files.begin(), files.end());
        } else {
            inputs.push_back(arg);
        }
    }
    return inputs;
}

} // namespace

int main(int argc, char** argv)
{
    const ReplayTarget* target = argc > 1 ? targetNamed(argv[1]) : nullptr;
    if (!target) {
        std::fprintf(stderr, "usage: %s <target> [file or folder...]\n", argv[0]);
        if (argc > 1)
            std::fprintf(stderr, "no fuzz target is named %s\n", argv[1]);
        std::fprintf(stderr, "targets:");
        for (const ReplayTarget& known : replayTargets)
            std::fprintf(stderr, " %s", known.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    const std::vector<std::filesystem::path> inputs = inputsOf(argc, argv);
    if (target->initialize)
        target->initialize(&argc, &argv);
    for (const std::filesystem::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", input.c_str());
            return 1;
        }
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::printf("%s (%zu bytes)\n", input.c_str(), bytes.size());
        std::fflush(stdout);
        target->testOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("empty input\n");
    target->testOneInput(nullptr, 0);
    std::printf("%zu inputs replayed\n", inputs.size() + 1);
    return 0;
}
