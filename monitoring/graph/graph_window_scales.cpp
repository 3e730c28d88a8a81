/*
 * Sets each graph window's vertical scale and unit from the display range of the output the window
 * shows. windowOutput picks the output, and rangeSourceOf picks where the range comes from: the
 * current channel's image, another channel's amplifier read online through RangeAreas, or the
 * defaults of the channel's amplifier type. defaultScaleOfWindow turns that range into a scale
 * index, a centre and then top and bottom, and pushes them to the window's graph control.
 * followWindowOutputs and readAwaitedRanges run this over the windows, guided by
 * model.axes.scaleOutputs and rangeAwaited and by the user-set flags, which they share with the
 * rest of the graph code.
 */
#include "monitoring/graph/graph_window_scales.h"

#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "frame/shell/main_window_globals.h"
#include "link/amp_catalogue.h"
#include "link/reply_decoding.h"
#include "link/range_areas.h"
#include "link/system_image.h"
#include "frame/config/app_config.h"
#include "monitoring/graph/graph_redraw.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/shared/type_columns.h"
#include "platform/com/igraph.h"
#include "platform/controls/combo_box.h"

#include <algorithm>
#include <map>

namespace mon {


namespace {

// The decimal code ("D3") and the display range ("D1", "D2") of a channel as its
// amplifier holds them, the range in shown units; false when a read fails.
bool readChannelRange(lnk::RangeAreas& access, int channel, typParamImage& image)
{
    // The decimal code is read first because its factor converts the two range values. code and
    // factor start from the image's values.
    const lnk::Answer point = access.readRangeArea(QStringLiteral("D3"), channel);
    long code = image.lngPoint;
    double factor = image.dblPointFactor;
    // Only an answer with code "0000" whose reply decodes is accepted. Any failure returns false
    // before image is touched.
    if (point.code != QLatin1String("0000") || !lnk::decodePointReply(point.reply, code, factor))
        return false;
    double range[2] = {0, 0};
    const char* areas[2] = {"D1", "D2"};
    // areas[0] ("D1") fills range[0], which becomes the maximum, and areas[1] ("D2") fills
    // range[1], which becomes the minimum.
    for (int i = 0; i < 2; ++i) {
        const lnk::Answer answer = access.readRangeArea(QString::fromLatin1(areas[i]), channel);
        if (answer.code != QLatin1String("0000") || !fnkDecodeBlockValue(answer.reply, range[i]))
            return false;
    }
    // image is written only after all three reads have succeeded, so on failure the caller still
    // holds its unchanged copy.
    image.lngPoint = static_cast<int32_t>(code);
    image.dblPointFactor = factor;
    image.dblRangeMax = lnk::divideByFactor(range[0], factor);
    image.dblRangeMin = lnk::divideByFactor(range[1], factor);
    return true;
}

} // namespace

int windowOutput(mon::GraphModel& model, int n)
{
    if (n < 0 || n >= kGrpWindowCount)
        return -1;
    // With draw mode 2, window n shows gAryTargetOut[n]. In any other mode every window shows
    // gAryTargetOut[0]; in mode 1, for example, window 3 takes gAryTargetOut[0].
    return model.settings.gAryTargetOut[static_cast<size_t>(model.settings.gIntDrawMode == 2 ? n : 0)];
}

namespace {

// Another channel's settings are not held: its amplifier holds its range. Without a
// current channel (nothing detected) the image holds the only settings.
bool anotherChannel(const lnk::SystemImage& image, int channel)
{
    // Example: current channel 2, channel 3 and five type entries give true. A current channel of
    // 0, the same channel, or a channel past the type table give false, and the image's own
    // settings are used.
    return channel >= 1 && image.gIntCurCh >= 1 && channel != image.gIntCurCh
           && channel < static_cast<int>(image.gAryAmpType.size());
}

typParamImage rangeOfChannel(lnk::RangeAreas& access, int channel, bool read)
{
    const lnk::SystemImage& image = access.image();
    if (!anotherChannel(image, channel))
        return image.gTypParamImage;
    typParamImage settings = image.gTypParamImage;
    // The amplifier is asked only when reading is wanted and the link is online. A failed read
    // falls through to the type defaults applied over the copied image.
    if (read && image.gLngOnline != 0 && readChannelRange(access, channel, settings))
        return settings;
    // Without an answer, the default settings of its type.
    for (const lnk::ImageValue& v : lnk::ampTypeRow(image.gAryAmpType[static_cast<size_t>(channel)]).defaults)
        v.applyTo(settings);
    return settings;
}

} // namespace

// Output k is channel k + 1, the same mapping rangeSourceOf uses.
bool rangeReadFromItsAmplifier(const lnk::SystemImage& image, int output)
{
    return image.gLngOnline != 0 && anotherChannel(image, output + 1);
}

typParamImage rangeSourceOf(lnk::RangeAreas& access, int output, bool readOtherChannel)
{
    typParamImage image = rangeOfChannel(access, output + 1, readOtherChannel);
    // Particle counts are whole numbers, whatever decimal code the settings hold.
    if (output >= 0 && kParticleSizes.of(access.image().ampTypeOf(output + 1))) {
        image.lngPoint = 4;
        image.dblPointFactor = 1;
    }
    return image;
}

void defaultScaleOfWindow(mon::GraphModel& model, lnk::RangeAreas& access, int n, const typParamImage* given)
{
    if (n < 0 || n >= kGrpWindowCount)
        return;
    const int output = windowOutput(model, n);
    const size_t w = static_cast<size_t>(n);
    // The output is recorded and the wait cleared before the user checks, so a scale or unit the
    // user set still counts as belonging to the new output.
    model.axes.scaleOutputs[w] = output;
    model.axes.rangeAwaited[w] = false;
    // What the user set is the window's own: only the rest follows the output.
    if (!model.axes.unitSetByUser[w])
        unitOfWindowOutput(model, access.image(), n);
    if (model.axes.scaleSetByUser[w])
        return;
    const typParamImage source = given ? *given : rangeSourceOf(access, output);
    // An index below 0 leaves gAryScaleY at -1 and the offset unchanged. Otherwise the offset is
    // the range's centre, e.g. max 100 and min -20 give 40.
    const int index = defaultScaleYIndexFor(source.lngPoint, source.dblRangeMax, source.dblRangeMin);
    model.settings.gAryScaleY[w] = -1;
    if (index >= 0) {
        model.settings.gAryScaleY[w] = index;
        model.settings.gAryOffSet[w] = (source.dblRangeMax + source.dblRangeMin) / 2;
    }
    // subCalcScaleYTopBot is run with shell::activeGraphNumber set to this window, then the
    // previous value is put back.
    const int active = shell::activeGraphNumber;
    shell::activeGraphNumber = n;
    subCalcScaleYTopBot(model);
    showWindowScaleY(model, w);
    shell::activeGraphNumber = active;
}

void showWindowScaleY(mon::GraphModel& model, std::size_t w)
{
    // Does nothing when the window has no view or its view has no graph control.
    if (GraphWindowView* view = windowView(static_cast<int>(w)))
        if (qcom::IGraph* act = view->actGrp1()) {
            act->put_pdblScaleYTop(model.settings.gAryScaleYTop[w]);
            act->put_pdblScaleYBot(model.settings.gAryScaleYBot[w]);
        }
}

void unitOfWindowOutput(mon::GraphModel& model, const lnk::SystemImage& image, int n)
{
    const int output = windowOutput(model, n);
    if (output < 0)
        return;
    const int entry = kUnitEntry.of(image.ampTypeOf(output + 1));
    // An entry past the configured unit list is ignored. gAryGraphUnit is set even when no window
    // exists, but the combo box only takes an index it holds.
    if (entry >= gTypAppConfig.strUnit.size())
        return;
    gAryGraphUnit[static_cast<size_t>(n)] = entry;
    if (FrmGrpA* window = grpWindow(n); window && entry < window->CmbUnit->listCount()) {
        window->CmbUnit->setListIndex(entry);
        window->subSetGrpUnit();
    }
}

void scalesKeptForOutputs(mon::GraphModel& model)
{
    // Nothing is read here: marking the current outputs lets followWindowOutputs skip these
    // windows until an output changes.
    for (int n = 0; n < kGrpWindowCount; ++n)
        model.axes.scaleOutputs[static_cast<size_t>(n)] = windowOutput(model, n);
}

bool followWindowOutputs(mon::GraphModel& model, lnk::RangeAreas& access)
{
    bool any = false;
    for (int n = 0; n < std::clamp(gIntGrpWindowCount, 0, kGrpWindowCount); ++n) {
        const int kept = model.axes.scaleOutputs[static_cast<size_t>(n)];
        const bool awaited = model.axes.rangeAwaited[static_cast<size_t>(n)];
        // A window is skipped when it has no output, or when it is not awaited and its kept output
        // is -2 or equals the one it shows now.
        if (windowOutput(model, n) < 0 || (!awaited && (kept == -2 || kept == windowOutput(model, n))))
            continue;
        defaultScaleOfWindow(model, access, n);
        any = true;
    }
    return any;
}

bool readAwaitedRanges(mon::GraphModel& model, lnk::RangeAreas& access)
{
    // Another channel's range is read from its amplifier once, whatever number of
    // windows show its output.
    std::map<int, typParamImage> sources;
    bool any = false;
    for (int n = 0; n < kGrpWindowCount; ++n) {
        const size_t w = static_cast<size_t>(n);
        if (!model.axes.rangeAwaited[w])
            continue;
        // Only windows within gIntGrpWindowCount, clamped to 0..kGrpWindowCount, are served.
        if (n >= std::clamp(gIntGrpWindowCount, 0, kGrpWindowCount) || model.axes.scaleSetByUser[w]) {
            // A window out of use waits for its first use; a scale the user set is his.
            if (model.axes.scaleSetByUser[w])
                model.axes.rangeAwaited[w] = false;
            continue;
        }
        const int output = windowOutput(model, n);
        auto source = sources.find(output);
        if (source == sources.end())
            source = sources.emplace(output, rangeSourceOf(access, output)).first;
        defaultScaleOfWindow(model, access, n, &source->second);
        any = true;
    }
    return any;
}

} // namespace mon
