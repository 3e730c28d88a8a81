#pragma once
// Values the graph screen's windows, panels and acquisition share: the wave factors,
// start-of-acquisition copies of the vertical scales, the live settings held aside while
// a loaded wave is shown, markers, cursors, time axis and the public members of the
// acquisition panel.
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

constexpr int kGrpWindowCount = 5;   // graph windows G_frmGrp(0..4)
constexpr int kGrpWaveSlots = 10;    // per-wave values (0..9)

#include "frame/core/interface_state.h"  // gIntSideWindowsRaised, shared with the other screens
#include "monitoring/shared/graph/graph_buffers.h"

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
    std::array<Accumulator, mon::kOutputSlots> accumulators{};
};

// What the frame keeps of each graph window besides the window itself: its number, the
// pending caption number, the offset-line and threshold flags, and the settings of the
// graph control it hosts (the line switches and colours the frame sets).
struct GraphControlProperties {
    bool L1_OnOff = false;   // the two offset lines
    bool L2_OnOff = false;
    bool P_OnOff = false;    // PASS line
    bool L_OnOff = false;    // LOW threshold line
    bool H_OnOff = false;    // HIGH threshold line
    int32_t ForeColor = 0;
    int32_t BackColor = 0xFFFFFF;
    int32_t LineColor = 0xC0C0C0;
};

struct GraphWindowState {
    int Form_No = 0;
    int pendingNo = -1;            // GetFormNo: number waiting for the caption, -1 none
    bool offsetLineFlag = false;   // offset-line markers shown
    int thresholdFlag = 0;         // -1: the HIGH and LOW markers are hidden
    int32_t pictureBackColor = 0xFFFFFF;   // back colour of both picture boxes
    GraphControlProperties ActGrp1;
};

namespace mon {

// What one trace slot of a graph window's control was last given (a control cannot be
// asked for its slots).
struct TraceSlotSetting {
    int unitNo = 0;
    int chNo = 0;
    bool on = false;
    bool operator==(const TraceSlotSetting&) const = default;
};
using WindowTraceSlots = std::array<std::array<TraceSlotSetting, kGrpWaveSlots>, 2>;   // [control][slot]

// Where the graph windows were last placed beside the panel column (pixels of the main
// area).
struct GraphWindowPlacement {
    // The number of windows in use when they were last placed; -1 before the first time,
    // when they stand at the places the view file stored.
    int windowCount = -1;
    // Where the information panels were put (top, at the area's left edge); -1 before.
    int infoTop = -1;
    // Where each window in use was left, and the free area they were placed in (null
    // before the first time). A window that stands elsewhere since was moved or sized by
    // the user.
    std::array<QRect, kGrpWindowCount> windows{};
    QRect free;
};

} // namespace mon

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
    AcquisitionState acquisition;   // and its private state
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
    // The cursors "1" and "2" the settings window's first page sets from the display range.
    double gDblCursor1Value = 0;
    double gDblCursor2Value = 0;

    std::array<QString, kGrpWaveSlots> gAryUnitText;   // unit text of each window
    QString timeBaseLabel;   // the acquisition panel's time-base label (texts 850..854)

    // Each window as the frame keeps it, and what its two controls' trace slots were given.
    std::array<GraphWindowState, kGrpWindowCount> windowStates{};
    std::array<mon::WindowTraceSlots, kGrpWindowCount> traceSlots{};
    // The output whose display range each window's scale belongs to (-2: not known; such
    // a scale is kept).
    std::array<int, kGrpWindowCount> scaleOutputs{-2, -2, -2, -2, -2};
    // The windows whose scale shows the default range of their output's type until that
    // output's channel's own range is read from its amplifier: the start reads no other
    // channel than the current one, so such a window's range is read when it is first
    // needed after the start. The view file keeps such a scale as not stored.
    std::array<bool, kGrpWindowCount> rangeAwaited{};
    // The windows whose scale no view file kept (none stored, or -1): each takes the
    // default of its own output's display range once that range is known.
    std::array<bool, kGrpWindowCount> scaleAwaitsSettings{};
    mon::GraphWindowPlacement placement;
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
