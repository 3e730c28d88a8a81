#include "app/screen_wiring.h"

#include "frame/shell/graph_control_failure.h"
#include "frame/shell/main_window_reach.h"
#include "frame/shell/screen_locks.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/window_layout.h"
#include "app/cross_screen_hooks.h"
#include "app/view_file_wiring.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/digital/digital_display.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/channel_header/channel_header_registration.h"
#include "monitoring/digital/digital_mode_screen.h"
#include "monitoring/graph/graph_mode_screen.h"
#include "monitoring/logging/log_mode_screen.h"
#include "monitoring/wave/oneshot_mode_screen.h"
#include "monitoring/graph/graph_screen.h"
#include "settings_files/value_texts.h"
#include "monitoring/wave/wave_registration.h"
#include "monitoring/shared/monitoring_services.h"
#include "settings_files/settings_files_registration.h"
#include "platform/controls/form.h"
#include "settings_screen/bank_panel_model.h"
#include "settings_screen/bank_screens.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/dialog_double_window.h"
#include "settings_screen/settings_mode_screen.h"
#include "settings_screen/settings_screen_outside.h"
#include "settings_screen/teach_window.h"
#include "wizards/analog_registration.h"
#include "wizards/scaling_common.h"
#include "wizards/segment_value.h"
#include "wizards/wizard_openers.h"

namespace {

// The value texts of the settings files; a failed live reading halts the monitor and the
// digital display's polling.
class ProgramScalingHost final : public wiz::ScalingHost {
public:
    explicit ProgramScalingHost(mon::GraphService& graph) : graph_(graph) {}
    QString intensityModeText(int32_t mode) override { return sfile::fnkIntensityModeText(mode); }
    QString calcFunctionText(int32_t value) override { return sfile::fnkCalcFunctionText(value); }
    QString onOffTextInt(int16_t flag) override { return sfile::fnkOnOffTextInt(flag); }
    void haltMonitoring() override
    {
        graph_.haltMonitor(true);
        shell::screenRegistry().modeScreen(ScreenMain).setTimerInterval(0);
    }

private:
    mon::GraphService& graph_;
};

// The main window's caption, the graph settings re-applied after the two-value dialog
// stored new targets (by the graph screen), the wizards' seven-segment digits showing
// what the threshold writers set, and the digital display's polling (by its service).
class SettingsScreenOutside final : public cfgscr::SettingsScreenOutside {
public:
    SettingsScreenOutside(mon::GraphScreen& graph, mon::MonitoringServices& monitoring)
        : graph_(graph), monitoring_(monitoring)
    {
    }
    void setMainCaption(const QString& name) override { subSetMainCaption(name); }
    void refreshGraphSettings() override { graph_.subReSetGrpDisplay(-1); }
    void showThresholdDigits(int kind, double value, int digits) override { wiz::subShowSegmentValue(kind, value, digits); }
    bool digitalPolling() override { return monitoring_.digital().pollInterval() != 0; }
    void stopDigitalPolling() override { monitoring_.digital().setPollInterval(0); }
    void resumeDigitalPolling() override { monitoring_.digital().resumePolling(); }

private:
    mon::GraphScreen& graph_;
    mon::MonitoringServices& monitoring_;
};

// The settings window opens the adjustment windows (the scaling windows with their host)
// on the amplifier it was made with, and sets the graph cursors.
class SettingsWindowLinks : public CfgScreenLinks {
public:
    SettingsWindowLinks(wiz::ScalingHost& scaling, lnk::Amplifier& amp, mon::GraphService& graph)
        : scaling_(scaling), amp_(amp), graph_(graph)
    {
    }
    void openWizard(const QString& window) override { wiz::openWizardWindow(window, amp_, amp_, scaling_); }
    void setGraphCursors(double cursor1, double cursor2) override { graph_.setRangeCursors(cursor1, cursor2); }

private:
    wiz::ScalingHost& scaling_;
    lnk::Amplifier& amp_;
    mon::GraphService& graph_;
};

// A screen switch, once it has read the settings of the current channel, lets the graph
// take samples again after a scaling window's failed live read halted it.
class MonitorHaltReset : public shell::ScreenPart {
public:
    explicit MonitorHaltReset(mon::GraphService& graph) : graph_(graph) {}
    void settingsRead() override { graph_.haltMonitor(false); }

private:
    mon::GraphService& graph_;
};

} // namespace

