/*
 * Works out marker and cursor values for the graph windows from the model, the configuration table
 * and the link's system image. fnkThrFromApp turns a threshold pair of the configuration into text
 * scaled by its key's divisor. fillMarkerValues copies thresholds, cursor times and delay values
 * into the marker array. cursorFraction and clampCursorTimes place and bound cursor times on the
 * time axis, and fnkCurDataGet finds a wave's sample at a cursor time by walking ring 1 backwards.
 */
#include "monitoring/graph/graph_markers.h"

#include "frame/config/app_config.h"
#include "frame/core/common_helpers.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "link/head_word.h"
#include "link/system_image.h"
#include "monitoring/graph/graph_acquisition.h"
#include "monitoring/shared/graph/graph_buffers.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/vb_number.h"

#include <algorithm>
#include <cmath>

QString fnkThrFromApp(int32_t lChNo, int32_t lOutNo, int iParamNo)
{
    const QString none = QStringLiteral("-1");
    // Any index out of range gives "-1" before the table is touched.
    if (lChNo < 0 || lChNo >= static_cast<int32_t>(gTypCfgTable.size()) || lOutNo < 0 || lOutNo >= kSlotCount
        || iParamNo < 0 || iParamNo >= kPairCount)
        return none;
    const typBankUnit& row = gTypCfgTable[static_cast<size_t>(lChNo)].typCategory[CatJudge].typRow[static_cast<size_t>(lOutNo)];
    // The pair must exist and carry the parameter asked for.
    if (iParamNo >= row.usedPairs() || row.lngPair[static_cast<size_t>(iParamNo)][0] != iParamNo)
        return none;
    const double value = row.lngPair[static_cast<size_t>(iParamNo)][1];
    // Every definition of the item counts, whatever the current trigger mode.
    const int32_t item = fnkFindItemDef(lChNo, CatJudge, row.lngItem, SetCurrent, 0);
    if (item < 0)
        return none;
    const int32_t key = fnkFindKeyDef(lChNo, CatJudge, item, iParamNo, SetCurrent, 0);
    if (key < 0)
        return none;
    const int32_t divisor = gTypCfgTable[static_cast<size_t>(lChNo)]
                                .typCategory[CatJudge]
                                .typItem[static_cast<size_t>(item)]
                                .typKey[static_cast<size_t>(key)]
                                .lngDivisor;
    if (divisor == 0)
        return none;
    // The pair's raw value is divided by the key's divisor, e.g. 1500 with divisor 100 gives 15.
    return plat::vbStr(value / divisor);
}

