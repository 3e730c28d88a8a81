/*
 * Builds the default logging-screen hooks and keeps one shared set. The defaults reach the graph
 * and main mode screens through the screen registry. They raise the digital display only when it
 * exists and is visible, and they step the active graph window's scale index or centre. The set is
 * created on first use; resetting replaces every hook with a fresh default.
 */
#include "monitoring/log_hooks.h"

#include "frame/core/interface_state.h"
#include "frame/shell/main_window_globals.h"
#include "frame/shell/screen_registry.h"
#include "platform/controls/form.h"
#include "frame/config/view_file_globals.h"
#include "link/param_image.h"
#include "monitoring/graph_scale.h"

#include <algorithm>

namespace {

LogScreenHooks defaults()
{
    LogScreenHooks h;
    h.selectOutputs = [] { return false; };
    h.graphAcquisitionRunning = [] { return shell::screenRegistry().modeScreen(ScreenGraph).acquisitionRunning(); };
    h.stopGraphAcquisition = [] { shell::screenRegistry().modeScreen(ScreenGraph).stopAcquisition(); };
    // Polling on is timer interval 1, off is interval 0.
    h.setDigitalPolling = [](bool on) { shell::screenRegistry().modeScreen(ScreenMain).setTimerInterval(on ? 1 : 0); };
    h.raiseDigitalDisplay = [] {
        if (ctl::Form* display = shell::screenIfCreated(QStringLiteral("frmDigMain")); display && display->visible())
            display->raise();
    };
    h.stepScaleY = [](int direction) {
        int32_t& index = gAryScaleY[mon::activeGraphWindow()];
        // Direction 0 raises the index, a smaller step; the result is clamped to 0..24, then top
        // and bottom follow.
        index = std::clamp(index + (direction == 0 ? 1 : -1), 0, kScaleYIndexMax);
        subCalcScaleYTopBot();
    };
    h.stepCentre = [](int direction) {
        double step = 0, factor = 1;
        fnkScaleYStep(step, factor);
        double& centre = gAryOffSet[mon::activeGraphWindow()];
        const double next = centre + (direction == 0 ? step : -step);
        // The centre moves one step only while it stays within the channel's value limits;
        // otherwise it stays, but top and bottom are still recomputed.
        if (next <= gTypParamImage.dblValueMax && next >= gTypParamImage.dblValueMin)
            centre = next;
        subCalcScaleYTopBot();
    };
    return h;
}

LogScreenHooks& hooks()
{
    // Built on the first call, so registry lookups in the defaults run only when a hook is called.
    static LogScreenHooks h = defaults();
    return h;
}

} // namespace

LogScreenHooks& mon::logScreenHooks()
{
    return hooks();
}

void mon::resetLogScreenHooks()
{
    hooks() = defaults();
}
