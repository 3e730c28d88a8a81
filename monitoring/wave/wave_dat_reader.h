#pragma once
// Reading a wave .dat file back: the title, the comment, the header keys in their
// required order and the rows, each checked before anything is taken from it. A file
// that does not hold what the writer writes is refused as a whole.
#include "frame/core/system_time.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace wave {

struct DatRow {
    int64_t timeMs = 0;    // time of day of the row in milliseconds
    double value = 0;      // the ring value (times the wave factor), 2147483646 for "E"
    int32_t head = 0;      // head word rebuilt from Timing, LOW, PASS, HIGH, OVER, CH, OUTNo
    int output = 0;        // OUTNo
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
    std::vector<DatRow> rows;
    std::vector<int> outputs;              // every OUTNo of the rows, in order of appearance
    bool anyValue = false;                 // a row carried a value
    double minimum = 0, maximum = 0;       // of the values over the factor
};

enum class DatVerdict {
    Ok,
    OneShotFile,   // a one-shot file was chosen
    Refused,       // another title, a missing key or a damaged value (message 479)
};

struct DatReadResult {
    DatVerdict verdict = DatVerdict::Refused;
    DatFile file;
    QString reason;   // what was wrong (for tests and logs)
};

// Lines read from a text file (CP932; CR LF, LF or CR), at most maxLines.
QStringList readTextLines(const QString& path, int maxLines);
constexpr int kDatMaxLines = 40000;

// Parses the lines of a .dat file. factor: the wave factor the values are multiplied
// back by; plotStep: the live plot step (at most 1000 × plotStep rows are taken).
DatReadResult parseWaveDat(const QStringList& lines, const QString& delimiter, double factor, int plotStep);

// "h:m:s.mmm" or "h:m:s" as milliseconds of the day; nothing for anything else.
std::optional<int64_t> parseClock(const QString& text);

} // namespace wave