namespace mon {

int markerWave(int drawMode, int windowNo, int currentWave)
{
    if (drawMode == 0 || drawMode == 2)
        return windowNo;
    if (drawMode == 1)
        return currentWave;
    return 0;
}

void fillMarkerValues(mon::GraphModel& model, const lnk::SystemImage& image, int wave, int windowNo)
{
    // Out-of-range wave and window numbers are clamped to the nearest slot rather than rejected,
    // so the marker array is always filled.
    const size_t v = static_cast<size_t>(std::clamp(wave, 0, kGrpWaveSlots - 1));
    const size_t w = static_cast<size_t>(std::clamp(windowNo, 0, kGrpWindowCount - 1));
    // The marker order is: 0 the high threshold, 1 the self-trigger level, 2 the low threshold, 3
    // and 4 the cursors, and 5 and 6 the delays.
    model.axes.gAryMarkerValue[0] = model.axes.gAryThresholdH[v];
    model.axes.gAryMarkerValue[1] = image.gTypParamImage.dblSelfTriggerLevel;
    model.axes.gAryMarkerValue[2] = model.axes.gAryThresholdL[v];
    model.axes.gAryMarkerValue[3] = model.axes.gAryCursor1[w];
    model.axes.gAryMarkerValue[4] = model.axes.gAryCursor2[w];
    model.axes.gAryMarkerValue[5] = image.gTypParamImage.lngDelayTime;
    model.axes.gAryMarkerValue[6] = image.gTypParamImage.lngDelaySampleTime;
}

double cursorFraction(double t0, double t5, double time)
{
    if (t5 == t0)
        return 0;
    // The time is held between the labels whichever way round they are, so the result stays within
    // 0..1. E.g. t0 = -10 and t5 = 40 with time 15 gives 1 - 25/50 = 0.5; time 60 is held at 40
    // and gives 1.
    const double c = std::clamp(time, std::min(t0, t5), std::max(t0, t5));
    return 1 - (t5 - c) / (t5 - t0);
}

bool clampCursorTimes(mon::GraphModel& model, int windowNo)
{
    const size_t w = static_cast<size_t>(std::clamp(windowNo, 0, kGrpWindowCount - 1));
    // E.g. with 10 per division and sampling position 1 the span is -10 to 40, so a cursor at 55
    // moves to 40 and the function returns true.
    double from = -(model.axes.gDblTimePerDiv * model.run.gIntSamplingIchi);
    double to = from + 5 * model.axes.gDblTimePerDiv;
    // When the one-shot flag is -1, the span becomes the sensor panel's minimum plus five of its
    // divisions.
    if (model.run.sensorPanel.pboOneFlg == -1) {
        from = model.run.sensorPanel.pdblBeforeMinSca;
        to = from + 5 * model.run.sensorPanel.pdblBeforeSca;
    }
    bool moved = false;
    for (double* t : {&model.axes.gAryCursor1[w], &model.axes.gAryCursor2[w]}) {
        const double held = std::clamp(*t, std::min(from, to), std::max(from, to));
        if (held != *t) {
            *t = held;
            moved = true;
        }
    }
    return moved;
}

} // namespace mon

double fnkCurDataGet(mon::GraphModel& model, const lnk::SystemImage& image, double cursorTime, int wave)
{
    using namespace mon;
    if (model.settings.gAryTargetOut[0] == -1 || wave < 0 || wave >= kGrpWaveSlots)
        return kNoValue;
    // A negative origin is reset to 0, and the reset is kept in the model.
    if (model.axes.gDblCursorOrigin < 0)
        model.axes.gDblCursorOrigin = 0;
    const double d = core::roundDecimalNumber(cursorTime - model.axes.gDblCursorOrigin, 1, 3);
    // d has two decimals; 100 x d lies a hair off its whole number in binary (0.29
    // gives 28.999...), so the place is the nearest whole number, not the cut one.
    const double start = static_cast<double>(plat::vbRoundHalfEven(100 * d).value_or(-1));
    // Times outside the ring have no sample.
    if (start < 0 || start > kRingSize - 1)
        return kNoValue;
    // The wave's output is mapped to its judgement unit; only the low byte of that unit is
    // compared with the head below.
    const int slot = judgeUnitOfOutput(model.settings.gAryTargetOut[static_cast<size_t>(wave)]);
    int found = -1;
    // The search runs backwards from the cursor's place to the ring start and stops at the first
    // reset or zero head, so a sample before a break or an empty place is never used.
    for (int i = static_cast<int>(start); i >= 0; --i) {
        const double headValue = model.buffers().gAryWaveRing1.head[static_cast<size_t>(i)];
        if (headValue == kResetHead || headValue == 0)
            break;
        const lnk::HeadWord head = lnk::HeadWord::fromStored(headValue);
        if (head.unit() == (slot & 0xFF) && head.channel() == image.gIntUnitNo) {
            found = i;
            break;
        }
    }
    if (found < 0)
        return kNoValue;
    // When the scale gives a step r of at least 1, a set over flag in any of the r heads of the
    // block computed from found makes the value count as none; a step below 1 skips this check.
    const long r = fnkGetScale(model, model.settings.gLngScaleX) / 10;
    if (r > 0) {
        const int64_t first = 50LL * (found / r);
        for (int64_t i = first; i < first + r && i < kRingSize; ++i)
            if (lnk::HeadWord::fromStored(model.buffers().gAryWaveRing1.head[static_cast<size_t>(i)]).over())
                return kNoValue;
    }
    // The raw sample is returned; valueText and differenceText divide it by the wave factor.
    return model.buffers().gAryWaveRing1.value[static_cast<size_t>(found)];
}
