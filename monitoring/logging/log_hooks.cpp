#include "monitoring/logging/log_hooks.h"

#include "frame/core/interface_state.h"
#include "frame/shell/main_window_globals.h"
#include "frame/shell/screen_registry.h"
#include "platform/controls/form.h"
#include "frame/config/app_config.h"
#include "monitoring/logging/log_run_window.h"
#include "monitoring/shared/graph/graph_dialogs.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/shared/monitoring_services.h"

// The digital display's output selection over the run window's list of outputs.
bool mon::RegistryLogNeighbours::selectOutputs()
{
    FrmLogGrp* run = mon::logRunWindow();
    return run && services_->digital().selectOutputs(run->SelectOutList) == 1;
}

// A graph run is stopped as its own Stop does it (the block padded, the panels
// refreshed), and its data flag cleared.
bool mon::RegistryLogNeighbours::graphAcquisitionRunning()
{
    return services_->graph().model().run.sensorPanel.Now_Getting_Data == -1;
}

void mon::RegistryLogNeighbours::stopGraphAcquisition()
{
    if (services_->graph().running())
        services_->graph().startStop();
    services_->graph().forgetGettingData();
}

void mon::RegistryLogNeighbours::setDigitalPolling(bool on)
{
    services_->digital().setPollInterval(on ? 1 : 0);
}

void mon::RegistryLogNeighbours::raiseDigitalDisplay()
{
    services_->digital().raiseWhileShown();
}

bool mon::RegistryLogNeighbours::enterCentreValue(const lnk::SystemImage& image)
{
    mon::showCentreInput(services_->graph(), services_->logging(), image, QStringLiteral("lbl_LoggingOffset"));
    return true;
}

// The graph acquisition panel's steps of the active window's scale and centre.
void mon::RegistryLogNeighbours::stepScaleY(int direction)
{
    services_->graph().stepScaleY(direction);
}

void mon::RegistryLogNeighbours::stepCentre(int direction)
{
    services_->graph().stepCentre(direction);
}

void mon::RegistryLogNeighbours::showGraphScaleY()
{
    services_->graph().showScaleY(mon::activeGraphWindow());
}

bool mon::RegistryLogNeighbours::configurationPending()
{
    return fnkCompareConfig10() != 0;
}

mon::GraphService& mon::RegistryLogNeighbours::graph()
{
    return services_->graph();
}
