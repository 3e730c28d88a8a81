/*
 * Connects screens that cannot include each other: the channel headers reach the settings window,
 * the graph reaches the bank panel, and the settings files reach the main window, the settings
 * screen and the graph. Each call to the settings window first looks it up through
 * cfgscr::settingsWindowIfCreated. While that window has not been made, the hook does nothing or
 * returns a neutral value. The settings-files hooks that touch the open page also act only while
 * the settings screen is the current mode.
 */
#include "app/cross_screen_hooks.h"

#include "frame/config/setting_ini.h"
#include "frame/core/interface_state.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "frame/shell/window_layout.h"
#include "link/amp_catalogue.h"
#include "link/amplifier.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/graph/graph_mode_screen.h"
#include "platform/controls/tab_strip.h"
#include "settings_files/online_apply.h"
#include "settings_files/settings_files_screen.h"
#include "settings_screen/bank_panel_window.h"
#include "settings_screen/bank_routines.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/settings_file_services.h"
#include "settings_screen/settings_mode_screen.h"
#include "texts/form_texts.h"

#include <QMdiSubWindow>

namespace {

// Looked up on each call, so a window made after these hooks were handed out is still found;
// nullptr while none exists.
FrmCfg* settingsWindow()
{
    return cfgscr::settingsWindowIfCreated();
}

// The settings window while the settings screen is the current mode, else nullptr.
FrmCfg* settingsWindowInFront()
{
    return gBytScreenMode == ScreenSettings ? settingsWindow() : nullptr;
}

} // namespace

bool startup::ProgramChannelHeaderSettings::settingsVisible()
{
    FrmCfg* cfg = settingsWindow();
    return cfg && cfg->visible();
}

QWidget* startup::ProgramChannelHeaderSettings::settingsFrame()
{
    FrmCfg* cfg = settingsWindow();
    if (!cfg)
        return nullptr;
    // Returns the MDI sub-window that frames the settings window when it has one, otherwise the
    // window itself.
    return cfg->subWindow() ? static_cast<QWidget*>(cfg->subWindow()) : cfg;
}

int startup::ProgramChannelHeaderSettings::settingsSelectedTab()
{
    FrmCfg* cfg = settingsWindow();
    // Pages count from 0 and tabs from 1 here: page 0 gives tab 1, and with no window tab 1 is
    // reported.
    return cfg ? cfg->selectedPage() + 1 : 1;
}

void startup::ProgramChannelHeaderSettings::selectSettingsTab(int tab)
{
    FrmCfg* cfg = settingsWindow();
    // A missing window or tab strip, or a tab below 1 or above the strip's tab count, leaves the
    // selection as it is.
    if (cfg && cfg->tabSettei && tab >= 1 && tab <= cfg->tabSettei->tabCount())
        cfg->tabSettei->setSelectedIndex(tab);
}

bool startup::ProgramChannelHeaderSettings::cfg_Koushin_Chk(int page)
{
    FrmCfg* cfg = settingsWindow();
    // False while no settings window exists.
    return cfg && cfg->cfg_Koushin_Chk(page);
}

void startup::ProgramChannelHeaderSettings::cfg_Koushin_Se(int page, int keep)
{
    if (FrmCfg* cfg = settingsWindow())
        cfg->cfg_Koushin_Se(page, keep);
}

void startup::ProgramChannelHeaderSettings::unloadSettings()
{
    if (FrmCfg* cfg = settingsWindow())
        cfg->unload();
}

void startup::ProgramChannelHeaderSettings::reloadSettings()
{
    if (FrmCfg* cfg = settingsWindow())
        cfg->load();
}

void startup::ProgramChannelHeaderSettings::subSetInitializeItemData()
{
    if (FrmCfg* cfg = settingsWindow())
        cfg->subSetInitializeItemData();
}

void startup::ProgramChannelHeaderSettings::cfg_SetteiAll()
{
    if (FrmCfg* cfg = settingsWindow())
        cfg->cfg_SetteiAll();
}

void startup::ProgramChannelHeaderSettings::subSetHoldOptionText()
{
    // Runs the free function of the same name on the settings model's image; the leading :: picks
    // the global function rather than this member.
    if (FrmCfg* cfg = settingsWindow())
        ::subSetHoldOptionText(cfg->model().access().image());
}

// reach_ is passed three times, once for each settings-files interface it implements. messages_,
// reach_ and windows_ are declared before services_, so they are built before services_ is made
// from them.
startup::ProgramSettingsFiles::ProgramSettingsFiles(lnk::Amplifier& amp, mon::GraphService& graph)
    : reach_(graph), services_{amp, messages_, reach_, reach_, reach_, windows_, amp}
{
}

void startup::ProgramSettingsFiles::exportSettings(int ampType)
{
    sfile::runExportSettings(ampType, services_);
}

void startup::ProgramSettingsFiles::importSettings(int ampType)
{
    sfile::runImportSettings(ampType, services_);
}

void startup::ProgramSettingsFiles::settingList(int ampType, int)
{
    // The mode argument is ignored: every mode builds the same list.
    sfile::runSettingList(ampType, services_);
}

// The graph's Start locks the bank panel and needs at least one output of the bank.
void startup::GraphHostWithBanks::enableBankPanel(int flag)
{
    subEnableBankPanel(flag);
}

ctl::Form* startup::GraphHostWithBanks::bankPanel()
{
    return bank::bankPanelIfCreated();
}

int startup::GraphHostWithBanks::bankOutputCount(const lnk::SystemImage&)
{
    // Counts one fewer than gAryBankOutputs holds (4 entries give 3); the image argument is not
    // read.
    return static_cast<int>(gAryBankOutputs.size()) - 1;
}

QWidget* startup::SettingsScreenWindows::settingsWindow()
{
    return cfgscr::settingsWindowIfCreated();
}

QWidget* startup::SettingsScreenWindows::currentSettingsPanel()
{
    return cfgscr::currentSettingsPanelIfCreated();
}

void startup::ProgramSettingsFilesReach::recordFileName(const QString& path)
{
    gStrSettingFileName = path;
}

void startup::ProgramSettingsFilesReach::setMainCaption(const QString& path)
{
    subSetMainCaption(path);
}

void startup::ProgramSettingsFilesReach::commitOpenPage()
{
    // Acts only while the settings screen is the current mode; then, if cfg_Koushin_Chk reports
    // the selected page, cfg_Koushin_Se runs on it with keep 0.
    FrmCfg* cfg = settingsWindowInFront();
    if (!cfg)
        return;
    const int page = cfg->selectedPage();
    if (cfg->cfg_Koushin_Chk(page))
        cfg->cfg_Koushin_Se(page, 0);
}

void startup::ProgramSettingsFilesReach::refreshCurrentSettings()
{
    // Redisplays the selected page through cfg_Sensor_Hyoji, again only in settings mode.
    if (FrmCfg* cfg = settingsWindowInFront())
        cfg->cfg_Sensor_Hyoji(cfg->selectedPage());
}

void startup::ProgramSettingsFilesReach::refreshScreens()
{
    subRefreshScreens();
}

void startup::ProgramSettingsFilesReach::clearLiveGraph()
{
    graph_.clearData();
}

void startup::ProgramSettingsFilesReach::intensityModeWritten(int32_t oldMode, int32_t newMode)
{
    // The global is narrowed to int16_t for subDigitalSaveAfter, which derives the new value from
    // the old and new intensity modes; the result replaces the global.
    gIntSubDigitalIndex = sfile::subDigitalSaveAfter(static_cast<int16_t>(gIntSubDigitalIndex), oldMode, newMode);
}
