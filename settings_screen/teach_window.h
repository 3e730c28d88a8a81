#pragma once
// The threshold tab of the Current Settings side window: the controls of the target
// choice, the direct input and the teaching, bound to the teaching panel's state.
#include "frame/shell/screen_registry.h"
#include "settings_screen/teach_panel.h"

class FrmCfgSensor;

namespace shell {
class ScreenLocks;
}

namespace lnk {
class SettingsAccess;
}

namespace cfgscr {

class MainWindowLocks;
class SettingsScreenOutside;

// What the teaching panel does to the program: the digital display's polling, the
// message boxes, the locks of the other windows and of the main window's menus, and the
// threshold digits.
class ProgramTeachHost final : public TeachHost {
public:
    // locks: the main window's (null: none to lock); outside: shows the threshold digits
    // and reaches the digital display's polling (null: shown nowhere, no display to
    // stop); screens: the other screens locked while the panel teaches
    // (null: the shell's own); panel: the Current Settings window whose Setting List
    // button is locked with them (none by default). All outlive the host.
    ProgramTeachHost(MainWindowLocks* locks, SettingsScreenOutside* outside, shell::ScreenLocks* screens = nullptr,
                     shell::WindowHandle panel = {})
        : locks_(locks), outside_(outside), screens_(screens), panel_(panel)
    {
    }
    bool displayPolling() override;
    void stopPolling() override;
    long message(long id) override;
    long rangeMessage(long id, const QString& lower, const QString& upper, const QString& step) override;
    void lockOthers(bool on) override;
    void lockMenus(bool on) override;
    void showSegment(int kind, double value, int digits) override;
    void resumeMonitoring() override;

private:
    MainWindowLocks* locks_;
    SettingsScreenOutside* outside_;
    shell::ScreenLocks* screens_;
    shell::WindowHandle panel_;
};

// Builds the tab's controls into the window and binds them to a panel over the host and
// the amplifier's settings. The panel lives as long as the window; both outlive it.
void buildTeachPanel(FrmCfgSensor& window, TeachHost& host, lnk::SettingsAccess& access);
TeachPanel* teachPanelOf(FrmCfgSensor& window);
// The panel as the settings screen is entered online: its reset, then the list tab.
void resetTeachPanel(FrmCfgSensor& window);
// teach_OnOff: 0 disables the other screens' windows that are shown (through screens)
// and the Setting List button of panel (when given); any other value enables them again.
void teach_OnOff(int flag, shell::ScreenLocks& screens, FrmCfgSensor* panel);

} // namespace cfgscr
