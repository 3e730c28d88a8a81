#include "monitoring/logging/log_hooks.h"

#include "frame/core/interface_state.h"
#include "frame/shell/main_window_globals.h"
#include "frame/shell/screen_registry.h"
#include "platform/controls/form.h"
#include "frame/config/app_config.h"
#include "monitoring/graph/graph_dialogs.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/graph/graph_state.h"

namespace {

LogScreenHooks defaults()
{
    LogScreenHooks h;
    h.selectOutputs = [] { return false; };
    // A graph run is stopped as its own Stop does it (the block padded, the panels
    // refreshed), and its data flag cleared.
    h.graphAcquisitionRunning = [] { return mon::sensorPanel.Now_Getting_Data == -1; };
    h.stopGraphAcquisition = [] {
        if (mon::graphRunning())
            subGrpStart();
        mon::sensorPanel.Now_Getting_Data = 0;
    };
    h.setDigitalPolling = [](bool on) { shell::screenRegistry().modeScreen(ScreenMain).setTimerInterval(on ? 1 : 0); };
    h.raiseDigitalDisplay = [] {
        if (ctl::Form* display = shell::screenIfCreated(QStringLiteral("frmDigMain")); display && display->visible())
            display->raise();
    };
    // The graph acquisition panel's steps of the active window's scale and centre.
    h.stepScaleY = [](int direction) { mon::scaleStep(direction); };
    h.stepCentre = [](int direction) { mon::centreStep(direction); };
    h.enterCentreValue = [] {
        mon::showCentreInput(QStringLiteral("lbl_LoggingOffset"));
        return true;
    };
    h.configurationPending = [] { return fnkCompareConfig10() != 0; };
    return h;
}

LogScreenHooks& hooks()
{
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
