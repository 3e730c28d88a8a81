/*
 * Turns the amplifier's once-a-second measurement reads into graph samples and sends the commands
 * that start a run. GraphAcquisition::tick stamps the monotonic clock, reads, and passes the
 * readings to storeReadings, which maps each target output to a wave and calls storeSample.
 * storeSample writes the ring at the shared write index lUpDataCnt and accumulates a maximum,
 * minimum and sum per output until plotStep samples make one point of the current draw block. Only
 * the tick's last wave advances the point index, block counter and write index, so every wave of a
 * tick lands at the same positions. resetForStart and padOnStop bracket a run, and
 * sendStartCommands comes before it.
 */
#include "monitoring/graph/graph_acquisition.h"

#include "frame/config/app_config.h"
#include "frame/core/messages.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "link/graph_reads.h"
#include "link/system_image.h"
#include "link/measure_reading.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/clock.h"

#include <cmath>
#include <exception>
#include <vector>

namespace mon {

namespace {

// Minimum gap between reads on the monotonic tick count; tick and msUntilNextRead both measure
// from lastReadMs.
constexpr int64_t kReadIntervalMs = 1000;
constexpr double kLargestPlainValue = 2147483632.0;

// Keeps the panel's running maximum and minimum of value divided by wave 1's factor (1 when that
// factor is 0); e.g. factor 10000 and value 25000 give 2.5. bIniCnt 0 means nothing is tracked
// yet: the first value sets both extremes and marks -1.
void trackExtremes(mon::GraphModel& model, double value)
{
    // No-value samples are skipped so they never become an extreme.
    if (isNoValue(value))
        return;
    const double factor = model.run.gAryWaveFactor[0] != 0 ? model.run.gAryWaveFactor[0] : 1;
    const double r = value / factor;
    if (model.run.sensorPanel.bIniCnt == 0) {
        model.run.sensorPanel.dblMax = r;
        model.run.sensorPanel.dblMin = r;
        model.run.sensorPanel.bIniCnt = -1;
    } else if (r > model.run.sensorPanel.dblMax) {
        model.run.sensorPanel.dblMax = r;
    } else if (r < model.run.sensorPanel.dblMin) {
        model.run.sensorPanel.dblMin = r;
    }
}

} // namespace

// The reading's device field, not its value, decides: a device above the limit turns the sample
// into the no-value code whatever the value holds.
double sampleValue(const lnk::Reading& reading)
{
    if (reading.device > kLargestPlainValue)
        return kNoValueCode;
    return reading.value;
}

void storeSample(mon::GraphModel& model, int wave, int output, double value, int32_t head, WaveRing& ring, DrawBlocks& blocks,
                 bool lastWave, AcquisitionView& view)
{
    // While the monitor is halted the sample is dropped and no counter, ring or block moves.
    if (model.run.gIntMonitorHalted == 1)
        return;
    AcquisitionState& st = model.run.acquisition;
    const int32_t w = model.run.sensorPanel.lUpDataCnt;
    // Accumulator slot is output + 1; a write index outside the ring or a slot outside
    // kOutputSlots shows message 11809 and stores nothing.
    const int k = output + 1;
    if (w < 0 || w >= kRingSize || k < 0 || k >= kOutputSlots) {
        fnkMessageBox(11809, vbOKOnly | vbExclamation);
        return;
    }
    const int step = plotStep(model);
    GraphBuffers& buffers = model.buffers();

    ring.value[w] = value;
    ring.head[w] = head;
    // The ring's time base moves once per wrap of the write index, whatever the number
    // of waves: only the tick's last wave counts it.
    if (lastWave && st.ringFull != 0 && w == 0)
        buffers.gLngWaveTimeBase += 200000;

    // Each stored wave's factor is forced to 10000 and the view gets the same divisor; the range
    // check keeps a wave beyond the factor array from writing past it.
    if (wave >= 0 && wave < static_cast<int>(model.run.gAryWaveFactor.size()))
        model.run.gAryWaveFactor[wave] = 10000;
    view.setWaveFactor(10000);

    trackExtremes(model, value);

    // The block counter starts at 1 so blockOfCounter gets a valid counter on the first sample of
    // a run.
    if (buffers.gLngBlockCount < 1)
        buffers.gLngBlockCount = 1;
    // The plot block count rises once per block, on its first sample, and blockStarted is cleared
    // again when the block completes.
    if (!st.blockStarted) {
        ++buffers.gLngPlotBlockCount;
        st.blockStarted = true;
    }
    const int b = blockOfCounter(buffers.gLngBlockCount);
    st.blockInUse = b;
    // While the current block is on its last point, the next block's maximum series (values and
    // heads) is zeroed before points are written there.
    if (st.pointIndex == kBlockPoints - 1) {
        typDrawBlock& next = blocks[nextBlock(b)];
        next.dblDrawMax.value.fill(0);
        next.dblDrawMax.head.fill(0);
    }

    AcquisitionState::Accumulator& acc = st.accumulators[k];
    // A count of 0 means a new point begins: kLowest and kHighest let the first value set both
    // extremes.
    if (acc.count <= 0) {
        acc.maximum = kLowest;
        acc.minimum = kHighest;
    }
    if (value >= acc.maximum)
        acc.maximum = value;
    if (value <= acc.minimum)
        acc.minimum = value;
    acc.sum += value;
    ++acc.count;

    bool pointDone = false;
    // Example with step 3: values 5, 9, 7 write maximum 9, minimum 5 and mean 7 at point p, all
    // with the third sample's head, then the accumulator empties. Each wave writes at the same
    // pointIndex; only the last wave moves it on.
    if (acc.count >= step) {
        typDrawBlock& block = blocks[b];
        const int p = st.pointIndex;
        block.dblDrawMax.value[p] = acc.maximum;
        block.dblDrawMax.head[p] = head;
        block.dblDrawMin.value[p] = acc.minimum;
        block.dblDrawMin.head[p] = head;
        block.dblDrawAve.value[p] = acc.sum / acc.count;
        block.dblDrawAve.head[p] = head;
        acc.count = 0;
        acc.sum = 0;
        if (lastWave) {
            ++st.pointIndex;
            pointDone = true;
        }
    }
    // After kBlockPoints points the block counter advances, the last block position is its final
    // index, and the point index and blockStarted restart for the next block.
    if (lastWave && st.pointIndex >= kBlockPoints) {
        ++buffers.gLngBlockCount;
        buffers.gLngLastBlockPos = kBlockPoints - 1;
        st.pointIndex = 0;
        st.blockStarted = false;
    }
    // The redraw happens after any block wrap, so a completed block is reported as point 0.
    if (pointDone)
        view.redrawWindows(st.pointIndex);

    // The wave count saturates at kRingSize, so ringFull becomes 1 once the ring has been filled
    // and stays there; the write index then wraps to 0.
    if (lastWave) {
        if (buffers.gLngWaveCount < kRingSize)
            ++buffers.gLngWaveCount;
        st.ringFull = buffers.gLngWaveCount / kRingSize;
        model.run.sensorPanel.lUpDataCnt = (w + 1) % kRingSize;
    }
}

// The read stamp survives the reset, so a Start does not allow a second read within the same
// second.
void resetForStart(mon::GraphModel& model)
{
    clearBuffers(model);
    model.run.sensorPanel.lUpDataCnt = 0;
    model.run.sensorPanel.piDrawFlag = 0;
    AcquisitionState fresh;
    fresh.readStamped = model.run.acquisition.readStamped;
    fresh.lastReadMs = model.run.acquisition.lastReadMs;
    model.run.acquisition = fresh;
}

// Pads only a run stopped part-way: point index 0 means the block just completed or never began.
// Only wave 1's blocks are padded, and the last block position becomes the last real point.
void padOnStop(mon::GraphModel& model, AcquisitionView& view)
{
    GraphBuffers& buffers = model.buffers();
    const int p = model.run.acquisition.pointIndex;
    if (p < 1 || p > kBlockPoints - 1)
        return;
    typDrawBlock& block = buffers.gAryDrawBlock1[blockOfCounter(buffers.gLngBlockCount)];
    for (int i = p; i < kBlockPoints; ++i) {
        block.dblDrawMax.value[i] = kNoValue;
        block.dblDrawMax.head[i] = kResetHead;
    }
    ++buffers.gLngPlotBlockCount;
    view.refreshTimeAxes();
    buffers.gLngLastBlockPos = p - 1;
}

// One unit per wave, at most the ten targets; e.g. waveNumber 3 gives units of targets[0..2],
// waveNumber 12 gives ten, and 0 or 1 gives none.
std::vector<int> outputSelection(int waveNumber, const std::array<int, 10>& targets)
{
    std::vector<int> units;
    if (waveNumber <= 1)
        return units;
    const int waves = std::min(waveNumber, static_cast<int>(targets.size()));
    for (int i = 0; i < waves; ++i)
        units.push_back(judgeUnitOfOutput(targets[static_cast<size_t>(i)]));
    return units;
}

// Indexed by wave count; e.g. 8 gives 32, and -1 or 11 gives 35.
int startOperationValue(int waveNumber)
{
    static constexpr std::array<int, 11> kValues{0, 35, 36, 36, 36, 35, 36, 35, 32, 36, 40};
    if (waveNumber < 0 || waveNumber >= static_cast<int>(kValues.size()))
        return 35;
    return kValues[static_cast<size_t>(waveNumber)];
}

// Order: one A010 selection per wave, then A011 with the wave count only when any selection was
// sent, then operation 80. Only A010 and A011 failures clear gIntGrpCommState; an 80 failure or an
// exception is reported and returns false without touching it.
bool sendStartCommands(mon::GraphModel& model, lnk::GraphReads& reads)
{
    try {
        // Offline nothing is sent and the start does not fail: the builder below answers
        // "0000", and the set-up writes, raw transactions, are left out.
        lnk::SystemImage& image = reads.image();
        if (image.gLngOnline != 0) {
            const std::vector<int> units = outputSelection(gIntWaveNumber, model.settings.gAryTargetOut);
            const auto failed = [&image](const char* code, const QString& result) {
                if (result == QLatin1String("0000"))
                    return false;
                image.gIntGrpCommState = 0;
                subReportError(QStringLiteral("%1: %2").arg(QLatin1String(code), result));
                return true;
            };
            for (size_t i = 0; i < units.size(); ++i) {
                if (failed("A010", reads.selectGraphOutput(static_cast<int>(i), units[i])))
                    return false;
            }
            if (!units.empty() && failed("A011", reads.setGraphWaveCount(gIntWaveNumber)))
                return false;
        }
        const QString result = reads.startGraph(startOperationValue(gIntWaveNumber));
        if (result != QLatin1String("0000")) {
            subReportError(QStringLiteral("80: %1").arg(result));
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        subReportError(error);
        return false;
    }
}

GraphAcquisition::GraphAcquisition(mon::GraphModel& model, lnk::GraphReads& reads, AcquisitionView& view)
    : model_(model), reads_(reads), view_(view)
{
}

bool GraphAcquisition::tick()
{
    try {
        // Set on every tick, including the ticks that return before reading.
        model_.run.sensorPanel.Now_Getting_Data = -1;
        AcquisitionState& st = model_.run.acquisition;
        const int64_t now = plat::tickMs();
        // Example: last read at 5000 ms, now 5600 ms returns false; at 6000 ms the read goes
        // ahead.
        if (st.readStamped && now - st.lastReadMs < kReadIntervalMs)
            return false;
        // Stamped before the exchange: ticks that come while it waits do nothing.
        st.lastReadMs = now;
        st.readStamped = true;

        // The wait for a free link lets events run: a Stop made meanwhile drops the reply.
        const int runsEnded = model_.run.sensorPanel.runsEnded;
        const lnk::LiveRead read = reads_.readMeasurements(lnk::ReadingAsker::Graph, false);
        if (model_.run.sensorPanel.runsEnded != runsEnded)
            return false;
        if (read.code != QLatin1String("0000")) {
            subReportError(QStringLiteral("F0: %1").arg(read.code));
            return false;
        }
        // Offline the read succeeds without sending: there is no live value to store.
        if (reads_.image().gLngOnline == 0)
            return false;
        // The readings the read returned become the samples.
        if (!read.decoded) {
            // An undecoded reply asks Retry or Cancel: Cancel closes through the response box,
            // Retry simply waits for the next tick's read.
            if (fnkMessageBox(407, vbRetryCancel | vbInformation) == vbCancel)
                reads_.closeFromResponseBox();
            return false;
        }
        storeReadings(read.readings);
        // State 2 means the time base still has to be sent; it is sent after the samples are
        // stored, then the state becomes 1.
        if (reads_.image().gIntGrpCommState == 2) {
            subSendTimeBase(model_, reads_);
            reads_.image().gIntGrpCommState = 1;
        }
        return true;
    } catch (const std::exception& error) {
        subReportError(error);
        return false;
    }
}

// Walks the targets in order, skipping negative outputs; wave numbers count the stored targets
// from 1. Example: targets {3, 5, -1, ...} store output 3 from table[4] as wave 1 and output 5
// from table[6] as wave 2, the last wave. A table too short gives a default reading.
void GraphAcquisition::storeReadings(const lnk::ReadingTable& table)
{
    int wave = 0;
    for (size_t n = 0; n < model_.settings.gAryTargetOut.size(); ++n) {
        const int output = model_.settings.gAryTargetOut[n];
        if (output < 0)
            continue;
        ++wave;
        // Last wave: the final target, one followed by a negative target, or the kWaveRingCount-th
        // stored wave, after which the loop stops.
        const bool last = n + 1 == model_.settings.gAryTargetOut.size() || model_.settings.gAryTargetOut[n + 1] < 0 || wave == kWaveRingCount;
        const size_t index = static_cast<size_t>(output) + 1;
        static const lnk::Reading kNoEntry{};
        const lnk::Reading& entry = index < table.size() ? table[index].ofParticleSize(model_.settings.gIntParticleType) : kNoEntry;
        const int32_t headWord = static_cast<int32_t>(entry.head);
        storeSample(model_, wave, output, sampleValue(entry), headWord, waveRing(model_, wave), drawBlocks(model_, wave), last, view_);
        if (wave >= kWaveRingCount)
            break;
    }
}

// 0 before any read has been stamped; e.g. last read at 5000 ms and now 5300 ms gives 700.
int64_t msUntilNextRead(const mon::GraphModel& model)
{
    const AcquisitionState& st = model.run.acquisition;
    if (!st.readStamped)
        return 0;
    const int64_t due = st.lastReadMs + kReadIntervalMs;
    const int64_t now = plat::tickMs();
    return due > now ? due - now : 0;
}

} // namespace mon
