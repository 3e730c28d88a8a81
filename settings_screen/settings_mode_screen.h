#pragma once
// The settings mode (3) as the shell knows it: the open page, its check and apply
// before the mode is left, the page contents once the screen is shown; and the
// registration of the settings windows.
#include "frame/shell/mode_screen.h"

namespace shell {
class ScreenLocks;
class ScreenRegistry;
}
namespace lnk {
class SlotAccess;
}

class FrmCfg;
class FrmCfgSensor;
class CfgScreenLinks;
class SettingsFileActions;

namespace cfgscr {

class SettingsScreenOutside;

// What the settings windows reach outside the screen; the composition root implements
// each and keeps it alive as long as the registry's windows.
struct SettingsScreenServices {
    // The adjustment windows and the graph cursors (the settings window).
    CfgScreenLinks& links;
    // The main window's caption, the graph settings and the threshold digits (the side
    // windows, the two-value dialog and the teaching panel).
    SettingsScreenOutside& outside;
    // Save and Load Settings and the Setting List (the side windows' buttons).
    SettingsFileActions& files;
    // The other screens the teaching panel locks while it teaches (none: the shell's own).
    shell::ScreenLocks* screens = nullptr;
};

class SettingsModeScreen : public shell::ModeScreen {
public:
    int openPage() override;
    bool checkPage(int page) override;
    void applyPage(int page, int mode) override;
    void sidePanelsPlaced() override;
    void shown() override;
};

// The settings window when it was created, else nullptr.
FrmCfg* settingsWindowIfCreated();
// Its Current Settings panel (frmCfgSensor) when it was created, else nullptr.
FrmCfgSensor* currentSettingsPanelIfCreated();

// Registers the settings mode and the factories of frmCfg, frmCfgSensor, frmCfgSub and
// frmDialogDouble, each made with the amplifier's settings role (the settings they show
// and change) and the services it uses. The amplifier outlives the registry's windows.
void registerScreens(shell::ScreenRegistry& registry, lnk::SlotAccess& amp, const SettingsScreenServices& services);

} // namespace cfgscr
