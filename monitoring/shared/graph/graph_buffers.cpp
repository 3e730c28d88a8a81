/*
 * Maps a wave number to its ring and draw blocks in the model's GraphBuffers, steps the circular
 * block numbers 1..20, and resets the buffers. Wave numbers 1 to 5 select a live wave, and any
 * other number selects the Sub set, so every wave number maps to a ring and a set of blocks.
 * clearBuffers zeroes all six rings and block sets where they lie, then zeroes the counters.
 */
#include "monitoring/shared/graph/graph_buffers.h"

#include "monitoring/shared/graph/graph_model.h"

namespace mon {

namespace {

// The ring of wave 1..5, else the loaded-wave ring, of buffers writable or not.
template <typename Buffers>
auto& ringOf(Buffers& b, int wave)
{
    // Being a template, one body serves both the const and the non-const waveRing.
    switch (wave) {
    case 1: return b.gAryWaveRing1;
    case 2: return b.gAryWaveRing2;
    case 3: return b.gAryWaveRing3;
    case 4: return b.gAryWaveRing4;
    case 5: return b.gAryWaveRing5;
    default: return b.gAryWaveRingSub;
    }
}

} // namespace

WaveRing& waveRing(GraphModel& model, int wave)
{
    return ringOf(model.buffers(), wave);
}

const WaveRing& waveRing(const GraphModel& model, int wave)
{
    return ringOf(model.buffers(), wave);
}

DrawBlocks& drawBlocks(GraphModel& model, int wave)
{
    GraphBuffers& b = model.buffers();
    switch (wave) {
    case 1: return b.gAryDrawBlock1;
    case 2: return b.gAryDrawBlock2;
    case 3: return b.gAryDrawBlock3;
    case 4: return b.gAryDrawBlock4;
    case 5: return b.gAryDrawBlock5;
    default: return b.gAryDrawBlockSub;
    }
}

int blockOfCounter(int32_t counter)
{
    // % keeps the sign of counter, so results of 0 or below are lifted into 1..20. For example, 40
    // gives 0 and becomes 20, -3 becomes 17, and 21 gives 1.
    const int b = static_cast<int>(counter % kBlockCount);
    return b <= 0 ? b + kBlockCount : b;
}

int nextBlock(int block)
{
    return block >= kBlockCount ? 1 : block + 1;
}

void padPoint(typDrawBlock& block, int point)
{
    for (typDrawBlock::Points* p : {&block.dblDrawMax, &block.dblDrawMin, &block.dblDrawAve}) {
        // The no-value code with the break head marks a gap in the trace.
        p->value[point] = kNoValue;
        p->head[point] = kResetHead;
    }
}

void clearBuffers(GraphModel& model)
{
    // Cleared where they lie: a ring is 320 KB, too big to build aside and copy over.
    for (int wave = 1; wave <= kWaveRingCount + 1; ++wave) {
        WaveRing& ring = waveRing(model, wave);
        ring.value.fill(0.0);
        ring.head.fill(0.0);
        // This runs over all 21 entries, including index 0.
        for (typDrawBlock& block : drawBlocks(model, wave)) {
            for (typDrawBlock::Points* p : {&block.dblDrawMax, &block.dblDrawMin, &block.dblDrawAve}) {
                p->value.fill(0.0);
                p->head.fill(0.0);
            }
        }
    }
    GraphBuffers& b = model.buffers();
    b.gLngWaveCount = 0;
    b.gLngWaveTimeBase = 0;
    b.gLngBlockCount = 0;
    b.gLngLastBlockPos = 0;
    b.gLngBlockLead = 0;
    b.gLngPlotBlockCount = 0;
    b.gLngWaveCountSub = 0;
    b.gLngBlockCountSub = 0;
}

} // namespace mon

void mon::resetGraphBuffers(GraphModel& model)
{
    mon::clearBuffers(model);
}
