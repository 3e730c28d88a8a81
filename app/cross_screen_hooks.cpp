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
#include <optional>

namespace {

FrmCfg* settingsWindow()
{
    return cfgscr::settingsWindowIfCreated();
}

// The settings window while the settings screen is the current mode, else nullptr.
FrmCfg* settingsWindowInFront()
{
    return gBytScreenMode == ScreenSettings ? settingsWindow() : nullptr;
}

// The channel headers change the channel or the offline model: they settle the open
// settings page first and reload the settings window for the new type (the graph's
// acquisition they reach through the graph's own service). Each reaches the settings
// window only while it exists.
class SettingsForChannelHeaders final : public mon::ChannelHeaderSettings {
public:
    bool settingsVisible() override
    {
        FrmCfg* cfg = settingsWindow();
        return cfg && cfg->visible();
    }
    QWidget* settingsFrame() override
    {
        FrmCfg* cfg = settingsWindow();
        if (!cfg)
            return nullptr;
        return cfg->subWindow() ? static_cast<QWidget*>(cfg->subWindow()) : cfg;
    }
    int settingsSelectedTab() override
    {
        FrmCfg* cfg = settingsWindow();
        return cfg ? cfg->selectedPage() + 1 : 1;
    }
    void selectSettingsTab(int tab) override
    {
        FrmCfg* cfg = settingsWindow();
        if (cfg && cfg->tabSettei && tab >= 1 && tab <= cfg->tabSettei->tabCount())
            cfg->tabSettei->setSelectedIndex(tab);
    }
    bool cfg_Koushin_Chk(int page) override
    {
        FrmCfg* cfg = settingsWindow();
        return cfg && cfg->cfg_Koushin_Chk(page);
    }
    void cfg_Koushin_Se(int page, int keep) override
    {
        if (FrmCfg* cfg = settingsWindow())
            cfg->cfg_Koushin_Se(page, keep);
    }
    void unloadSettings() override
    {
        if (FrmCfg* cfg = settingsWindow())
            cfg->unload();
    }
    void reloadSettings() override
    {
        if (FrmCfg* cfg = settingsWindow())
            cfg->load();
    }
    void subSetInitializeItemData() override
    {
        if (FrmCfg* cfg = settingsWindow())
            cfg->subSetInitializeItemData();
    }
    void cfg_SetteiAll() override
    {
        if (FrmCfg* cfg = settingsWindow())
            cfg->cfg_SetteiAll();
    }
    void subSetHoldOptionText() override { ::subSetHoldOptionText(); }
};

// The settings files of an amplifier type behind the settings screen's buttons (every
// Setting List mode builds the same list), with the services they run with.
class ProgramSettingsFiles final : public SettingsFileActions {
public:
    explicit ProgramSettingsFiles(const sfile::SettingsFilesServices& services) : services_(services) {}
    void exportSettings(int ampType) override { sfile::runExportSettings(ampType, services_); }
    void importSettings(int ampType) override { sfile::runImportSettings(ampType, services_); }
    void settingList(int ampType, int) override { sfile::runSettingList(ampType, services_); }

private:
    sfile::SettingsFilesServices services_;
};

} // namespace

// The settings files run with the program's messages, the main window, the settings
// screen and the screens they settle afterwards.
SettingsFileActions& startup::settingsFileActions(lnk::Amplifier& amp, mon::GraphService& graph)
{
    static sfile::ProgramFileMessages messages;
    static std::optional<startup::ProgramSettingsFilesReach> reach;
    reach.emplace(graph);
    static startup::SettingsScreenWindows windows;
    static std::optional<ProgramSettingsFiles> files;
    files.emplace(sfile::SettingsFilesServices{amp, messages, *reach, *reach, *reach, windows});
    return *files;
}

mon::ChannelHeaderSettings& startup::channelHeaderSettings()
{
    static SettingsForChannelHeaders settings;
    return settings;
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

int startup::GraphHostWithBanks::bankOutputCount()
{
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
    FrmCfg* cfg = settingsWindowInFront();
    if (!cfg)
        return;
    const int page = cfg->selectedPage();
    if (cfg->cfg_Koushin_Chk(page))
        cfg->cfg_Koushin_Se(page, 0);
}

void startup::ProgramSettingsFilesReach::refreshCurrentSettings()
{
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
    gIntSubDigitalIndex = sfile::subDigitalSaveAfter(static_cast<int16_t>(gIntSubDigitalIndex), oldMode, newMode);
}
