/*
 * Turns the channel, model and settings facts into the shown, enabled and checked state of the
 * graph mode menu. It also decides from the current channel's HOLD parameters whether the hold
 * graph is allowed. The multi-channel items depend on a fixed list of model labels, each with a
 * least firmware version.
 */
#include "monitoring/graph/graph_mode_menu.h"

#include "link/system_image.h"
#include "monitoring/shared/type_columns.h"

#include <algorithm>

namespace mon {

namespace {

// Models whose firmware shows the multi-channel graphs, with the first version that does.
bool multiChannelModel(const QString& model, double version)
{
    if (model == QLatin1String("KQ-MV1-R"))
        return true;
    if (model == QLatin1String("KQ-MV2"))
        return version >= 1.4;
    if (model == QLatin1String("KQ-MV3"))
        return version >= 1.1;
    if (model == QLatin1String("KR-MV5") || model == QLatin1String("KQ-MV4") || model == QLatin1String("KS-MV6"))
        return version >= 1;
    return false;
}

} // namespace

GrpModeMenuState grpModeMenuState(const GrpModeMenuInput& in)
{
    GrpModeMenuState s;
    // An offline start hides the whole menu and keeps the option as the checked item, with every
    // other field left at its default.
    s.checked = in.graphOption;
    if (in.offlineStart) {
        s.menuVisible = false;
        return s;
    }
    s.menuEnabled = true;
    s.multiEnabled = in.channelCount >= 2 && in.channelCount <= 8 && multiChannelModel(in.modelLabel, in.version)
                     && in.calculationFunction == 0;
    s.holdEnabled = in.holdAllowed;
    // When hold is not allowed, a checked hold item falls back to normal; a checked multi-channel
    // item is kept.
    if (!s.holdEnabled && s.checked == 1)
        s.checked = 0;
    s.multiVisible = in.channelCount > 1;
    return s;
}

bool fnkHoldGrpEnabled(const lnk::SystemImage& image)
{
    // A negative current channel counts as channel 0, and a channel past the type array counts as
    // type 0.
    const size_t ch = static_cast<size_t>(std::max<int>(image.gIntCurCh, 0));
    const int type = ch < image.gAryAmpType.size() ? image.gAryAmpType[ch] : 0;
    const int32_t hold = image.gTypParamImage.lngHold;
    // Hold must be set and must not be the type's without-peak value. It must also not be closed
    // by a set forfend on a type where forfend closes hold.
    return hold != 0 && hold != kHoldWithoutPeak.of(type)
           && !(kForfendClosesHold.of(type) && image.gTypParamImage.lngForfend != 0);
}

} // namespace mon
