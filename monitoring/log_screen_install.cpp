/*
 * Registers the logging screen's factory and fills three screen services: whether a logging run is
 * active, preparing the screen's lists and scale display, and taking its settings. Each service
 * looks the screen up when called, so nothing is done until the screen exists. The run check and
 * the settings also wait until the screen has loaded.
 */
#include "monitoring/log_screen_install.h"

#include "frame/mode_screen_standins.h"
#include "frame/screen_switching.h"
#include "monitoring/log_run_window.h"
#include "monitoring/log_screen.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"

void subInstallLogScreen()
{
    subRegisterScreenFactory(QStringLiteral("frmLog"), &fnkCreateLogScreen);
    ScreenServices& services = fnkScreenServices();
    services.loggingRunActive = [] {
        FrmLog* screen = dynamic_cast<FrmLog*>(fnkScreenIfCreated(QStringLiteral("frmLog")));
        // A run counts as active only when the screen is loaded, its Run button is disabled and
        // the run window is shown modally.
        return screen && screen->loaded() && !ctl::ownEnabled(screen->cmdRun) && fnkLogRunWindow()->isModalShown();
    };
    services.prepareLoggingScreen = [] {
        if (FrmLog* screen = fnkLogScreen()) {
            screen->cmbBufferDiff_AddItem();
            screen->cmbScaleX_AddItem();
            screen->cmbGrpCH_AddItem();
            // Passes 1 when the first selected option is 1, else 0.
            screen->optLimit_Click(screen->optLimit.firstSelected() == 1 ? 1 : 0);
            screen->showScaleY();
        }
    };
    services.takeLoggingSettings = [] {
        FrmLog* screen = dynamic_cast<FrmLog*>(fnkScreenIfCreated(QStringLiteral("frmLog")));
        if (screen && screen->loaded())
            screen->subSetLoggingSetting();
    };
}

void subResetLogOutputSelection()
{
    // The run window's list is emptied even when the logging screen does not exist yet.
    fnkLogRunWindow()->SelectOutList.clear();
    // A screen not yet made sets the default at its load.
    if (FrmLog* screen = dynamic_cast<FrmLog*>(fnkScreenIfCreated(QStringLiteral("frmLog"))))
        screen->SetDefaultSelectedOut();
}
