// The graph screen's keys of the view file, in the order they are written, and the
// values derived from them.
#include "monitoring/graph/graph_view_fields.h"

#include "frame/config/view_file.h"
#include "frame/config/app_config.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_settings.h"
#include "link/param_image.h"
#include "monitoring/graph/graph_view_globals.h"
#include "monitoring/shared/graph/graph_state.h"

#include <cmath>
#include <type_traits>

double gDblDpMin = 0;
double gDblDpMax = -1;

namespace {

using Outputs = std::array<int, kGrpArrayCount>;
using Units = std::array<int32_t, kGrpArrayCount>;

// Every element -1, then the first one value: one wave of that output or unit.
template <typename T>
std::function<void(std::array<T, kGrpArrayCount>&)> firstOnly(T first)
{
    return [first](std::array<T, kGrpArrayCount>& a) {
        a.fill(-1);
        a[0] = first;
    };
}

// While a loaded wave file holds the graph windows, the live graph's own settings are
// held aside: the file keeps those, never the loaded layout.
template <typename T>
cfg::ViewField liveSetting(cfg::ViewField field, const T& heldAside)
{
    field.text = [live = field.text, &heldAside] {
        if (gIntLiveSettingsSaved != -1)
            return live();
        if constexpr (std::is_arithmetic_v<T>)
            return cfg::wholeText(heldAside);
        else
            return cfg::listText(heldAside);
    };
    return field;
}

// An output or a unit the configuration does not name is none (-1).
cfg::ViewRange outputOrNone()
{
    cfg::ViewRange r = cfg::choiceOf(-1, INT32_MAX, -1);
    r.upper = []() -> std::optional<int64_t> {
        if (gTypAppConfig.lngAmpCountMax <= 0)
            return std::nullopt;
        return int64_t{gTypAppConfig.lngAmpCountMax} - 1;
    };
    return r;
}

cfg::ViewRange unitOrNone()
{
    cfg::ViewRange r = cfg::choiceOf(-1, INT32_MAX, -1);
    r.upper = []() -> std::optional<int64_t> {
        if (gTypAppConfig.strUnit.isEmpty())
            return std::nullopt;
        return int64_t{gTypAppConfig.strUnit.size()} - 1;
    };
    return r;
}

cfg::ViewFieldTable makeTable()
{
    cfg::ViewFieldTable t;
    cfg::ViewField dpMin = cfg::realField("GRAPH", "DPMIN", gDblDpMin, 0);
    cfg::ViewField dpMax = cfg::realField("GRAPH", "DPMAX", gDblDpMax, -1);
    // The stored display range is the current channel's, in device units. A range the
    // image never read (a read that failed, the start before any) keeps the one stored.
    dpMin.text = [] {
        return cfg::viewNumberText(lnk::displayRangeKnown ? gTypParamImage.dblRangeMin * gTypParamImage.dblPointFactor
                                                          : gDblDpMin);
    };
    dpMax.text = [] {
        return cfg::viewNumberText(lnk::displayRangeKnown ? gTypParamImage.dblRangeMax * gTypParamImage.dblPointFactor
                                                          : gDblDpMax);
    };
    t.fields = {
        // A scale the file does not hold stays as it is.
        cfg::listField("GRAPH", "OffSet", gAryOffSet),
        cfg::listField("GRAPH", "ScaleY", gAryScaleY, cfg::heldWithin(-1, 24)),
        cfg::wholeField<int32_t>("GRAPH", "ScaleX", gLngScaleX, 4, cfg::heldWithin(0, 8)),
        cfg::listField("GRAPH", "ScaleYTop", gAryScaleYTop),
        cfg::listField("GRAPH", "ScaleYBot", gAryScaleYBot),
        dpMin,
        dpMax,
        cfg::wholeField("GRAPH", "GraphOption", gIntGraphOption, 0, cfg::choiceOf(0, 3, 0)),
        liveSetting(cfg::wholeField("GRAPH", "WaveNumber", gIntWaveNumber, 1, cfg::heldWithin(1, 5)), gIntSavedWaveNumber),
        liveSetting(cfg::wholeField("GRAPH", "DisplayNumber", gIntDisplayNumber, 1, cfg::heldWithin(1, 5)),
                    gIntSavedDisplayNumber),
        liveSetting(cfg::wholeField("GRAPH", "DrawMode", gIntDrawMode, 0, cfg::choiceOf(0, 2, 0)), gIntSavedDrawMode),
        liveSetting(cfg::wholeField("GRAPH", "DrawTarget", gIntDrawTarget, 0, cfg::choiceOf(0, 1, 0)), gIntSavedDrawTarget),
        liveSetting(cfg::wholeField("GRAPH", "GrpDraw", gIntGrpDraw, 0, cfg::choiceOf(0, 1, 0)), gIntSavedGrpDraw),
        cfg::wholeField("GRAPH", "ParticleType", gIntParticleType, 0, cfg::choiceOf(0, 2, 0)),
        cfg::wholeField("GRAPH", "GrpType", gIntGrpType, 0, cfg::choiceOf(0, 1, 0)),
        liveSetting(cfg::listField("GRAPH", "TargetOut", gAryTargetOut, outputOrNone(), firstOnly<int>(0),
                                    cfg::everyElement<int, kGrpArrayCount>(-1)),
                    gArySavedTargetOut),
        cfg::listField("GRAPH", "GraphUnit", gAryGraphUnit, unitOrNone(), firstOnly<int32_t>(2),
                       cfg::everyElement<int32_t, kGrpArrayCount>(-1)),
    };
    t.afterRead = [](const QString&, const cfg::ViewFieldsRead& read) {
        gLngScaleXLive = gLngScaleX > 3 ? gLngScaleX : 4;
        // A stored display range is only used together with the scales it was saved with.
        const bool scalesPresent = read.held(&gAryOffSet) && read.held(&gAryScaleY) && read.held(&gAryScaleYTop)
                                   && read.held(&gAryScaleYBot);
        if (!scalesPresent || cfg::viewNumberText(std::fabs(gAryOffSet[0])).size() > 12) {
            gDblDpMax = -1;
            gDblDpMin = 0;
        }
        gIntGrpWindowCount = gIntDisplayNumber;
    };
    // While a wave file is overlaid, one wave of the live output is stored.
    t.beforeWrite = [] {
        if (cfg::viewFileSources.graphDrawFlag && cfg::viewFileSources.graphDrawFlag() == 1) {
            gIntWaveNumber = 1;
            gIntDrawTarget = 0;
        }
    };
    t.resetDerived = [] {
        gLngScaleXLive = 4;
        gIntGrpWindowCount = 1;
    };
    return t;
}

} // namespace

const cfg::ViewFieldTable& mon::graphViewFields()
{
    static const cfg::ViewFieldTable table = makeTable();
    return table;
}

void mon::resetGraphViewGlobals()
{
    gDblDpMin = 0;
    gDblDpMax = -1;
}
