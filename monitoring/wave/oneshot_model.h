#pragma once
// The one-shot viewer's model: reading a one-shot file (header and samples, each value
// checked), the draw blocks of the five divisions around the trigger, the time labels
// and the vertical scale. No widgets: the viewer window draws what this holds.
#include "frame/core/system_time.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace mon {
class GraphModel;
}

namespace oneshot {

constexpr int kSlots = 10;
constexpr int kBlockPoints = 50;
constexpr int kMaxLines = 20013;      // lines taken after the title and the comments
constexpr int kFirstDataLine = 21;
constexpr int32_t kNoValue = 2147483646;

// The values the header of a one-shot file sets.
struct Header {
    int32_t intensityMode = 0;
    double centre = 0;              // OFFSET
    int32_t scaleX = 0;             // WIDTH SCALE 0..8
    int32_t scaleY = 0;             // HEIGHT SCALE 0..24
    double top = 0, bottom = 0;     // HEIGHT TOP / BOT
    int32_t fig = 0;                // decimal-point code 0..4
    int32_t trigger = 0;            // ONESHOT ICHI 0..5
    int32_t triggerMode = 0;
    int32_t bufferInterval = 0;
    SYSTEMTIME start;
};

struct Sample {
    std::array<int32_t, kSlots> data{};
    std::array<int32_t, kSlots> head{};
};

enum class Verdict {
    Ok,
    NotOneShot,          // wrong title, key or value (message 479)
    IntensityDiffers,    // message 477
    FigDiffersOnline,    // message 478
};

struct File {
    QString comment;
    Header header;
    std::vector<Sample> samples;   // the sample buffer; empty when the file is too short
    int32_t baseCount = 0;         // index of the trigger sample
    int32_t sampleCount = 0;       // samples that hold data
    bool slotShown = false;        // a head field set trace slot 0 (subSetAppSlot)
};

struct ReadResult {
    Verdict verdict = Verdict::NotOneShot;
    File file;
    bool figChanged = false;       // offline: the file's decimal code differs from the current one
    QString reason;
};

// What the reader compares the file with.
struct Current {
    int32_t intensityMode = 0;
    int32_t point = 0;
    bool online = false;
    double waveFactor = 10000;
};

// The header and the samples (subReadOneShotHeader).
ReadResult parseOneShot(const QStringList& lines, const QString& delimiter, const Current& current);

// Milliseconds per division of a time-base index (S) and per sample (R); the base
// sample period (gDblAppSamplePeriod) is 286.875 us with trigger mode 2, else 573.75 us.
double msPerDivision(int32_t scaleX, int32_t triggerMode, int32_t bufferInterval);
double msPerSample(int32_t scaleX, int32_t triggerMode, int32_t bufferInterval);

// The draw blocks of slot 0: block number → 50 points of data and head.
struct Block {
    std::array<int32_t, kBlockPoints> data{};
    std::array<int32_t, kBlockPoints> head{};
};
struct Blocks {
    std::map<int, Block> blocks;
    int startBlock = 0, startPoint = 0;   // first block and point holding data
    int endBlock = 0, endPoint = 0;       // last block and point holding data
    int baseBlock = 0;                    // block that ends at the trigger (5 × position)
    int count = 0;
    // The block drawn for a block number: the block, or an empty one outside the data.
    Block shown(int number) const;
};
// Each point's head names trace slot 0 of the viewer (unit 0, channel), so that every
// point of the file's slot 0 is drawn.
Blocks buildBlocks(const File& file, int channel);   // subBuildAppBlocks

// The history position that puts the trigger after its divisions: 4 × position + 1.
int scrollForTrigger(int32_t trigger);
// Milliseconds at the six time labels for the scroll position, at the time base the live
// graph of model gives the index.
std::array<double, 6> timeLabels(const mon::GraphModel& model, int32_t scaleX, int32_t triggerMode, int32_t bufferInterval, int scroll,
                                 int baseBlock);

// The centre moved onto the step grid of a scale index (the lower value on a tie) and
// held within the value limits (subSnapAppCentre). The step of an index is the graph's
// ladder (fnkScaleYStepOf), which is the viewer's fnkAppScaleStep too.
double snapCentre(double centre, int scaleIndex, double minimum, double maximum);

// Horizontal position (0..250) of a time on the plot whose first label shows firstLabel.
int timeCursorPosition(double timeMs, double firstLabel, int32_t scaleX);

} // namespace oneshot
