#pragma once
// The buttons of the side windows and the levels the read-all reports, wired to the
// settings window: Save and Load Settings, the Setting List, the hysteresis box.
#include "link/read_all.h"
#include "link/settings_access.h"

#include <QString>
#include <QStringList>

class FrmCfg;
class FrmCfgSensor;
class FrmCfgSub;
class SettingsFileActions;

namespace cfgscr {

class SettingsScreenOutside;

// The side windows' buttons act on the settings window of the current channel, running
// the settings files' routines, captioning the main window and sending to the amplifier
// through the given services (which outlive the windows).
void wireSideWindows(FrmCfg* cfg, FrmCfgSensor* sensor, FrmCfgSub* sub, SettingsFileActions& files,
                     SettingsScreenOutside& outside, lnk::SettingsAccess& access);
// Load Settings: the routine of the amplifier type, then every page laid out again, the
// list refreshed, the caption set, the list's tab selected and operation "97" sent.
void loadSettings(FrmCfg* cfg, FrmCfgSensor* sensor, SettingsFileActions& files, SettingsScreenOutside& outside,
                  lnk::SettingsAccess& access);
// The hysteresis and the zero-reset offset a type block reads show in their boxes of the
// settings window that the lookup gives (none: nothing to show). The program hands this
// to its amplifier when it makes it.
class ReadAllLevelsShown final : public lnk::ReadAllLevels {
public:
    using WindowLookup = FrmCfg* (*)();
    explicit ReadAllLevelsShown(WindowLookup window) : window_(window) {}
    void levelRead(lnk::ReadAllLevel level, double value) override;

private:
    WindowLookup window_;
};

// The first activation of a side window of the settings screen (frmCfgSensor or
// frmCfgSub) brings the panels of the screen to the front: the windows in order, the
// last one on top. Sets the shared flag; nothing outside the settings mode or once the
// flag is set.
// The shell brings them to the front (shell::raiseWindows).
QStringList settingsSideWindowsToRaise(const QString& activated, unsigned char screenMode, bool online);

} // namespace cfgscr
