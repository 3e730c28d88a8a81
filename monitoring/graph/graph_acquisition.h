#pragma once
// The acquisition spine of the graph screen without its panel: storing one sample of a
// wave into its ring and draw blocks, the plot step, the reset at Start and the padding
// at Stop, the once-a-second "F0" read on the monotonic clock and the commands that tell
// the amplifier system which outputs the graph follows.
#include "monitoring/shared/graph/graph_plot_step.h"
#include "link/measure_reading.h"
#include "monitoring/shared/graph/graph_buffers.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>
#include "monitoring/shared/graph/graph_model.h"

namespace lnk {
class GraphReads;
}
namespace mon {

// What the acquisition asks of the graph windows. Every function does nothing here, so
// that the model runs without windows; the graph screen hands in the windows' own.
class AcquisitionView {
public:
    virtual ~AcquisitionView() = default;
    // A new point of the last wave is complete: each window is redrawn with the point
    // index (0 after a block completed) and its time axis refreshed.
    virtual void redrawWindows(int /*point*/) {}
    // Each window's time axis alone (the padding at Stop).
    virtual void refreshTimeAxes() {}
    // The divisor the active window's graph control applies to raw values.
    virtual void setWaveFactor(double /*factor*/) {}
};

// The value of a reading as the graph stores it: the reading's value while its signed
// device value is at most 2147483632; anything above (both codes included) becomes
// 2147483647 (no value).
double sampleValue(const lnk::Reading& reading);

// Stores one sample of wave `wave` (1-based in the order stored) of output `output`
// into its ring and blocks; `lastWave` completes the tick's point, which view redraws.
// (subStoreSample)
void storeSample(mon::GraphModel& model, int wave, int output, double value, int32_t head, WaveRing& ring, DrawBlocks& blocks,
                 bool lastWave, AcquisitionView& view);

// Resets the model's counters, rings and blocks for a new run.
void resetForStart(mon::GraphModel& model);
// Fills the rest of wave 1's current block with no-value points when a run stops
// part-way through a block (point index 1..49), and refreshes view's time axes.
void padOnStop(mon::GraphModel& model, AcquisitionView& view);

// The judgement units a run with more than one wave tells the amplifier system to
// follow, wave by wave (lnk::selectGraphOutput, then lnk::setGraphWaveCount). Empty for
// one wave.
std::vector<int> outputSelection(int waveNumber, const std::array<int, 10>& targets);
// Value of operation "80" for a wave count (0..10; 35 outside).
int startOperationValue(int waveNumber);

// Sends the set-up commands of a Start through reads; false (after reporting the error) when a
// reply is not "0000". Sets reads.image().gIntGrpCommState to 0 on a failed selection write.
bool sendStartCommands(mon::GraphModel& model, lnk::GraphReads& reads);

// The graph's reads of the "F0" block through the amplifier's live reads, as the graph's
// (the amplifier tells the other screens): the readings each read returns (never those
// of the other screens, which read beside it) become the samples of its rings.
class GraphAcquisition final {
public:
    // The samples it stores, into model, are drawn in view. The model, the amplifier's
    // live reads and the view must outlive the acquisition.
    GraphAcquisition(mon::GraphModel& model, lnk::GraphReads& reads, AcquisitionView& view);
    GraphAcquisition(const GraphAcquisition&) = delete;
    GraphAcquisition& operator=(const GraphAcquisition&) = delete;

    // One tick of the acquisition timer: at most one read a second, stamped before the
    // read. Returns true when a reply was stored.
    bool tick();

private:
    // The samples of the graph's waves from the readings of one read.
    void storeReadings(const lnk::ReadingTable& table);

    mon::GraphModel& model_;
    lnk::GraphReads& reads_;
    AcquisitionView& view_;
};
// Milliseconds until a tick of model's acquisition would read (0 when it would read now).
int64_t msUntilNextRead(const mon::GraphModel& model);

} // namespace mon

