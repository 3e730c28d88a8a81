#pragma once
// The hooks by which a screen folder calls another folder: the channel headers into the
// settings screen, the graph into the bank panel, the settings screen into the settings
// files and back. Only the composition root knows both sides. The monitoring screens
// reach each other through the monitoring services they are handed.
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/graph/graph_mode_screen.h"
#include "settings_files/settings_files_services.h"
#include "settings_screen/settings_file_services.h"

namespace lnk {
class Amplifier;
}
namespace mon {
class GraphService;
}

namespace startup {

// The settings window as the channel headers reach it (handed to them when they are
// registered): they change the channel or the offline model, settle the open settings
// page first and reload the settings window for the new type. Each routine reaches the
// settings window only while it exists.
class ProgramChannelHeaderSettings final : public mon::ChannelHeaderSettings {
public:
    bool settingsVisible() override;
    QWidget* settingsFrame() override;
    int settingsSelectedTab() override;
    void selectSettingsTab(int tab) override;
    bool cfg_Koushin_Chk(int page) override;
    void cfg_Koushin_Se(int page, int keep) override;
    void unloadSettings() override;
    void reloadSettings() override;
    void subSetInitializeItemData() override;
    void cfg_SetteiAll() override;
    void subSetHoldOptionText() override;
};

// The main window and the bank panel as the graph screen reaches them: the bank panel
// locked during a run, its outputs counted by Start; the main window through the reach,
// the other screens through the locks and the other monitoring screens through the
// services it is made with. The program makes one beside those services and hands it
// to the graph screens when they are registered.
class GraphHostWithBanks final : public mon::MainWindowGraphHost {
public:
    using mon::MainWindowGraphHost::MainWindowGraphHost;
    void enableBankPanel(int flag) override;
    int bankOutputCount(const lnk::SystemImage& image) override;
    ctl::Form* bankPanel() override;
};

// The settings screen's windows as the Setting List reads its marks from them.
class SettingsScreenWindows final : public sfile::SettingsScreenWindows {
public:
    QWidget* settingsWindow() override;
    QWidget* currentSettingsPanel() override;
};

// What the settings files reach of the program: the main window's file name and caption,
// the settings screen's open page and list (while it is the current mode), the main
// screens, the graph's live wave and the sub-display value kept for the program's end.
class ProgramSettingsFilesReach final : public sfile::MainWindowFile,
                                        public sfile::SettingsScreenLink,
                                        public sfile::MainScreens {
public:
    explicit ProgramSettingsFilesReach(mon::GraphService& graph) : graph_(graph) {}
    void recordFileName(const QString& path) override;
    void setMainCaption(const QString& path) override;
    void commitOpenPage() override;
    void refreshCurrentSettings() override;
    void refreshScreens() override;
    void clearLiveGraph() override;
    void intensityModeWritten(int32_t oldMode, int32_t newMode) override;

private:
    mon::GraphService& graph_;
};

// The settings screen's Save, Load and Setting List buttons (handed to the settings
// screen when it is registered): the settings files of an amplifier type (every Setting
// List mode builds the same list), which read and write the settings of amp, show the
// program's messages, settle the open page, refresh its list, keep the file name and
// clear the live wave of graph when a file is loaded online. amp and graph outlive it.
class ProgramSettingsFiles final : public SettingsFileActions {
public:
    ProgramSettingsFiles(lnk::Amplifier& amp, mon::GraphService& graph);
    ProgramSettingsFiles(const ProgramSettingsFiles&) = delete;
    ProgramSettingsFiles& operator=(const ProgramSettingsFiles&) = delete;
    void exportSettings(int ampType) override;
    void importSettings(int ampType) override;
    void settingList(int ampType, int mode) override;

private:
    sfile::ProgramFileMessages messages_;
    ProgramSettingsFilesReach reach_;
    SettingsScreenWindows windows_;
    sfile::SettingsFilesServices services_;
};

} // namespace startup
