#pragma once
// The hooks by which a screen folder calls another folder: the channel headers into the
// settings screen, the graph into the bank panel, the settings screen into the settings
// files and back. Only the composition root knows both sides. The monitoring screens
// reach each other through the monitoring services they are handed.
#include "monitoring/graph/graph_mode_screen.h"
#include "settings_files/settings_files_services.h"

namespace lnk {
class Amplifier;
}
namespace mon {
class ChannelHeaderSettings;
class GraphService;
}

class SettingsFileActions;

namespace startup {

// The settings screen's Save, Load and Setting List buttons run the settings files,
// which in turn settle the open page, refresh its list and keep the file name (handed to
// the settings screen when it is registered). A settings file loaded online clears the
// live wave of graph (the one of the first call, which must outlive the program's use).
// They read and write the settings of amp, the one of the latest call (a registration
// hands in its own).
SettingsFileActions& settingsFileActions(lnk::Amplifier& amp, mon::GraphService& graph);

// The settings window as the channel headers reach it (handed to them when they are
// registered).
mon::ChannelHeaderSettings& channelHeaderSettings();

// The main window and the bank panel as the graph screen reaches them: the bank panel
// locked during a run, its outputs counted by Start; the main window through the reach,
// the other screens through the locks and the other monitoring screens through the
// services it is made with. The program makes one beside those services and hands it
// to the graph screens when they are registered.
class GraphHostWithBanks final : public mon::MainWindowGraphHost {
public:
    using mon::MainWindowGraphHost::MainWindowGraphHost;
    void enableBankPanel(int flag) override;
    int bankOutputCount() override;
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

} // namespace startup
