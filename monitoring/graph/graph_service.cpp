/*
 * Answers the other monitoring screens' requests about the graph by forwarding each one to the
 * graph screen's functions, most of them given host_; the service keeps no state beyond that
 * reference.
 */
#include "monitoring/graph/graph_service.h"

#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_settings.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/graph/graph_redraw.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/graph/graph_window_scales.h"
#include "monitoring/graph/wave_load_windows.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/controls/label.h"
#include "platform/vb_number.h"

using mon::GraphScreenService;

bool GraphScreenService::running()
{
    return mon::graphRunning();
}

void GraphScreenService::stopRun()
{
    mon::stopGraphRun(host_);
}

void GraphScreenService::restartTimer()
{
    // Flag 0 re-arms the acquisition timer and locks the screens again.
    tmrgrpData_TimerOnOff(host_, 0);
}

void GraphScreenService::clearData()
{
    subGrapInit();
}

void GraphScreenService::startStop()
{
    subGrpStart(host_);
}

void GraphScreenService::stepScaleY(int direction)
{
    mon::scaleStep(host_, direction);
}

void GraphScreenService::stepCentre(int direction)
{
    mon::centreStep(host_, direction);
}

void GraphScreenService::showScaleY(std::size_t window)
{
    mon::showWindowScaleY(window);
}

void GraphScreenService::centreEntered(std::size_t window, double centre)
{
    // The entered centre is shown on the settings panel when it exists and becomes the window's
    // start offset; grpYscaleSet then applies the Y scale from it.
    if (FrmGrpSetting* panel = mon::grpSetting())
        panel->lbl_Offset->setCaption(plat::vbStr(centre));
    gAryStartOffSet[window] = centre;
    grpYscaleSet(host_);
}

void GraphScreenService::showWaveSetting()
{
    subDispWaveSetting();
}

void GraphScreenService::afterRun()
{
    subGrpAfter();
}

void GraphScreenService::raiseSidePanels()
{
    mon::raiseSidePanels(host_);
}

void GraphScreenService::raiseSidePanelsNow()
{
    // Calls the host directly, where raiseSidePanels goes through mon::raiseSidePanels.
    host_.raiseSidePanels();
}

QString GraphScreenService::activeUnitText()
{
    FrmGrpA* active = mon::activeGrpWindow();
    // Empty when no graph window is active or it has no unit label.
    return active && active->lblTani ? active->lblTani->caption() : QString();
}

void GraphScreenService::setActiveWaveOffset(int wave, double offset)
{
    // Only the active window's main plot control takes the offset; with no active window or
    // control nothing happens.
    if (FrmGrpA* active = mon::activeGrpWindow(); active && active->actGrp1())
        active->actGrp1()->SetGraphOffset(static_cast<int32_t>(wave), offset);
}

void GraphScreenService::showLoadedLayout(const wave::LoadedLayout& layout)
{
    wave::showLoadedLayout(layout);
}

void GraphScreenService::finishWaveLoad()
{
    wave::finishLoadInWindows(host_);
}
