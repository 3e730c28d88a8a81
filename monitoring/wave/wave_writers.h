#pragma once
// The two files a wave save writes: the "for User" CSV that a spreadsheet opens and the
// system's own wave .dat file. Both are written from a snapshot of the graph's state, to
// a temporary file that replaces the target only when complete.
//
// Failures come out as plat::VbError: the numbers of wave::FileTarget for the target,
// the writers' own (automation base + 1009) for a failed write.
#include "frame/core/system_time.h"
#include "monitoring/wave/wave_file_target.h"
#include "monitoring/wave/wave_format.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct WaveRing;

namespace wave {

// What the graph holds when a save begins.
struct SaveSnapshot {
    int drawMode = 0;                     // VIEW TYPE
    QString selectWaveData;               // GRP VIEW COUNT: outputs each followed by the delimiter
    int32_t intensityMode = 0;
    std::vector<double> startOffsets;     // per window in use
    std::vector<double> waveOffsets;      // per wave in use
    int32_t scaleX = 0;
    std::vector<int32_t> scaleY;          // per window in use
    std::vector<double> scaleTop, scaleBottom;
    int holdFlag = 0;                     // the hold display is on (non-zero)
    int32_t fig = 0;                      // decimal-point code
    QString unit;                         // caption of the active window's unit label
    SYSTEMTIME start;                     // start of the acquisition
    int particleType = 0;                 // 0..2: the Data1/2/3 column
    std::array<int, 10> targetOut{};      // output of each wave, -1 none
    int judgeUnitBase = 0;                // first unit of the judge category
    std::vector<int16_t> ampTypes;        // amplifier type per channel (element 0: offline)
    QString comment;                      // gStrComment
    bool withComment = false;             // the .dat file writes the comment (choice 1)
    RingPosition position;
    // The ring of wave k (0..9); nullptr for a wave without one.
    std::array<const WaveRing*, 10> rings{};

    const WaveRing* ring(int wave) const
    {
        return wave >= 0 && wave < static_cast<int>(rings.size()) ? rings[static_cast<size_t>(wave)] : nullptr;
    }
};

// Writes the user CSV to path (its lines through clsWriteLog); watch, when given, is told
// of the temporary file.
void writeUserCsv(const QString& path, const SaveSnapshot& snapshot, TemporaryWatch* watch = nullptr);
// Writes the wave .dat file to path (header through clsWaveOut, rows of wave 0's ring)
// and nothing else.
void writeWaveDat(const QString& path, const SaveSnapshot& snapshot, TemporaryWatch* watch = nullptr);

} // namespace wave
