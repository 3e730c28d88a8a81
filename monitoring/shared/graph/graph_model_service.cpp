/*
 * Applies the other screens' changes to one GraphModel held by reference. Each method writes the
 * settings, run state, axes or wave rings directly, or hands the model to the graph's scale
 * routines. A wave load runs beginWaveLoad and then applyLoadedWave. applyLoadedWave clears the
 * live data, parks ring 1 for an overlay, and copies the file's offsets, scales, start time, rows
 * and layout. It calls clearData, setActiveWaveOffset, showLoadedLayout and finishWaveLoad in that
 * order. The live layout goes into the saved fields only while gIntLiveSettingsSaved is not -1, so
 * a second load keeps the first live layout.
 */
#include "monitoring/shared/graph/graph_model_service.h"

#include "frame/config/view_file_globals.h"
#include "link/head_word.h"
#include "monitoring/shared/graph/graph_buffers.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/shared/graph/loaded_wave.h"

#include <algorithm>

namespace {

// The first values of a per-window (or per-wave) array, as many as the file holds.
template <typename T, size_t N, typename U>
void copyFront(std::array<T, N>& into, const std::vector<U>& values)
{
    // Copies only as many values as both sides hold. A file with 3 values sets indexes 0..2 of a
    // 10-element array and leaves 3..9 as they were; file values past N are dropped.
    const size_t n = std::min(values.size(), N);
    for (size_t i = 0; i < n; ++i)
        into[i] = static_cast<T>(values[i]);
}

// The live ring's records of one channel renamed to another.
void renameChannel(WaveRing& ring, int channel, int shownChannel)
{
    // Each head word whose output matches channel is rebuilt with the same kind, decimals,
    // judgement code, timing input and sign, and shownChannel as its output. The value records are
    // not touched.
    for (size_t i = 0; i < ring.head.size(); ++i) {
        const lnk::HeadWord h = lnk::HeadWord::fromStored(ring.head[i]);
        if (h.output() != channel)
            continue;
        ring.head[i] = lnk::HeadWord::ofRecord(
                           {h.kind(), h.decimals(), h.judgementCode(), h.timingInput(), h.negative(), shownChannel})
                           .asLong();
    }
}

} // namespace

void mon::GraphModelService::beginWaveLoad()
{
    // Clears the overlay draw flag before a load; applyLoadedWave sets it to 1 again only for an
    // overlay.
    model_.run.sensorPanel.piDrawFlag = 0;
}

