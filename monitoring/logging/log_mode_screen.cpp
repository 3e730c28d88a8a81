#include "monitoring/logging/log_mode_screen.h"

#include "frame/shell/main_window_access.h"
#include "frame/shell/screen_registry.h"
#include "monitoring/logging/log_run_window.h"
#include "monitoring/logging/log_screen.h"
#include "platform/controls/control_util.h"

namespace {

FrmLog* loadedScreen()
{
    auto* screen = dynamic_cast<FrmLog*>(shell::screenIfCreated(QStringLiteral("frmLog")));
    return screen && screen->loaded() ? screen : nullptr;
}

} // namespace

namespace mon {

bool LoggingModeScreen::busy()
{
    return mon::logRunWindow()->isModalShown();
}

void LoggingModeScreen::shown()
{
    if (FrmLog* screen = mon::logScreen()) {
        screen->cmbBufferDiff_AddItem();
        screen->cmbScaleX_AddItem();
        screen->cmbGrpCH_AddItem();
        screen->optLimit_Click(screen->optLimit.firstSelected() == 1 ? 1 : 0);
        screen->showScaleY();
    }
}

void LoggingModeScreen::saveChoices()
{
    if (FrmLog* screen = loadedScreen())
        screen->subSetLoggingSetting();
}

void LoggingModeScreen::reopening()
{
    mon::logRunWindow()->SelectOutList.clear();
    // A screen not made yet sets the default at its load.
    if (FrmLog* screen = dynamic_cast<FrmLog*>(shell::screenIfCreated(QStringLiteral("frmLog"))))
        screen->SetDefaultSelectedOut();
}

void registerLoggingScreens(shell::ScreenRegistry& registry)
{
    static LoggingModeScreen logging;
    registry.setModeScreen(4, &logging);
    registry.registerWindow(QStringLiteral("frmLog"), [](shell::MainWindowAccess& main, int) -> ctl::Form* {
        return new FrmLog(&main.mainForm());
    });
}

} // namespace mon
