/*
 * Registers the settings mode with the shell and the factories of its four windows, and answers
 * the shell's page questions by passing them to the settings window. The windows sit in file-scope
 * pointers that each factory fills, so whichever of frmCfg, frmCfgSensor and frmCfgSub is made
 * last can link all three through wireSideWindows. Two small adapter classes give the settings
 * window its way to the main window's menus and to its stored place. Page calls made before frmCfg
 * exists return 0 or false, or do nothing.
 */
#include "settings_screen/settings_mode_screen.h"

#include "frame/config/app_config.h"
#include "frame/config/view_file_globals.h"
#include "frame/core/interface_state.h"
#include "frame/core/settings_controls.h"
#include "frame/shell/main_window.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "frame/shell/window_layout.h"
#include "link/slot_access.h"
#include "platform/controls/form.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/dialog_double_window.h"
#include "settings_screen/settings_screen_actions.h"
#include "settings_screen/teach_window.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <cmath>

namespace cfgscr {

namespace {

// A QPointer turns null when its window is deleted, so a destroyed window reads as absent in the
// checks below.
QPointer<FrmCfg> cfgWindow;
QPointer<FrmCfgSensor> sensorWindow;
QPointer<FrmCfgSub> subWindow;
QPointer<FrmMAIN> mainWindow;
// The Current Settings panel as the registry makes it (on first use).
shell::WindowHandle sensorPanel;

// Asks the handle with windowAs, while currentSettingsPanelIfCreated uses ifCreatedAs, which only
// reports a panel already made.
FrmCfgSensor* sensor()
{
    return sensorPanel.windowAs<FrmCfgSensor>();
}

// The main window's locks of the settings window and the teaching panel.
class SettingsModeLocks final : public MainWindowLocks {
public:
    // Enables or disables the toolbar and the M_FILE, M_OPTION and M_HELP menus together. Each
    // member is null-checked, so a main window that lacks one is still handled.
    void setMainMenusEnabled(bool enabled) override
    {
        if (!mainWindow)
            return;
        if (mainWindow->barToolbar)
            mainWindow->barToolbar->setEnabled(enabled);
        for (QMenu* menu : {mainWindow->M_FILE, mainWindow->M_OPTION, mainWindow->M_HELP})
            if (menu)
                menu->menuAction()->setEnabled(enabled);
    }
    void setMainWindowEnabled(bool enabled) override
    {
        if (mainWindow)
            mainWindow->setEnabled(enabled);
    }
};

// The settings window's ways into the settings mode: the configuration sets, the screen
// mode and the window's place.
class SettingsModeWindow final : public CfgWindowMode {
public:
    // Only a result of -1 from fnkCompareConfig10 counts as the sets differing.
    bool configSetsDiffer() override { return fnkCompareConfig10() == -1; }
    void activateScreen() override { subActivateScreen(ScreenSettings); }
    void keepPosition(ctl::Form* w) override
    {
        // Rounds the form's geometry into the globals before subArrangeOnResize is called with the
        // window.
        gLngCfgTop = static_cast<int32_t>(std::lround(w->top()));
        gLngCfgLeft = static_cast<int32_t>(std::lround(w->left()));
        gLngCfgWidth = static_cast<int32_t>(std::lround(w->width()));
        gLngCfgHeight = static_cast<int32_t>(std::lround(w->height()));
        subArrangeOnResize(w, ScreenSettings);
    }
    void savePosition(ctl::Form*) override { fnkSaveScreenPos(ScreenSettings, 0); }
};

} // namespace

FrmCfg* settingsWindowIfCreated()
{
    return cfgWindow;
}

FrmCfgSensor* currentSettingsPanelIfCreated()
{
    return sensorPanel.ifCreatedAs<FrmCfgSensor>();
}

int SettingsModeScreen::openPage()
{
    // Page 0 when the settings window does not exist.
    return cfgWindow ? cfgWindow->selectedPage() : 0;
}

bool SettingsModeScreen::checkPage(int page)
{
    // Returns false when there is no settings window.
    return cfgWindow && cfgWindow->cfg_Koushin_Chk(page);
}

void SettingsModeScreen::applyPage(int page, int mode)
{
    if (cfgWindow)
        cfgWindow->cfg_Koushin_Se(page, mode);
}

void SettingsModeScreen::sidePanelsPlaced()
{
    if (FrmCfgSensor* side = sensor())
        resetTeachPanel(*side);
}

void SettingsModeScreen::shown()
{
    if (!cfgWindow)
        return;
    // The state is read before the reload because the reload can leave the window unmaximized. A
    // window that was maximized is maximized again afterwards.
    const int state = cfgWindow->windowState();
    cfgWindow->subSetInitializeItemData();
    cfgWindow->cfg_SetteiAll();
    if (state == ctl::kVbMaximized && cfgWindow->windowState() != ctl::kVbMaximized)
        cfgWindow->setWindowState(ctl::kVbMaximized);
    // Runs last, so it works on the reloaded contents of the page now selected.
    cfgWindow->cfg_Sensor_Hyoji(cfgWindow->selectedPage());
}

void registerScreens(shell::ScreenRegistry& registry, lnk::SlotAccess& amp, const SettingsScreenServices& services)
{
    // The mode screen, the locks and the window mode are statics, so the pointers the registry and
    // the windows keep stay valid after this call. A second registration reuses them.
    static SettingsModeScreen settings;
    registry.setModeScreen(ScreenSettings, &settings);
    core::registerSettingsControls(&controlEditing);
    static SettingsModeLocks locks;
    static SettingsModeWindow mode;
    // The teaching panels of this registration's windows show the digits through its
    // outside and lock the screens it was handed (the host is replaced at every
    // registration, once the panel it locks the Setting List button of is registered).
    static ProgramTeachHost teach(&locks, nullptr);
    // Copied into the frmCfg factory. It holds pointers to the statics and to the services' links,
    // which the header requires to outlive the windows.
    const CfgWindowServices windowServices{&locks, &mode, &services.links};
    // The factories capture addresses rather than the references, so the services must stay alive
    // as long as the windows.
    SettingsFileActions* files = &services.files;
    SettingsScreenOutside* outside = &services.outside;
    lnk::SlotAccess* amplifier = &amp;
    // The sensor panel links itself to a settings window that already exists and rewires all three
    // windows, since frmCfg may be made before or after it.
    sensorPanel = registry.registerWindow(QStringLiteral("frmCfgSensor"), [files, outside, amplifier](shell::MainWindowAccess& main, int) -> ctl::Form* {
        sensorWindow = new FrmCfgSensor(*amplifier, &main.mainForm());
        buildTeachPanel(*sensorWindow, teach, *amplifier);
        if (cfgWindow)
            cfgWindow->setSensorWindow(sensorWindow);
        wireSideWindows(cfgWindow, sensorWindow, subWindow, *files, *outside, *amplifier);
        return sensorWindow;
    });
    // Replaces the host built above now that sensorPanel holds the registered handle. The factory
    // names the static teach directly, so panels built after this line use this host.
    teach = ProgramTeachHost(&locks, &services.outside, services.screens, sensorPanel);
    registry.registerWindow(QStringLiteral("frmCfgSub"), [files, outside, amplifier](shell::MainWindowAccess& main, int) -> ctl::Form* {
        subWindow = new FrmCfgSub(&main.mainForm());
        wireSideWindows(cfgWindow, sensorWindow, subWindow, *files, *outside, *amplifier);
        return subWindow;
    });
    registry.registerWindow(QStringLiteral("frmDialogDouble"), [outside, amplifier](shell::MainWindowAccess& main, int) -> ctl::Form* {
        return new FrmDialogDouble(*amplifier, &main.mainForm(), outside);
    });
    registry.registerWindow(QStringLiteral("frmCfg"), [windowServices, files, outside, amplifier](shell::MainWindowAccess& main, int) -> ctl::Form* {
        // The dynamic_cast leaves mainWindow null when the access is not an FrmMAIN, and the locks
        // then do nothing.
        mainWindow = dynamic_cast<FrmMAIN*>(&main);
        // The Current Settings panel is fetched through sensorPanel and handed to the constructor,
        // so the settings window gets it at construction and not only through setSensorWindow.
        cfgWindow = new FrmCfg(*amplifier, &main.mainForm(), sensor(), windowServices);
        wireSideWindows(cfgWindow, sensorWindow, subWindow, *files, *outside, *amplifier);
        return cfgWindow;
    });
}

} // namespace cfgscr