void mon::GraphModelService::applyLoadedWave(const LoadedWave& wave)
{
    GraphSettings& gs = model_.settings;
    GraphRunState& run = model_.run;
    GrpSensorMembers& panel = run.sensorPanel;
    GraphBuffers& buffers = model_.buffers();
    // Clearing comes first, so the overlay copy below takes ring 1 as clearData leaves it.
    if (wave.clearLive)
        clearData();
    if (wave.overlay)
        panel.piDrawFlag = 1;
    // A negative holdFlag leaves the hold state as it is.
    if (wave.holdFlag >= 0)
        run.gIntHoldGraphFlag = wave.holdFlag;
    // With version 2 the plot step follows the time base; plotStep returns 1 for every index only
    // while the version is 1.
    panel.piFileVersion = 2;

    // An overlay sets the live waves aside in the extra ring and draws the file alone in
    // the live rings.
    if (wave.overlay) {
        // Ring 1 and its count are copied to the extra ring before every live ring is emptied;
        // renameChannel later works on this copy.
        buffers.gAryWaveRingSub = waveRing(model_, 1);
        buffers.gLngWaveCountSub = buffers.gLngWaveCount;
        for (int w = 1; w <= kWaveRingCount; ++w)
            waveRing(model_, w) = WaveRing{};
    }
    // An overlay keeps the live centres and, below, the live time base and vertical scales. The
    // per-wave offsets come from the file in both cases.
    if (!wave.overlay)
        copyFront(gs.gAryOffSet, wave.offsets);
    copyFront(run.gAryWaveOffset, wave.waveOffsets);
    // Each wave offset the file holds is also passed to setActiveWaveOffset with its index.
    for (size_t i = 0; i < std::min(wave.waveOffsets.size(), run.gAryWaveOffset.size()); ++i)
        setActiveWaveOffset(static_cast<int>(i), wave.waveOffsets[i]);
    if (!wave.overlay) {
        gs.gLngScaleX = wave.scaleX;
        copyFront(gs.gAryScaleY, wave.scaleY);
        copyFront(gs.gAryScaleYTop, wave.scaleTop);
        copyFront(gs.gAryScaleYBot, wave.scaleBottom);
    }
    // The loaded wave keeps its own times: its rows are saved again from its start.
    run.gTypGrpStart.hour = wave.startTime.wHour;
    // Only hour to milliseconds are taken; the date fields of the file's time are not used.
    run.gTypGrpStart.minute = wave.startTime.wMinute;
    run.gTypGrpStart.second = wave.startTime.wSecond;
    run.gTypGrpStart.milliseconds = wave.startTime.wMilliseconds;
    panel.bIniCnt = 0;

    WaveRing& ring = waveRing(model_, 1);
    // The rows go to the front of ring 1, so ring 1 must hold at least as many values and heads as
    // the file has.
    std::copy(wave.rows.value.begin(), wave.rows.value.end(), ring.value.begin());
    std::copy(wave.rows.head.begin(), wave.rows.head.end(), ring.head.begin());
    // The extremes fall back to 0 when the file had no value, so Measure Scale then centres on the
    // wave offsets alone.
    panel.dblMin = wave.rows.anyValue ? wave.rows.minimum : 0;
    panel.dblMax = wave.rows.anyValue ? wave.rows.maximum : 0;
    // An empty file leaves the time base and the data-range bounds as they were.
    if (wave.count > 0) {
        buffers.gLngWaveTimeBase = wave.rows.timeBase;
        panel.lngYobiDatEnd = wave.rows.endTime;
        panel.lngYobiDatStart = buffers.gLngWaveTimeBase;
    }
    if (wave.renameLive)
        renameChannel(buffers.gAryWaveRingSub, wave.liveChannel, wave.liveShownChannel);
    buffers.gLngWaveCount = wave.count;
    // The count wrapped to the ring: with a ring of 1000, a count of 2500 gives 500.
    panel.lUpDataCnt = wave.count % kRingSize;

    // The live settings are held aside once, for the windows of the file's view type.
    if (run.gIntLiveSettingsSaved != -1) {
        run.gIntSavedGrpDraw = gs.gIntGrpDraw;
        run.gIntSavedDrawMode = gs.gIntDrawMode;
        run.gIntSavedDrawTarget = gs.gIntDrawTarget;
        run.gLngSavedGrpChNo = run.gLngGrpChNo;
        std::copy(gs.gAryTargetOut.begin(), gs.gAryTargetOut.end(), run.gArySavedTargetOut.begin());
        run.gIntSavedWaveNumber = gIntWaveNumber;
        run.gIntSavedDisplayNumber = gs.gIntDisplayNumber;
    }
    const wave::LoadedLayout& layout = wave.layout;
    // The file's layout replaces the draw settings and the window count, including the globals
    // gIntWaveNumber and gIntGrpWindowCount, before showLoadedLayout lays the windows out.
    gs.gIntGrpDraw = layout.grpDraw;
    gs.gIntDrawMode = layout.drawMode;
    gs.gIntDrawTarget = layout.drawTarget;
    std::copy(layout.targetOut.begin(), layout.targetOut.end(), gs.gAryTargetOut.begin());
    gIntWaveNumber = layout.waveNumber;
    gIntGrpWindowCount = layout.windowCount;
    gs.gIntDisplayNumber = layout.windowCount;
    run.gLngGrpChNo = wave.unitNo;
    showLoadedLayout(layout);
    run.gIntLiveSettingsSaved = -1;

    // finishWaveLoad runs before the cursor origin and the start copies, which then read the
    // settings as it leaves them.
    finishWaveLoad();
    // The cursor origin is the file's time base divided by 1000 (3000 gives 3.0), or 0 for an
    // overlay.
    model_.axes.gDblCursorOrigin = wave.overlay ? 0 : buffers.gLngWaveTimeBase / 1000.0;
    panel.WaveData_A0 = layout.waveDataA0;
    panel.WaveData_A1 = layout.waveDataA1;
    // Every window's start copies take its scale, centre, top and bottom, as copyStartScale does
    // for one window.
    for (size_t i = 0; i < static_cast<size_t>(kGrpWindowCount); ++i) {
        run.gAryStartScaleY[i] = gs.gAryScaleY[i];
        run.gAryStartOffSet[i] = gs.gAryOffSet[i];
        run.gAryStartScaleYTop[i] = gs.gAryScaleYTop[i];
        run.gAryStartScaleYBot[i] = gs.gAryScaleYBot[i];
    }
    // The live time base copy takes the scale now in force: the file's own, unless the load was an
    // overlay.
    gs.gLngScaleXLive = gs.gLngScaleX;
}

void mon::GraphModelService::leaveWaveMode()
{
    model_.run.sensorPanel.piWaveMode = 0;
}

void mon::GraphModelService::dropLiveWaves()
{
    model_.settings.gIntDrawMode = 0;
    model_.buffers().gLngWaveCount = 0;
}

void mon::GraphModelService::forgetGettingData()
{
    model_.run.sensorPanel.Now_Getting_Data = 0;
}

void mon::GraphModelService::setDefaultScaleY(const lnk::SystemImage& image)
{
    subSetDefaultScaleY(model_, image);
}

double mon::GraphModelService::calcScaleYTopBot()
{
    return subCalcScaleYTopBot(model_);
}

void mon::GraphModelService::setCentreByUser(std::size_t window, double centre)
{
    model_.settings.gAryOffSet[window] = centre;
    // Marks the window's scale as the user's own, as the panel's centre and height steps do.
    model_.axes.scaleSetByUser[window] = true;
}

void mon::GraphModelService::haltMonitor(bool halted)
{
    model_.run.gIntMonitorHalted = halted ? 1 : 0;
}

void mon::GraphModelService::showSingleWave()
{
    model_.settings.gIntDisplayNumber = 1;
}

void mon::GraphModelService::resetWaveFactors()
{
    model_.run.gAryWaveFactor.fill(10000);
}

void mon::GraphModelService::resetAtStartup()
{
    resetGraphAtStartup(model_);
}

void mon::GraphModelService::setRangeCursors(double cursor1, double cursor2)
{
    model_.axes.gDblCursor1Value = cursor1;
    model_.axes.gDblCursor2Value = cursor2;
}
