#pragma once
// Values the graph screen's windows, panels and acquisition share: the wave factors,
// start-of-acquisition copies of the vertical scales, the live settings held aside while
// a loaded wave is shown, markers, cursors, time axis and the public members of the
// acquisition panel.
#include <QString>
#include <array>
#include <cstdint>

constexpr int kGrpWindowCount = 5;   // graph windows G_frmGrp(0..4)
constexpr int kGrpWaveSlots = 10;    // per-wave values (0..9)

#include "frame/core/interface_state.h"  // gIntSideWindowsRaised, shared with the other screens

// The public members of the acquisition panel frmGrpSensor.
struct GrpSensorMembers {
    int Now_Getting_Data = 0;   // -1 from a run's first tick until Stop
    int32_t lUpDataCnt = 0;     // ring write index
    int piDrawFlag = 0;         // 1 while a loaded wave is drawn
    int piFileVersion = 2;      // 1 forces a plot step of 1
    int piScaleFlag = 0;        // direction of the last rebuild's move onto the time grid
    int piWaveMode = 0;         // wave mode of the panel: 0 after a wave file was loaded
    int bIniCnt = 0;            // -1 once the run's first valid sample is in
    double dblMax = 0;          // extremes of sample / gAryWaveFactor(0)
    double dblMin = 0;
    int32_t lngYobiDatStart = 0;
    int32_t lngYobiDatEnd = 0;
    int WaveData_A0 = 0;
    int WaveData_A1 = 0;
    bool running = false;       // run state shown by the Start/Stop picture
    int runsEnded = 0;          // stops so far: a read that spans one is not stored
    int iCurentWave = 0;        // current wave of the settings panel
    int pboOneFlg = 0;          // one-shot span of the cursor clamp
    double pdblBeforeMinSca = 0;
    double pdblBeforeSca = 0;
};
// Start time of the graph (a zeroed record until an acquisition stamps it).
struct GraphStartTime {
    int16_t year = 0, month = 0, dayOfWeek = 0, day = 0, hour = 0, minute = 0, second = 0, milliseconds = 0;
    bool operator==(const GraphStartTime&) const = default;
};

namespace mon {
class GraphModel;

// The graph screen's run state, held by the graph model: the wave factors, the
// start-of-acquisition copies of the vertical scales, the live settings held aside while
// a loaded wave is shown, sampling and trigger values, the acquisition panel's public
// members, the start time and the hold graph's flag.
struct GraphRunState {
    std::array<double, kGrpWaveSlots + 1> gAryWaveFactor = [] {   // divisor of each wave's values
        std::array<double, kGrpWaveSlots + 1> factors;
        factors.fill(10000);
        return factors;
    }();
    int gIntMonitorHalted = 0;          // 1: the sample store ignores samples
    int gLngGrpChNo = 0;                // channel of the threshold look-ups, 0 live

    // Start-of-acquisition copies of each window's vertical scale.
    std::array<int32_t, kGrpWindowCount> gAryStartScaleY{};
    std::array<double, kGrpWindowCount> gAryStartOffSet{};
    std::array<double, kGrpWindowCount> gAryStartScaleYTop{};
    std::array<double, kGrpWindowCount> gAryStartScaleYBot{};

    // The live graph settings held aside while a loaded wave replaced them (-1 while held).
    int gIntLiveSettingsSaved = 0;
    int gIntSavedGrpDraw = 0, gIntSavedDrawMode = 0, gIntSavedDrawTarget = 0;
    std::array<int, kGrpWaveSlots> gArySavedTargetOut = [] {
        std::array<int, kGrpWaveSlots> outputs;
        outputs.fill(-1);
        return outputs;
    }();
    int gIntSavedWaveNumber = 0, gIntSavedDisplayNumber = 0;
    int gLngSavedGrpChNo = 0;

    std::array<double, kGrpWaveSlots> gAryWaveOffset{};   // trace offsets
    int gIntSamplingIchi = 0;       // sampling position 0..5
    double gDblSamplePosMax = 573.75;
    int gIntTriggerMode = 0;        // trigger mode of the current bank
    int holdExtraSetting = 0;   // the extra trigger setting (250 ms at time base 3)

    GrpSensorMembers sensorPanel;   // the public members of the acquisition panel frmGrpSensor
    GraphStartTime gTypGrpStart;
    int gIntHoldGraphFlag = 0;   // 1 while the hold graph is shown
};

// What the graph windows show besides the waves, held by the graph model: the time axis,
// the history position of each window, the scales and units the user set, markers,
// thresholds, cursors and the unit texts.
struct GraphAxes {
    // Time axis.
    double gDblTimePerDiv = 0;
    std::array<std::array<double, 6>, kGrpWindowCount> gAryTimeAxisValue{};   // [window][label]
    std::array<double, 6> gAryTimeAxisMs{};
    std::array<int, kGrpWindowCount> scrollValues{16, 16, 16, 16, 16};   // history position kept per window
    // A window whose vertical scale or centre (scale), or unit (unit), the user set keeps it:
    // it no longer takes the display range or the unit of the output it shows.
    std::array<bool, kGrpWindowCount> scaleSetByUser{};
    std::array<bool, kGrpWindowCount> unitSetByUser{};

    // Markers and cursors.
    std::array<double, 7> gAryMarkerValue{};
    std::array<double, kGrpWaveSlots> gAryThresholdH{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<double, kGrpWaveSlots> gAryThresholdL{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<double, kGrpWindowCount> gAryCursor1{};
    std::array<double, kGrpWindowCount> gAryCursor2{};
    std::array<int, kGrpWindowCount> gAryGrpSettingTab{};
    std::array<int, kGrpWindowCount> gAryCursorAlways{};
    std::array<double, kGrpWaveSlots> gAryCursorValue1{};
    std::array<double, kGrpWaveSlots> gAryCursorValue2{};
    double gDblCursorOrigin = 0;

    std::array<QString, kGrpWaveSlots> gAryUnitText;   // unit text of each window
};
} // namespace mon

namespace mon {
// What the start-up resets once Setting.INI was read: the graph's channel, both cursor
// positions and the wave factors (10000).
void resetGraphAtStartup(GraphModel& model);
} // namespace mon

// The model's run state and axes back to their start values, and the shared side-window
// flag lowered.
namespace mon {
void resetGraphState(GraphModel& model);
} // namespace mon
