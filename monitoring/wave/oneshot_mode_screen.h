#pragma once
// The one-shot mode (5): its toolbar button opens the one-shot viewer over the current
// screen with the file source (the question, the open dialog, the viewer); OK and
// Cancel close the viewer and leave the mode before as it was.
#include "frame/shell/mode_screen.h"

namespace shell {
class GraphControlFailureReport;
class ScreenRegistry;
}

namespace mon {

class MonitoringServices;

class OneShotModeScreen : public shell::ModeScreen {
public:
    // The viewer shows the unit of the active window of services' graph; services must
    // outlive the screen. graphFailures is told why the viewer's graph control could not
    // be made (none: nobody).
    explicit OneShotModeScreen(MonitoringServices& services,
                               shell::GraphControlFailureReport* graphFailures = nullptr)
        : services_(&services), graphFailures_(graphFailures)
    {
    }
    bool runOverCurrentScreen() override;

private:
    MonitoringServices* services_;
    shell::GraphControlFailureReport* graphFailures_;
};

// Registers the one-shot mode and provides the viewer's unit to the other monitoring
// screens in services, through which the viewer reaches the graph (services must
// outlive it).
void registerOneShotMode(shell::ScreenRegistry& registry, MonitoringServices& services,
                         shell::GraphControlFailureReport* graphFailures = nullptr);

} // namespace mon
