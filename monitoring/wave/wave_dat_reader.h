#pragma once
// Reading a wave .dat file back: the title, the comment, the header keys in their
// required order and the rows, each checked before anything is taken from it. A file
// that does not hold what the writer writes is refused as a whole.
#include "frame/core/system_time.h"
#include "monitoring/shared/graph/loaded_wave.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace wave {

// One row as the file holds it.
struct DatRow {
    int64_t timeMs = 0;    // time of day of the row in milliseconds
    double value = 0;      // Data: the value as the graph shows it, 2147483646 for "E"
    bool timing = false;   // Timing
    int judgement = 0;     // LOW, PASS, HIGH as a judgement code: 1, 2, 3 (0 none)
    bool over = false;     // OVER
    int channel = 0;       // CH
    int output = 0;        // OUTNo less the first unit of the judge category
};

struct DatFile {
    QString comment;                       // the "#" lines joined without separator
    int viewType = 0;
    QString grpViewCount;                  // the saved wave list as written
    int32_t intensityMode = 0;
    int32_t fig = 0;
    int32_t hold = 0;
    std::vector<double> offsets;           // per window (at most 10)
    std::vector<double> waveOffsets;       // per wave (at most 10)
    int32_t widthScale = 0;
    std::vector<int32_t> heightScale;
    std::vector<double> heightTop, heightBottom;
    SYSTEMTIME startTime;
    std::vector<DatRow> rows;              // at most the ring's 20000
    std::vector<int> outputs;              // every output of the rows, in order of appearance
};

enum class DatVerdict {
    Ok,
    OneShotFile,     // a one-shot file was chosen
    Refused,         // another title, a missing key or a damaged value
    UnknownOutput,   // a row's OUTNo names no output the graph has
};

struct DatReadResult {
    DatVerdict verdict = DatVerdict::Refused;
    DatFile file;
    QString reason;        // what was wrong (for tests and logs)
    int outNo = 0;         // UnknownOutput: the row's OUTNo
};

// What a row's OUTNo is read against: OUTNo is the first unit of the judge category
// plus an output 0 .. outputs - 1.
struct DatOutputs {
    int judgeUnitBase = 0;
    int outputs = 0;
};

// Lines taken of a .dat file: the title, a comment, the header and the ring's rows.
constexpr int kDatMaxLines = 40000;

// Parses the lines of a .dat file.
DatReadResult parseWaveDat(const QStringList& lines, const QString& delimiter, const DatOutputs& outputs);

// The first count rows as the graph's ring 1 keeps them (RingRows): the value as shown
// and the head word of the measurement record it stands for (the kind of the particle
// type's values, the decimals of the file's FIG, the judgement of LOW, PASS, HIGH and
// Timing, the output's channel).
RingRows ringRowsOf(const DatFile& file, int32_t count, int particleType, double waveFactor);

// A number as the writer writes it (general text, an exponent included); nothing for
// anything else.
std::optional<double> parseDatNumber(const QString& text);

// "h:m:s.mmm" or "h:m:s" as milliseconds of the day; nothing for anything else.
std::optional<int64_t> parseClock(const QString& text);

} // namespace wave
