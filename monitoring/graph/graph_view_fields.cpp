// The graph screen's keys of the view file, in the order they are written, and the
// values derived from them.
#include "monitoring/graph/graph_view_fields.h"

#include "frame/config/app_config.h"
#include "frame/config/view_file_globals.h"
#include "link/system_image.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/graph/graph_window_scales.h"

#include <cmath>
#include <type_traits>

namespace {

using Outputs = std::array<int, kGrpArrayCount>;
using Units = std::array<int32_t, kGrpArrayCount>;

// Every element -1, then the first one value: one wave of that output or unit.
template <typename T>
std::array<T, kGrpArrayCount> firstOnly(T first)
{
    std::array<T, kGrpArrayCount> a;
    a.fill(-1);
    a[0] = first;
    return a;
}

// While a loaded wave file holds the graph windows, the live graph's own settings are
// held aside: the file keeps those, never the loaded layout.
template <typename T>
class LiveSettingText final : public cfg::ViewFieldWithOwnText {
public:
    LiveSettingText(mon::GraphModel& model, std::shared_ptr<const cfg::ViewFieldValue> value, const T& heldAside)
        : ViewFieldWithOwnText(std::move(value)), model_(model), heldAside_(heldAside)
    {
    }
    QString text() const override
    {
        if (model_.run.gIntLiveSettingsSaved != -1)
            return ownText();
        if constexpr (std::is_arithmetic_v<T>)
            return cfg::wholeText(heldAside_);
        else
            return cfg::listText(heldAside_);
    }

private:
    const mon::GraphModel& model_;
    const T& heldAside_;
};

template <typename T>
cfg::ViewField liveSetting(mon::GraphModel& model, cfg::ViewField field, const T& heldAside)
{
    field.value = std::make_shared<LiveSettingText<T>>(model, field.value, heldAside);
    return field;
}

// The stored display range is the current channel's, in device units. A range the
// image never read (a read that failed, the start before any) keeps the one stored.
class DisplayRangeText final : public cfg::ViewFieldWithOwnText {
public:
    DisplayRangeText(std::shared_ptr<const cfg::ViewFieldValue> value, const lnk::SystemImage& image,
                     double typParamImage::*range)
        : ViewFieldWithOwnText(std::move(value)), image_(image), range_(range)
    {
    }
    QString text() const override
    {
        if (!image_.displayRangeKnown)
            return ownText();
        const typParamImage& params = image_.gTypParamImage;
        return cfg::viewNumberText(params.*range_ * params.dblPointFactor);
    }

private:
    const lnk::SystemImage& image_;
    double typParamImage::*range_;
};

cfg::ViewField displayRange(cfg::ViewField field, const lnk::SystemImage& image, double typParamImage::*range)
{
    field.value = std::make_shared<DisplayRangeText>(field.value, image, range);
    return field;
}

// A window whose range is still awaited from its channel's amplifier shows its output
// type's default scale: that one is kept as not stored (-1), so that the next start
// chooses the scale again.
class ScaleYText final : public cfg::ViewFieldWithOwnText {
public:
    ScaleYText(std::shared_ptr<const cfg::ViewFieldValue> value, const mon::GraphModel& model)
        : ViewFieldWithOwnText(std::move(value)), model_(model)
    {
    }
    QString text() const override
    {
        std::array<int32_t, kGrpArrayCount> kept = model_.settings.gAryScaleY;
        const std::array<bool, kGrpWindowCount>& awaited = model_.axes.rangeAwaited;
        for (size_t w = 0; w < awaited.size() && w < kept.size(); ++w)
            if (awaited[w])
                kept[w] = -1;
        return cfg::listText(kept);
    }

private:
    const mon::GraphModel& model_;
};

cfg::ViewField scaleYField(mon::GraphModel& model)
{
    cfg::ViewField field = cfg::listField("GRAPH", "ScaleY", model.settings.gAryScaleY, cfg::heldWithin(-1, 24));
    field.value = std::make_shared<ScaleYText>(field.value, model);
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

} // namespace

// The values derived from the graph's keys, and what a stored overlay keeps.
class mon::GraphViewFields::Rules final : public cfg::ViewTableRules {
public:
    explicit Rules(GraphModel& model) : s(model.settings), model_(model) {}
    void afterRead(const QString&, const cfg::ViewFieldsRead& read) const override
    {
        s.gLngScaleXLive = s.gLngScaleX > 3 ? s.gLngScaleX : 4;
        // A stored display range is only used together with the scales it was saved with.
        const bool scalesPresent = read.held(&s.gAryOffSet) && read.held(&s.gAryScaleY) && read.held(&s.gAryScaleYTop)
                                   && read.held(&s.gAryScaleYBot);
        if (!scalesPresent || cfg::viewNumberText(std::fabs(s.gAryOffSet[0])).size() > 12) {
            s.gDblDpMax = -1;
            s.gDblDpMin = 0;
        }
        gIntGrpWindowCount = s.gIntDisplayNumber;
    }
    // While a wave file is overlaid, one wave of the live output is stored.
    void beforeWrite() const override
    {
        if (model_.run.sensorPanel.piDrawFlag == 1) {
            gIntWaveNumber = 1;
            s.gIntDrawTarget = 0;
        }
    }
    void resetDerived() const override
    {
        s.gLngScaleXLive = 4;
        gIntGrpWindowCount = 1;
    }

private:
    GraphSettings& s;
    GraphModel& model_;
};

mon::GraphViewFields::GraphViewFields(GraphModel& model, const lnk::SystemImage& image) : rules_(std::make_unique<Rules>(model))
{
    GraphSettings& s = model.settings;
    cfg::ViewFieldTable& t = table_;
    const cfg::ViewField dpMin = displayRange(cfg::realField("GRAPH", "DPMIN", s.gDblDpMin, 0), image, &typParamImage::dblRangeMin);
    const cfg::ViewField dpMax = displayRange(cfg::realField("GRAPH", "DPMAX", s.gDblDpMax, -1), image, &typParamImage::dblRangeMax);
    t.fields = {
        // A scale the file does not hold stays as it is.
        cfg::listField("GRAPH", "OffSet", s.gAryOffSet),
        scaleYField(model),
        cfg::wholeField<int32_t>("GRAPH", "ScaleX", s.gLngScaleX, 4, cfg::heldWithin(0, 8)),
        cfg::listField("GRAPH", "ScaleYTop", s.gAryScaleYTop),
        cfg::listField("GRAPH", "ScaleYBot", s.gAryScaleYBot),
        dpMin,
        dpMax,
        cfg::wholeField("GRAPH", "GraphOption", gIntGraphOption, 0, cfg::choiceOf(0, 3, 0)),
        liveSetting(model, cfg::wholeField("GRAPH", "WaveNumber", gIntWaveNumber, 1, cfg::heldWithin(1, 5)),
                    model.run.gIntSavedWaveNumber),
        liveSetting(model, cfg::wholeField("GRAPH", "DisplayNumber", s.gIntDisplayNumber, 1, cfg::heldWithin(1, 5)),
                    model.run.gIntSavedDisplayNumber),
        liveSetting(model, cfg::wholeField("GRAPH", "DrawMode", s.gIntDrawMode, 0, cfg::choiceOf(0, 2, 0)),
                    model.run.gIntSavedDrawMode),
        liveSetting(model, cfg::wholeField("GRAPH", "DrawTarget", s.gIntDrawTarget, 0, cfg::choiceOf(0, 1, 0)),
                    model.run.gIntSavedDrawTarget),
        liveSetting(model, cfg::wholeField("GRAPH", "GrpDraw", s.gIntGrpDraw, 0, cfg::choiceOf(0, 1, 0)),
                    model.run.gIntSavedGrpDraw),
        cfg::wholeField("GRAPH", "ParticleType", s.gIntParticleType, 0, cfg::choiceOf(0, 2, 0)),
        cfg::wholeField("GRAPH", "GrpType", gIntGrpType, 0, cfg::choiceOf(0, 1, 0)),
        liveSetting(model, cfg::listField("GRAPH", "TargetOut", s.gAryTargetOut, outputOrNone(), firstOnly<int>(0),
                                           cfg::everyElement<int, kGrpArrayCount>(-1)),
                    model.run.gArySavedTargetOut),
        cfg::listField("GRAPH", "GraphUnit", gAryGraphUnit, unitOrNone(), firstOnly<int32_t>(2),
                       cfg::everyElement<int32_t, kGrpArrayCount>(-1)),
    };
    t.rules = rules_.get();
}

mon::GraphViewFields::~GraphViewFields() = default;

void mon::resetGraphDisplayRange(GraphModel& model)
{
    model.settings.gDblDpMin = 0;
    model.settings.gDblDpMax = -1;
}
