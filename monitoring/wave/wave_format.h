#pragma once
// The texts shared by the wave files: the titles, the head-word fields of a .dat row,
// the cells of the user CSV, the list of saved outputs and the sample selection that
// decides which ring samples a save writes.
#include "frame/core/system_time.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace wave {

inline constexpr const char* kUserCsvTitle = "Waveform data aquired by Tavik Brisvane for User";
inline constexpr const char* kDatTitle = "Waveform data aquired by Tavik Brisvane";
inline constexpr const char* kOneShotTitle = "One-shot waveform data aquired by Tavik Brisvane";

constexpr double kNoValue = 2147483646.0;       // a point without a value
constexpr double kNoValueCode = 2147483647.0;   // a sample without a value

// What a .dat row says of a ring sample besides its value.
struct DatRowContext {
    int judgeUnitBase = 0;       // first unit of the judge category (OUTNo = base + output)
    int waveOutput = -1;         // the output whose samples the ring holds
    bool holdDisplayOn = false;  // the hold display was on (the HOLD column)
};

// One .dat row after NO and Time: Data, Timing, LOW, PASS, HIGH, HOLD, OVER, CH, OUTNo
// joined by the delimiter. Data is the value as the graph shows it, "E" for either
// no-value code. The ring keeps the head word of the measurement record: Timing is its
// timing input, LOW, PASS and HIGH its judgement code, HOLD the hold bits of the word,
// OVER 0 (a record has no over flag), CH the output's channel number and OUTNo the
// output's unit in the judge category. The single-bit columns come only from a positive
// word.
QString datFields(double value, double head, const DatRowContext& context, const QString& delimiter);

// The cell of a user CSV: the value as stored, "E" / "-" for the no-value codes; for an
// amplifier of type 6 also the Warning (bit 9) and Attention (bit 10) flags.
QString userCell(double value, double head, bool particleType, const QString& delimiter);

// The output numbers of a saved-wave list ("0,2," with the delimiter ","): its entries
// in order up to the first that is not a number.
std::vector<int> listedOutputs(const QString& list, const QString& delimiter);

// Time of day as h:m:s (withMs: h:m:s.mmm), no leading zeros.
QString timeText(const SYSTEMTIME& time, bool withMs);
// The time of day ms milliseconds after (or before, for a negative ms) time, wrapping
// at midnight.
SYSTEMTIME shiftedTime(const SYSTEMTIME& time, int64_t ms);

// What the graph held when a save began: the counters that decide which ring samples
// are written.
struct RingPosition {
    int plotStep = 1;          // E: 1, 2, 4, 10 or 20
    int32_t blockCount = 0;    // block counter of the graph (capped at 20 here)
    int32_t writeIndex = 0;    // ring write index
    int32_t timeBase = 0;      // milliseconds of ring index 0 at 10 ms a sample
    int32_t blockLead = 0;     // leading no-value points of the first block
    int scaleFlag = 0;         // 1 or 2 after a rebuild moved onto the time grid
    int32_t waveCount = 0;     // samples recorded
};

// The rows a save writes: from ring index `first`, `count` samples, wrapping at the
// ring's end. `firstSample` counts the first row's sample from the start of the
// acquisition (at 10 ms per sample in the ring's time base).
struct RowSelection {
    int32_t first = 0;
    int32_t count = 0;
    int64_t firstSample = 0;
};
RowSelection selectRows(const RingPosition& position);

} // namespace wave
