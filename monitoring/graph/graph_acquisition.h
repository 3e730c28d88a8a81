#pragma once
// The acquisition spine of the graph screen without its panel: storing one sample of a
// wave into its ring and draw blocks, the plot step, the reset at Start and the padding
// at Stop, the once-a-second "F0" read on the monotonic clock and the commands that tell
// the amplifier system which outputs the graph follows.
#include "monitoring/shared/graph_buffers.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

namespace mon {

// What the acquisition asks of the windows and of neighbouring screens. Every member
// has a default that does nothing, so the model runs without windows.
struct AcquisitionHooks {
    // A new point of the last wave is complete: each window is redrawn with the point
    // index (0 after a block completed) and its time axis refreshed.
    std::function<void(int point)> redrawWindows = [](int) {};
    // Each window's time axis alone (the padding at Stop).
    std::function<void()> refreshTimeAxes = [] {};
    // The divisor the active window's graph control applies to raw values.
    std::function<void(double factor)> setWaveFactor = [](double) {};
};
extern AcquisitionHooks acquisitionHooks;

// Samples per plotted point by the time-base index: 4 -> 1, 5 -> 2, 6 -> 4, 7 -> 10,
// 8 -> 20, else 1; always 1 while piFileVersion is 1.
int plotStep(int32_t scaleX, int fileVersion);
int plotStep();   // for gLngScaleX and the panel's piFileVersion

// The private state of the acquisition panel besides its public members.
struct AcquisitionState {
    int pointIndex = 0;          // point of the current block (0..49)
    int blockInUse = 0;          // 1..20
    int ringFull = 0;            // gLngWaveCount \ 20000
    bool blockStarted = false;   // a sample of the current block was stored
    bool readStamped = false;    // a read was stamped since the panel loaded
    int64_t lastReadMs = 0;      // monotonic time of the last read
    struct Accumulator {
        int count = 0;
        double maximum = 0;
        double minimum = 0;
        double sum = 0;
    };
    std::array<Accumulator, kOutputSlots> accumulators{};
};
extern AcquisitionState acquisition;

// The value a measurement record carries: raw above 2147483647 shifted down by
// 4294967294, then divided by 10 ^ (head bits 4..7) up to 2147483632; anything above
// becomes 2147483647 (no value).
double sampleValue(double raw, int32_t head);

// Stores one sample of wave `wave` (1-based in the order stored) of output `output`
// into its ring and blocks; `lastWave` completes the tick's point.
void storeSample(int wave, int output, double value, int32_t head, WaveRing& ring, DrawBlocks& blocks,
                 bool lastWave);

// Resets the counters, rings and blocks for a new run.
void resetForStart();
// Fills the rest of wave 1's current block with no-value points when a run stops
// part-way through a block (point index 1..49).
void padOnStop();

// The judgement-unit slot of an output: the first unit of the Judge category + n.
int judgeUnitOfOutput(int output);

// Set-up writes for a run with more than one wave: one "A010" per wave (wave index and
// output slot, two hex digits each) and the "A011" wave count with its bytes swapped.
// Empty for one wave.
QStringList outputSelectionCommands(int waveNumber, const std::array<int, 10>& targets, int unitNo);
// Value of operation "80" for a wave count (0..10; 35 outside).
int startOperationValue(int waveNumber);

// Sends the set-up commands of a Start; false (after reporting the error) when a reply
// is not "0000". Sets gIntGrpCommState to 0 on a failed selection write.
bool sendStartCommands();

// One tick of the acquisition timer: at most one read a second, stamped before the read.
// Returns true when a reply was stored.
bool acquisitionTick();
// Milliseconds until a tick would read (0 when it would read now).
int64_t msUntilNextRead();

} // namespace mon

// fnkJudgeUnitOfOutput: the judgement-unit slot of an output.
int fnkJudgeUnitOfOutput(int output);
// fnkGrpSetPlotSpace: the plot step of the live time base.
int fnkGrpSetPlotSpace();

// Zeroes the panel's private acquisition state (fixtures, panel load).
namespace mon {
void resetAcquisition();
} // namespace mon
