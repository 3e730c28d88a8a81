#include "monitoring/wave/oneshot_mode_screen.h"

#include "frame/core/messages.h"
#include "frame/core/interface_state.h"
#include "frame/shell/screen_registry.h"
#include "monitoring/wave/oneshot_viewer.h"

#include <exception>

bool mon::OneShotModeScreen::runOverCurrentScreen()
{
    try {
        FrmGrpApp* viewer = oneshot::viewer();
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

void mon::registerOneShotMode(shell::ScreenRegistry& registry)
{
    static OneShotModeScreen oneShot;
    registry.setModeScreen(ScreenOneShot, &oneShot);
}
