#pragma once
// The settings mode (3) as the shell knows it: the open page, its check and apply
// before the mode is left, the page contents once the screen is shown; and the
// registration of the settings windows.
#include "frame/shell/mode_screen.h"

namespace shell {
class ScreenRegistry;
}

class FrmCfg;
class CfgScreenLinks;

namespace cfgscr {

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

// Registers the settings mode and the factories of frmCfg, frmCfgSensor, frmCfgSub and
// frmDialogDouble. The settings window reaches the other screens through links, which
// outlives the registry's windows.
void registerScreens(shell::ScreenRegistry& registry, CfgScreenLinks& links);

} // namespace cfgscr
