#include "monitoring/wave/oneshot_mode_screen.h"

#include "frame/core/messages.h"
#include "frame/core/interface_state.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_services.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/wave/oneshot_viewer.h"
#include "platform/controls/label.h"

#include <exception>

namespace {

class OneShotViewerService : public mon::OneShotService {
public:
    void showUnit(const QString& unit) override
    {
        if (FrmGrpApp* viewer = oneshot::viewer(graphFailures)) {
            viewer->load();
            viewer->lblOffsetmm(0)->setCaption(unit);
        }
    }
    shell::GraphControlFailureReport* graphFailures = nullptr;
};

} // namespace

bool mon::OneShotModeScreen::runOverCurrentScreen()
{
    try {
        FrmGrpApp* viewer = oneshot::viewer(graphFailures);
        if (!viewer)
            return true;
        // A recorded file, no cursors offered by a caller.
        gIntAppSource = 0;
        gAryAppValueCursors.clear();
        gAryAppTimeCursors.clear();
        if (viewer->GraphAppInit() && !viewer->visible())
            viewer->showModal();
    } catch (const std::exception& error) {
        subReportError(error);
    }
    return true;
}

void mon::registerOneShotMode(shell::ScreenRegistry& registry, shell::GraphControlFailureReport* graphFailures)
{
    static OneShotModeScreen oneShot;
    oneShot.graphFailures = graphFailures;
    registry.setModeScreen(ScreenOneShot, &oneShot);
    static OneShotViewerService service;
    service.graphFailures = graphFailures;
    shell::provideService<mon::OneShotService>(&service);
}
