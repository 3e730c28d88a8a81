#pragma once
// Switching between the screen modes: leaving the other modes (each mode screen
// leaves in its own way, see mode_screen.h; their side panels hidden), then setting
// up and showing the chosen mode's screen and its docked panels; bringing an
// open screen back to the front; repainting the current mode's windows.
namespace lnk {
class SettingsAccess;
}

namespace shell {

class MainWindowAccess;

// The step of a switch that is neither a screen's nor the link's: the offline copy of
// configuration set 0 into sets 1 and 2; false after it reported. The bank screens
// register their own with the screen registry; tests too. The wait for a free link and
// the read of all settings of the current channel go to the link the main window was
// made with.
class SwitchSteps {
public:
    virtual ~SwitchSteps() = default;
    // Default: nothing to copy (true).
    virtual bool copyBankConfigSets() { return true; }
};

// The main window hands itself and the link it was made with over when it is made
// (nullptr for both when it goes).
void attachSwitchingToMainWindow(MainWindowAccess* mainWindow, lnk::SettingsAccess* link);

} // namespace shell

// How long the switch waits for a free link, at most.
constexpr int kLinkWaitMs = 500;

void subSwitchScreen(unsigned char mode, int resetGraphFlag);
void subActivateScreen(unsigned char mode);
void subRefreshScreens();
