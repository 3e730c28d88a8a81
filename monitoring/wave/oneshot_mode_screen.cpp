/*
 * Registers the one-shot mode and a service that shows a unit in the one-shot viewer. Running the
 * mode takes the viewer from the graph, clears the application source and cursors, initialises the
 * viewer over amp's settings and shows it modally. Exceptions are reported, and the call always
 * returns true.
 */
#include "monitoring/wave/oneshot_mode_screen.h"

#include "frame/core/messages.h"
#include "frame/core/interface_state.h"
#include "frame/shell/screen_registry.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/wave/oneshot_viewer.h"
#include "link/image_defaults.h"
#include "platform/controls/label.h"

#include <exception>
#include <optional>

namespace {

class OneShotViewerService : public mon::OneShotService {
public:
    OneShotViewerService(mon::MonitoringServices& services, const lnk::SystemImage& image,
                         shell::GraphControlFailureReport* graphFailures)
        : services_(&services), image_(&image), graphFailures_(graphFailures)
    {
    }
    void showUnit(const QString& unit) override
    {
        // If no viewer is available, the unit is simply not shown.
        if (FrmGrpApp* viewer = oneshot::viewer(services_->graph(), *image_, graphFailures_)) {
            viewer->load();
            viewer->lblOffsetmm(0)->setCaption(unit);
        }
    }

private:
    mon::MonitoringServices* services_;
    const lnk::SystemImage* image_;
    shell::GraphControlFailureReport* graphFailures_;
};

} // namespace

bool mon::OneShotModeScreen::runOverCurrentScreen()
{
    try {
        FrmGrpApp* viewer = oneshot::viewer(services_->graph(), amp_->image(), graphFailures_);
        // Without a viewer the mode does nothing but still reports it ran.
        if (!viewer)
            return true;
        // A recorded file, no cursors offered by a caller.
        gIntAppSource = 0;
        gAryAppValueCursors.clear();
        gAryAppTimeCursors.clear();
        // Shows modally only after a successful init, and never over a viewer already visible.
        if (viewer->GraphAppInit(*amp_) && !viewer->visible())
            viewer->showModal();
    } catch (const std::exception& error) {
        // Errors are reported, not thrown to the registry.
        subReportError(error);
    }
    return true;
}

void mon::registerOneShotMode(shell::ScreenRegistry& registry, MonitoringServices& services, lnk::ImageDefaults& amp,
                              shell::GraphControlFailureReport* graphFailures)
{
    // Static storage keeps the screen alive past this call. A later registration destroys the old
    // screen and builds a new one in the same storage.
    static std::optional<OneShotModeScreen> oneShot;
    oneShot.emplace(services, amp, graphFailures);
    registry.setModeScreen(ScreenOneShot, &*oneShot);
    static std::optional<OneShotViewerService> service;
    service.emplace(services, amp.image(), graphFailures);
    services.provide(*service);
}
