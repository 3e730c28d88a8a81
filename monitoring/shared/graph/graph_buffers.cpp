#include "monitoring/shared/graph/graph_buffers.h"

WaveRing gAryWaveRing1, gAryWaveRing2, gAryWaveRing3, gAryWaveRing4, gAryWaveRing5;
WaveRing gAryWaveRingSub;
DrawBlocks gAryDrawBlock1, gAryDrawBlock2, gAryDrawBlock3, gAryDrawBlock4, gAryDrawBlock5;
DrawBlocks gAryDrawBlockSub;

int32_t gLngWaveCount = 0;
int32_t gLngWaveTimeBase = 0;
int32_t gLngBlockCount = 0;
int32_t gLngLastBlockPos = 0;
int32_t gLngBlockLead = 0;
int32_t gLngPlotBlockCount = 0;
int32_t gLngWaveCountSub = 0;
int32_t gLngBlockCountSub = 0;

namespace mon {

WaveRing& waveRing(int wave)
{
    switch (wave) {
    case 1: return gAryWaveRing1;
    case 2: return gAryWaveRing2;
    case 3: return gAryWaveRing3;
    case 4: return gAryWaveRing4;
    case 5: return gAryWaveRing5;
    default: return gAryWaveRingSub;
    }
}

DrawBlocks& drawBlocks(int wave)
{
    switch (wave) {
    case 1: return gAryDrawBlock1;
    case 2: return gAryDrawBlock2;
    case 3: return gAryDrawBlock3;
    case 4: return gAryDrawBlock4;
    case 5: return gAryDrawBlock5;
    default: return gAryDrawBlockSub;
    }
}

int blockOfCounter(int32_t counter)
{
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
        p->value[point] = kNoValue;
        p->head[point] = kResetHead;
    }
}

void clearBuffers()
{
    // Cleared where they lie: a ring is 320 KB, too big to build aside and copy over.
    for (int wave = 1; wave <= kWaveRingCount + 1; ++wave) {
        WaveRing& ring = waveRing(wave);
        ring.value.fill(0.0);
        ring.head.fill(0.0);
        for (typDrawBlock& block : drawBlocks(wave)) {
            for (typDrawBlock::Points* p : {&block.dblDrawMax, &block.dblDrawMin, &block.dblDrawAve}) {
                p->value.fill(0.0);
                p->head.fill(0.0);
            }
        }
    }
    gLngWaveCount = 0;
    gLngWaveTimeBase = 0;
    gLngBlockCount = 0;
    gLngLastBlockPos = 0;
    gLngBlockLead = 0;
    gLngPlotBlockCount = 0;
    gLngWaveCountSub = 0;
    gLngBlockCountSub = 0;
}

} // namespace mon

void mon::resetGraphBuffers(GraphModel& /*model*/)
{
    mon::clearBuffers();
}