bool startup::BankPanelGraph::graphWindowVisible()
{
    ctl::Form* window = shell::graphWindow(0);
    return window && window->visible();
}

void startup::BankPanelGraph::refreshGraph()
{
    graph_.subReSetGrpDisplay(-1);
}

void startup::BankPanelGraph::graphTriggerMode()
{
    graph_.subTriggerMode();
}

mon::MonitoringServices& startup::monitoringServices()
{
    static mon::MonitoringServices monitoring;
    return monitoring;
}

void startup::registerProgramScreens(mon::GraphModel& graph, lnk::Amplifier& amp)
{
    static shell::GraphControlFailureMessage graphFailures;
    startup::registerScreens(graph, amp, &graphFailures);
}

mon::MonitoringServices& startup::registerScreens(mon::GraphModel& graphModel, lnk::Amplifier& amp,
                                                  shell::GraphControlFailureReport* graphFailures)
{
    shell::ScreenRegistry& registry = shell::screenRegistry();
    registry.clear();
    // The shell's own parts (the main window, the switch) reach the amplifier's settings
    // role here.
    registry.setSettings(amp);
    // What the monitoring screens ask of each other: each registration provides its own
    // service there and hands the others to the windows it makes.
    mon::MonitoringServices& monitoring = monitoringServices();
    // The main window as the screens reach it, and the other screens as the teaching panel
    // and a graph run lock them.
    static shell::MainWindowReach mainWindow;
    static shell::ScreenLocks screenLocks;
    // The graph screen reaches the main window, the bank panel and the other monitoring
    // screens through the host made here. It is made with the graph's model and the
    // amplifier's two roles (its reads tell the amplifier's reading feed); a registration
    // makes it anew, so that nothing of an earlier one, whose amplifier may be gone, is kept.
    static startup::GraphHostWithBanks graphHost(monitoring, &screenLocks, &mainWindow);
    static std::optional<mon::GraphScreen> graphScreen;
    graphScreen.reset();
    mon::GraphScreen& graph = graphScreen.emplace(graphModel, graphHost, monitoring, amp, amp);
    mon::registerGraphScreens(registry, graph, graphFailures);
    mon::registerChannelHeader(registry, startup::channelHeaderSettings(), monitoring, amp);
    mon::registerDigitalDisplay(registry, amp, monitoring);
    mon::registerLoggingScreens(registry, amp, monitoring);
    mon::registerOneShotMode(registry, monitoring, amp, graphFailures);
    wave::registerWaveScreens(registry, monitoring, amp, mainWindow);
    sfile::registerScreens(registry);
    // The bank panel refreshes the graph and its trigger mode after a bank change or an
    // import.
    static std::optional<startup::BankPanelGraph> bankPanelGraph;
    bankPanelGraph.emplace(graph);
    bank::registerScreens(registry, amp, *bankPanelGraph);
    ifu::registerScreens(registry, amp);
    // The settings window reaches the adjustment windows (handing the scaling windows
    // their host) and the graph cursors; its side windows and dialogs the main window's
    // caption, the graph settings, the threshold digits and the settings files; its
    // teaching panel the other screens it locks.
    static std::optional<ProgramScalingHost> scaling;
    scaling.emplace(graph);
    static std::optional<SettingsWindowLinks> settingsWindowLinks;
    settingsWindowLinks.emplace(*scaling, amp, graph);
    static std::optional<SettingsScreenOutside> settingsOutside;
    settingsOutside.emplace(graph, monitoring);
    cfgscr::registerScreens(registry, amp,
                            {*settingsWindowLinks, *settingsOutside, startup::settingsFileActions(amp, graph), &screenLocks});
    wiz::registerAnalogueWizards(registry, amp);
    static std::optional<MonitorHaltReset> monitorHaltReset;
    monitorHaltReset.emplace(graph);
    registry.addPart(&*monitorHaltReset);
    startup::registerViewFileFields(graph.viewFields());
    return monitoring;
}
