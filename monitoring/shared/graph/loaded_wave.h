#pragma once
// A wave file as the graph takes it in: what the user agreed to about the live data, the
// file's scales and offsets, its rows as ring 1 keeps them and the windows its view type
// lays out. The wave panel reads the file and asks its questions; the graph applies it
// (GraphService::applyLoadedWave).
#include "frame/core/system_time.h"
#include "monitoring/shared/wave_load_layout.h"

#include <cstdint>
#include <vector>

namespace wave {

// The first rows of a file as the graph's ring 1 keeps them: the value as shown and the
// head word of the measurement record it stands for.
struct RingRows {
    std::vector<double> value;
    std::vector<double> head;
    // The ring's time base: the first row's sample (one a second from START TIME) at the
    // ring's 10 ms a sample; and the same of the last row.
    int32_t timeBase = 0;
    int32_t endTime = 0;
    bool anyValue = false;              // a row carries a value
    double minimum = 0, maximum = 0;    // of the values over the wave factor
};

} // namespace wave

namespace mon {

struct LoadedWave {
    bool clearLive = false;   // the live data is cleared first
    bool overlay = false;     // drawn over the live wave, whose ring is set aside
    int holdFlag = -1;        // the hold graph's flag becomes 0 or 1; -1 leaves it

    // The file's values; an overlay keeps the live windows' centres and scales.
    std::vector<double> offsets;       // each window's centre
    std::vector<double> waveOffsets;   // each wave's trace offset
    int32_t scaleX = 0;                // time base
    std::vector<int32_t> scaleY;
    std::vector<double> scaleTop;
    std::vector<double> scaleBottom;
    SYSTEMTIME startTime;              // its time of day replaces the graph's

    wave::RingRows rows;   // ring 1 from index 0
    int32_t count = 0;     // samples held

    // Overlay of a file that holds the live output: the live ring's records of liveChannel
    // are renamed liveShownChannel, so that the live trace and the loaded one differ.
    bool renameLive = false;
    int liveChannel = 0;
    int liveShownChannel = 0;

    wave::LoadedLayout layout;   // the windows and traces of the file's view type
    int unitNo = 0;              // the channel of the threshold look-ups
};

} // namespace mon
