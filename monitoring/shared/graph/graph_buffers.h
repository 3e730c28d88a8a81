#pragma once
// The trend buffers of the graph screen: one ring of the last 20000 samples per wave and
// the draw blocks (20 blocks of 50 plotted points per wave) the windows are drawn from,
// with the counters that say how far they are filled. Everything is a fixed array: a
// sample is stored without allocating.
#include <array>
#include <cstdint>

namespace mon {

constexpr int kRingSize = 20000;       // samples a ring holds
constexpr int kBlockPoints = 50;       // plotted points of a block
constexpr int kBlockCount = 20;        // blocks of a wave (1..20; 0 stands for none)
constexpr int kWaveRingCount = 5;      // live waves
constexpr int kOutputSlots = 257;      // accumulators by output number + 1
constexpr double kNoValue = 2147483646.0;      // a point without a value
constexpr double kNoValueCode = 2147483647.0;  // a sample without a value
constexpr double kResetHead = -16777216.0;     // head word marking a break in the trace
constexpr double kLowest = -2147483648.0;      // start of a running maximum
constexpr double kHighest = 2147483647.0;      // start of a running minimum

// A no-value point or sample (either special code).
inline bool isNoValue(double value)
{
    return value == kNoValue || value == kNoValueCode;
}

} // namespace mon

// One ring: the sample value and the head word of the measurement record it came from.
struct WaveRing {
    std::array<double, mon::kRingSize> value{};
    std::array<double, mon::kRingSize> head{};
};

// One block of one wave: maximum, minimum and mean of each plot step, each with the head
// word that goes with it.
struct typDrawBlock {
    struct Points {
        std::array<double, mon::kBlockPoints> value{};
        std::array<double, mon::kBlockPoints> head{};
    };
    Points dblDrawMax;
    Points dblDrawMin;
    Points dblDrawAve;
};
using DrawBlocks = std::array<typDrawBlock, mon::kBlockCount + 1>;

namespace mon {
class GraphModel;

// The rings, draw blocks and their counters, held by the graph model (on the heap: the
// rings are about 2 MB).
struct GraphBuffers {
    WaveRing gAryWaveRing1, gAryWaveRing2, gAryWaveRing3, gAryWaveRing4, gAryWaveRing5;
    WaveRing gAryWaveRingSub;
    DrawBlocks gAryDrawBlock1, gAryDrawBlock2, gAryDrawBlock3, gAryDrawBlock4, gAryDrawBlock5;
    DrawBlocks gAryDrawBlockSub;

    int32_t gLngWaveCount = 0;        // samples held in the rings, 0..20000
    int32_t gLngWaveTimeBase = 0;     // milliseconds of ring index 0 at 10 ms a sample
    int32_t gLngBlockCount = 0;       // block counter; block in use = count mod 20 (0 = 20)
    int32_t gLngLastBlockPos = 0;     // last filled point of the current block
    int32_t gLngBlockLead = 0;        // no-value points leading block 1 after a rebuild
    int32_t gLngPlotBlockCount = 0;   // blocks begun since Start
    int32_t gLngWaveCountSub = 0;
    int32_t gLngBlockCountSub = 0;
};
} // namespace mon

namespace mon {

// The model's ring and blocks of live wave 1..5; 6 (or any other number) gives the
// loaded-wave ring.
WaveRing& waveRing(GraphModel& model, int wave);
const WaveRing& waveRing(const GraphModel& model, int wave);
DrawBlocks& drawBlocks(GraphModel& model, int wave);

// The block in use for a block counter: counter mod 20, 0 read as 20.
int blockOfCounter(int32_t counter);
// The block after b (1 after 20).
int nextBlock(int block);

// Sets one point of a block's maximum, minimum and mean to a no-value with the break head.
void padPoint(typDrawBlock& block, int point);

// Erases every ring and draw block of the model and zeroes its counters.
void clearBuffers(GraphModel& model);

} // namespace mon

// Zeroes the model's rings, blocks and counters (start-up, and test fixtures).
namespace mon {
void resetGraphBuffers(GraphModel& model);
} // namespace mon
