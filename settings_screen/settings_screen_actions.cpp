/*
 * Wires the buttons and the activation of the settings screen's side windows to the settings file
 * routines of the current channel's amplifier type, and shows read-all levels in the settings
 * window. The type and the online state are read from the system image at each click rather than
 * at wiring time, so a channel change between clicks takes effect. Load Settings runs the import,
 * lays the settings window out again, sets the caption from gStrSettingFileName and then notifies
 * the amplifier, in that order.
 */
#include "settings_screen/settings_screen_actions.h"

#include "frame/core/interface_state.h"
#include "frame/shell/screen_registry.h"
#include "link/settings_access.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "platform/controls/command_button.h"
#include "platform/controls/form.h"
#include "platform/controls/tab_strip.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/settings_file_services.h"
#include "settings_screen/settings_screen_outside.h"

namespace cfgscr {

namespace {

int currentType(lnk::SettingsAccess& access)
{
    const lnk::SystemImage& image = access.image();
    // The type is that of channel gIntCurCh, looked up at call time.
    return image.ampTypeOf(image.gIntCurCh);
}

bool online(lnk::SettingsAccess& access)
{
    return access.image().gLngOnline != 0;
}

} // namespace

void loadSettings(FrmCfg* cfg, FrmCfgSensor* sensor, SettingsFileActions& files, SettingsScreenOutside& outside,
                  lnk::SettingsAccess& access)
{
    subImportSettingsOfType(files, currentType(access));
    if (cfg) {
        cfg->cfg_SetteiAll();
        cfg->cfg_Sensor_Hyoji(cfg->selectedPage());
    }
    outside.setMainCaption(gStrSettingFileName);
    if (sensor && sensor->tabSensor)
        sensor->tabSensor->setSelectedIndex(1);
    // Sent last, after the window and the caption show the loaded file.
    access.sendAfterChange();
}

QStringList settingsSideWindowsToRaise(const QString& activated, unsigned char screenMode, bool online)
{
    // The claim is asked for only in the settings mode. Once the flag is set the claim fails and
    // the list is empty.
    if (screenMode != ScreenSettings || !core::claimSideWindowsRaise())
        return {};
    const QString sensor = QStringLiteral("frmCfgSensor");
    const QString sub = QStringLiteral("frmCfgSub");
    // Offline, activating the sensor panel raises nothing. Online it raises frmCfgSub, then
    // frmCommon, then itself on top.
    if (activated == sensor)
        return online ? QStringList{sub, QStringLiteral("frmCommon"), sensor} : QStringList{};
    if (online)
        return {QStringLiteral("frmCommon"), sensor, sub};
    return {QStringLiteral("frmCommonOffline"), sub};
}

void wireSideWindows(FrmCfg* cfg, FrmCfgSensor* sensor, FrmCfgSub* sub, SettingsFileActions& files,
                     SettingsScreenOutside& outside, lnk::SettingsAccess& access)
{
    if (sensor) {
        // Captures files and access by reference, which relies on them outliving the windows.
        sensor->cmdIchiran->onClick = [&files, &access] { subSetSettingListOfType(files, currentType(access), 1); };
        sensor->onActivate = [&access] {
            shell::raiseWindows(settingsSideWindowsToRaise(QStringLiteral("frmCfgSensor"), gBytScreenMode, online(access)));
        };
    }
    if (sub) {
        sub->onActivate = [&access] {
            shell::raiseWindows(settingsSideWindowsToRaise(QStringLiteral("frmCfgSub"), gBytScreenMode, online(access)));
        };
        sub->cmdExport->onClick = [&files, &access] { subExportSettingsOfType(files, currentType(access)); };
        // cfg and sensor are captured as they are at wiring time, which is why registration wires
        // again after each window is made.
        sub->cmdImport->onClick = [cfg, sensor, &files, &outside, &access] {
            loadSettings(cfg, sensor, files, outside, access);
        };
    }
}

void ReadAllLevelsShown::levelRead(lnk::ReadAllLevel level, double value)
{
    FrmCfg* cfg = window_ ? window_() : nullptr;
    if (!cfg)
        return;
    // Any level other than Hysteresis goes to the zero-reset box.
    const TxtName box = level == lnk::ReadAllLevel::Hysteresis ? cfgscr::ctls::txtHisu : cfgscr::ctls::txtZerori;
    // syncControls follows so the window shows the model's new text.
    cfg->model().t(box).text = CfgModel::numText(value);
    cfg->syncControls();
}

} // namespace cfgscr
