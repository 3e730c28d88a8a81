#include "monitoring/log_hooks.h"

#include "frame/main_window_globals.h"
#include "frame/view_file_globals.h"
#include "link/param_image.h"
#include "monitoring/graph_scale.h"

#include <algorithm>

namespace {

LogScreenHooks defaults()
{
    LogScreenHooks h;
    h.stepScaleY = [](int direction) {
        int32_t& index = gAryScaleY[activeGraphWindow()];
        index = std::clamp(index + (direction == 0 ? 1 : -1), 0, kScaleYIndexMax);
        subCalcScaleYTopBot();
    };
    h.stepCentre = [](int direction) {
        double step = 0, factor = 1;
        fnkScaleYStep(step, factor);
        double& centre = gAryOffSet[activeGraphWindow()];
        const double next = centre + (direction == 0 ? step : -step);
        if (next <= gTypParamImage.dblValueMax && next >= gTypParamImage.dblValueMin)
            centre = next;
        subCalcScaleYTopBot();
    };
    return h;
}

LogScreenHooks& hooks()
{
    static LogScreenHooks h = defaults();
    return h;
}

} // namespace

LogScreenHooks& logScreenHooks()
{
    return hooks();
}

void subResetLogScreenHooks()
{
    hooks() = defaults();
}
