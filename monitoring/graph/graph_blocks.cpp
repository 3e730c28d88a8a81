/*
 * Rebuilds the draw blocks of the graph's waves from their sample rings, reducing plotStep samples
 * into each point's maximum, minimum and mean. rebuildDrawBlocks either draws the whole ring from
 * the first block, offset by the time base, or draws only the newest kBlockCount blocks aligned to
 * the time grid. rebuildAllDrawBlocks runs it for every main wave, sharing gLngBlockCount, and for
 * the sub ring. shownBlocks chooses which five blocks the windows show, and stepTimeBase changes
 * the time scale, then resends, rebuilds and recounts the blocks in that order.
 */
#include "monitoring/graph/graph_blocks.h"

#include "frame/core/common_helpers.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/graph/graph_acquisition.h"
#include "monitoring/graph/graph_display_windows.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/vb_number.h"

#include <algorithm>
#include <cmath>

namespace mon {

namespace {

// Half-to-even rounding, e.g. 2.5 to 2 and 3.5 to 4; 0 when the conversion yields no value.
int64_t roundEven(double x)
{
    return plat::vbRoundHalfEven(x).value_or(0);
}

// Wraps any index, negatives included, into 0..kRingSize-1; e.g. -1 becomes kRingSize-1.
int ringIndex(int64_t i)
{
    const int64_t m = i % kRingSize;
    return static_cast<int>(m < 0 ? m + kRingSize : m);
}

// Writes point `point` of `block` from `n` ring samples starting at `from`: maximum,
// minimum and mean, each with the head of the sample that last set the maximum or the
// minimum.
void reducePoint(typDrawBlock& block, int point, const WaveRing& ring, int64_t from, int n)
{
    double maximum = kLowest;
    double minimum = kHighest;
    double sum = 0;
    double head = 0;
    for (int t = 0; t < n; ++t) {
        const int i = ringIndex(from + t);
        const double v = ring.value[static_cast<size_t>(i)];
        // With >= and <= a later equal sample wins, and the stored head is that of whichever
        // extreme was set last, shared by all three series.
        if (v >= maximum) {
            maximum = v;
            head = ring.head[static_cast<size_t>(i)];
        }
        if (v <= minimum) {
            minimum = v;
            head = ring.head[static_cast<size_t>(i)];
        }
        sum += v;
    }
    block.dblDrawMax.value[point] = maximum;
    block.dblDrawMax.head[point] = head;
    block.dblDrawMin.value[point] = minimum;
    block.dblDrawMin.head[point] = head;
    // With n 0 the point keeps kLowest and kHighest as its extremes and a mean of 0.
    block.dblDrawAve.value[point] = n > 0 ? sum / n : 0;
    block.dblDrawAve.head[point] = head;
}

// Pads the rest of the last block after its next free point and records where it ends.
void closeLastBlock(mon::GraphModel& model, DrawBlocks& blocks, int lastBlock, int nextFree, bool mainRing)
{
    // Only the main ring records the end position; nextFree 0 means the last block is full, so the
    // position is -1 and nothing is padded.
    if (mainRing)
        model.buffers().gLngLastBlockPos = nextFree - 1;
    if (nextFree >= 1 && nextFree <= kBlockPoints - 1)
        for (int p = nextFree; p < kBlockPoints; ++p)
            padPoint(blocks[static_cast<size_t>(lastBlock)], p);
}

} // namespace

void rebuildDrawBlocks(mon::GraphModel& model, DrawBlocks& blocks, const WaveRing& ring, int32_t count, int32_t& blockCounter,
                       bool mainRing)
{
    GrpSensorMembers& sensor = model.run.sensorPanel;
    // The scale flag is cleared here and set again only by the grid alignment below; the blocks
    // are rebuilt from empty.
    sensor.piScaleFlag = 0;
    const int s = plotStep(model);
    // B is the samples behind one block and L those behind all blocks; e.g. step 2 makes B twice
    // kBlockPoints.
    const int32_t B = kBlockPoints * s;
    const int32_t L = kBlockCount * B;
    // Loaded data (piDrawFlag 1) always takes the whole-ring branch, even when it holds more than
    // L samples.
    const bool loaded = sensor.piDrawFlag == 1;
    GraphBuffers& buffers = model.buffers();
    blocks = DrawBlocks{};

    if (count < L || loaded) {
        // The whole ring fits into the twenty blocks.
        const int32_t last = (loaded && count > L) ? L - 1 : std::min(count, kRingSize) - 1;
        buffers.gLngBlockLead = 0;
        int block = 1;
        int point = 0;
        // The fractional part of the blocks elapsed before the ring becomes a lead of no-value
        // points in block 1; e.g. fraction 0.3 gives roundEven(15) = 15 points, so the data begins
        // later in the block.
        const double divisions = (buffers.gLngWaveTimeBase / 10.0) / B;
        const double fraction = divisions - std::floor(divisions);
        if (fraction != 0) {
            const int lead = static_cast<int>(std::clamp<int64_t>(roundEven(50 * fraction), 0, kBlockPoints));
            for (int p = 0; p < lead && p < kBlockPoints; ++p)
                blocks[1].dblDrawMax.value[static_cast<size_t>(p)] = kNoValue;
            buffers.gLngBlockLead = lead;
            point = lead;
            if (point >= kBlockPoints) {
                point = 0;
                block = 2;
            }
        }
        // A loaded full ring is read from the write index, its oldest sample; otherwise from index
        // 0.
        const int64_t start = (loaded && count > kRingSize - 1) ? sensor.lUpDataCnt : 0;
        int lastWritten = block;
        // Each point reduces s samples; the final point takes only what is left, so n can be less
        // than s.
        for (int64_t j = 0; j <= last; j += s) {
            const int n = static_cast<int>(std::min<int64_t>(s, last - j + 1));
            reducePoint(blocks[static_cast<size_t>(block)], point, ring, start + j, n);
            lastWritten = block;
            if (++point == kBlockPoints) {
                point = 0;
                block = nextBlock(block);
            }
        }
        // The counter points at the block holding the last written point.
        blockCounter = lastWritten;
        closeLastBlock(model, blocks, lastWritten, point, mainRing);
        return;
    }

    // The ring holds more than twenty blocks: the newest twenty, started on the time grid.
    const int32_t w = mainRing ? sensor.lUpDataCnt : buffers.gLngWaveCountSub;
    // base is w rounded down to a block boundary; the start m lies L samples back when base equals
    // the write index, else 950·s samples back, wrapped once into the ring.
    const int32_t base = (w / B) * B;
    int64_t m = base == sensor.lUpDataCnt ? base - L : base - 950LL * s;
    if (m < 0)
        m += kRingSize;
    // A start off the 500·s time grid is shifted by one block less the offset: forward when w sits
    // 0 or 150 into its block (flag 2), back at 50 or 100 (flag 1); any other position only wraps
    // m.
    const double o = std::fmod(buffers.gLngWaveTimeBase + 10.0 * m, 500.0 * s);
    if (o != 0) {
        const int32_t into = w - base;
        if (into == 0 || into == 150) {
            sensor.piScaleFlag = 2;
            m = roundEven(m + B - o / 10);
        } else if (into == 50 || into == 100) {
            sensor.piScaleFlag = 1;
            m = roundEven(m - (B - o / 10));
        }
        m = ringIndex(m);
    }
    // span is the samples in the last partial block, rounded to points; e.g. s 2 and span 7 give
    // points 0..3. A span of 0 gives -1, which means a full last block.
    const int64_t span = ringIndex(w - m) % B;
    int lastPoint = static_cast<int>(std::floor(static_cast<double>(span) / s + 0.5)) - 1;
    if (lastPoint < 0)
        lastPoint = kBlockPoints - 1;
    lastPoint = std::min(lastPoint, kBlockPoints - 1);

    // Raw hold copies one ring sample per point into the maximum series only; inside a group of
    // gIntWaveNumber points m steps by 1 and at the group's end by (s-1)·group+1, e.g. s 3 and two
    // waves step 1, 5, 1, 5.
    const bool rawHold = model.settings.gLngScaleX != 4 && model.run.gIntHoldGraphFlag == 1 && sensor.piFileVersion != 1;
    const int group = std::max(1, gIntWaveNumber);
    int inGroup = 0;
    for (int block = 1; block <= kBlockCount; ++block) {
        const int points = block == kBlockCount ? lastPoint + 1 : kBlockPoints;
        for (int p = 0; p < points; ++p) {
            typDrawBlock& target = blocks[static_cast<size_t>(block)];
            if (rawHold) {
                const int i = ringIndex(m);
                target.dblDrawMax.value[static_cast<size_t>(p)] = ring.value[static_cast<size_t>(i)];
                target.dblDrawMax.head[static_cast<size_t>(p)] = ring.head[static_cast<size_t>(i)];
                if (++inGroup == group) {
                    inGroup = 0;
                    m += static_cast<int64_t>(s - 1) * group + 1;
                } else {
                    m += 1;
                }
            } else {
                reducePoint(target, p, ring, m, s);
                m += s;
            }
            m = ringIndex(m);
        }
    }
    blockCounter = kBlockCount;
    // All kBlockCount blocks are in use; the next free point is 0 when the last block is full.
    closeLastBlock(model, blocks, kBlockCount, lastPoint + 1 == kBlockPoints ? 0 : lastPoint + 1, mainRing);
}

bool rebuildAllDrawBlocks(mon::GraphModel& model)
{
    GraphBuffers& buffers = model.buffers();
    // False when neither the main rings nor the sub ring holds samples; the main rebuild covers at
    // most kWaveRingCount waves.
    if (buffers.gLngWaveCount <= 0 && buffers.gLngWaveCountSub <= 0)
        return false;
    if (buffers.gLngWaveCount > 0) {
        const int waves = std::min(gIntWaveNumber, kWaveRingCount);
        for (int wave = 1; wave <= waves; ++wave)
            rebuildDrawBlocks(model, drawBlocks(model, wave), waveRing(model, wave), buffers.gLngWaveCount, buffers.gLngBlockCount, true);
    }
    if (buffers.gLngWaveCountSub > 0)
        rebuildDrawBlocks(model, buffers.gAryDrawBlockSub, buffers.gAryWaveRingSub, buffers.gLngWaveCountSub, buffers.gLngBlockCountSub, false);
    return true;
}

std::array<int, 5> shownBlocks(const mon::GraphModel& model, int32_t counter, int history)
{
    // Five slots, oldest to newest, with 0 for an empty slot; history is clamped to 1..16 and back
    // = 16 - history.
    std::array<int, 5> shown{};
    if (counter <= 0)
        return shown;
    const int h = std::clamp(history, 1, 16);
    const int cur = blockOfCounter(counter);
    const int back = 16 - h;
    // A loaded wave, and the live wave drawn over it, show as a run's blocks do: the
    // newest at the newest position, where the user looks after the load.
    if (model.run.sensorPanel.piDrawFlag == 1 || model.run.sensorPanel.lngYobiDatEnd <= 0 || cur > 4) {
        // Example: current block 10 and history 16 show {6, 7, 8, 9, 10}; a block number below 1
        // wraps by kBlockCount once more than kBlockCount blocks exist, else shows empty.
        if (counter > 5 || model.buffers().gLngWaveTimeBase != 0) {
            for (int i = 0; i < 5; ++i) {
                int v = cur - back - i;
                if (v < 1)
                    v = counter <= kBlockCount ? 0 : v + kBlockCount;
                shown[static_cast<size_t>(4 - i)] = std::max(v, 0);
            }
        } else if (h >= 12) {
            // Early in a run with the time base at 0, only a history of 12 or more shows blocks,
            // 1..counter from slot back; e.g. history 14 and counter 2 give {0, 0, 1, 2, 0}.
            for (int j = 0; j < counter && back + j < 5; ++j)
                shown[static_cast<size_t>(back + j)] = j + 1;
        }
        return shown;
    }
    // A loaded end time: the run's blocks start in the fifth where its time falls.
    double d = 0.5;
    // The scale step d is 0.5 by default and 1, 2, 5 or 10 for scales 5 to 8.
    switch (model.settings.gLngScaleX) {
    case 5: d = 1; break;
    case 6: d = 2; break;
    case 7: d = 5; break;
    case 8: d = 10; break;
    default: break;
    }
    std::array<double, 6> t{};
    // Slot boundaries start at (i - back)·d·1000, e.g. 0, 1000 … 5000 for back 0 and d 1; an end
    // time rounded up past 5000·d moves them so t[5] is that multiple less back steps.
    for (int i = 0; i < 6; ++i)
        t[static_cast<size_t>(i)] = static_cast<double>(roundEven((i - back) * d * 1000));
    const double unit = 1000 * d;
    const double multiple = std::ceil(model.run.sensorPanel.lngYobiDatEnd / unit) * unit;
    if (multiple > 5000 * d) {
        t[5] = multiple - unit * back;
        for (int i = 4; i >= 0; --i)
            t[static_cast<size_t>(i)] = t[static_cast<size_t>(i) + 1] - unit;
    }
    // The first slot whose range holds the time base receives blocks 1..current, one per slot,
    // until the slots run out.
    for (int n = 1; n <= 5; ++n) {
        if (t[static_cast<size_t>(n) - 1] <= model.buffers().gLngWaveTimeBase && model.buffers().gLngWaveTimeBase < t[static_cast<size_t>(n)]) {
            for (int j = 0; j < cur && n - 1 + j < 5; ++j)
                shown[static_cast<size_t>(n - 1 + j)] = j + 1;
            break;
        }
    }
    return shown;
}

// Loaded data counts all kBlockCount blocks; otherwise the blocks elapsed before the ring, rounded
// by roundDecimalNumber, plus the ring's blocks rounded up, e.g. n 100 and write index 250 add 3.
int32_t plotBlockCountFromRing(mon::GraphModel& model)
{
    if (model.run.sensorPanel.piDrawFlag == 1)
        return kBlockCount;
    const int32_t n = kBlockPoints * plotStep(model);
    const double before = model.run.sensorPanel.piFileVersion == 1 ? static_cast<double>(model.buffers().gLngWaveTimeBase) / fnkGrpSetScaleX(model)
                                                        : model.buffers().gLngWaveTimeBase / 10.0 / n;
    const double whole = core::roundDecimalNumber(before, 1, 1);
    return static_cast<int32_t>(whole) + (model.run.sensorPanel.lUpDataCnt + n - 1) / n;
}

bool stepTimeBase(mon::GraphModel& model, lnk::GraphReads& reads, int direction, AcquisitionView& view)
{
    // Direction 0 widens the scale up to 8, any other narrows it down to 4; at a limit nothing is
    // sent and false returns.
    if (direction == 0) {
        if (model.settings.gLngScaleX + 1 > 8)
            return false;
        ++model.settings.gLngScaleX;
    } else {
        if (model.settings.gLngScaleX <= 4)
            return false;
        --model.settings.gLngScaleX;
    }
    subSendTimeBase(model, reads);
    subReSetGrpDrawCall(model, view);
    model.buffers().gLngPlotBlockCount = plotBlockCountFromRing(model);
    view.refreshTimeAxes();
    // The live scale is copied only after the rebuild and recount succeeded in this order.
    model.settings.gLngScaleXLive = model.settings.gLngScaleX;
    return true;
}

} // namespace mon

void subReSetGrpDrawCall(mon::GraphModel& model, mon::AcquisitionView& view)
{
    mon::rebuildAllDrawBlocks(model);
    // The redraw passes -1 and happens even when there was nothing to rebuild.
    view.redrawWindows(-1);
}
