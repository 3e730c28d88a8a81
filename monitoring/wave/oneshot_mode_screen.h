#pragma once
// The one-shot mode (5): its toolbar button opens the one-shot viewer over the current
// screen with the file source (the question, the open dialog, the viewer); OK and
// Cancel close the viewer and leave the mode before as it was.
#include "frame/shell/mode_screen.h"

namespace lnk {
class ImageDefaults;
}
namespace shell {
class GraphControlFailureReport;
class ScreenRegistry;
}

namespace mon {

class MonitoringServices;

class OneShotModeScreen : public shell::ModeScreen {
public:
    // The viewer shows the unit of the active window of services' graph and loads its
    // files over amp's settings; both must outlive the screen. graphFailures is told why
    // the viewer's graph control could not be made (none: nobody).
    OneShotModeScreen(MonitoringServices& services, lnk::ImageDefaults& amp,
                      shell::GraphControlFailureReport* graphFailures = nullptr)
        : services_(&services), amp_(&amp), graphFailures_(graphFailures)
    {
    }
    bool runOverCurrentScreen() override;

private:
    MonitoringServices* services_;
    lnk::ImageDefaults* amp_;
    shell::GraphControlFailureReport* graphFailures_;
};

// Registers the one-shot mode and provides the viewer's unit to the other monitoring
// screens in services, through which the viewer reaches the graph; the viewer's files are
// loaded over amp's settings (both must outlive it).
void registerOneShotMode(shell::ScreenRegistry& registry, MonitoringServices& services, lnk::ImageDefaults& amp,
                         shell::GraphControlFailureReport* graphFailures = nullptr);

} // namespace mon
