#pragma once
// What the settings screen and the adjustment windows reach of the graph and of each
// other, as the program wires them: the scaling windows' host, the settings window's
// links, what the settings screen's side windows ask of the rest of the program, and the
// end of a scaling window's halt of the monitor. Each is made by the program's screens
// (screen_wiring.h) over the parts it names, which outlive it.
#include "settings_screen/cfg_window.h"
#include "settings_screen/settings_screen_outside.h"
#include "frame/shell/mode_screen.h"
#include "wizards/scaling_common.h"

namespace lnk {
class Amplifier;
struct SystemImage;
}
namespace mon {
class GraphScreen;
class GraphService;
class MonitoringServices;
}

namespace startup {

// The value texts of the settings files; a failed live reading halts the monitor and the
// digital display's polling.
class ProgramScalingHost final : public wiz::ScalingHost {
public:
    explicit ProgramScalingHost(mon::GraphService& graph) : graph_(graph) {}
    QString intensityModeText(int32_t mode) override;
    QString calcFunctionText(int32_t value) override;
    QString onOffTextInt(int16_t flag) override;
    void haltMonitoring() override;

private:
    mon::GraphService& graph_;
};

// The main window's caption, the graph settings re-applied after the two-value dialog
// stored new targets (by the graph screen), the wizards' seven-segment digits showing
// what the threshold writers set, and the digital display's polling (by its service).
class ProgramSettingsOutside final : public cfgscr::SettingsScreenOutside {
public:
    ProgramSettingsOutside(mon::GraphScreen& graph, mon::MonitoringServices& monitoring, const lnk::SystemImage& image)
        : graph_(graph), monitoring_(monitoring), image_(image)
    {
    }
    void setMainCaption(const QString& name) override;
    void refreshGraphSettings() override;
    void showThresholdDigits(int kind, double value, int digits) override;
    bool digitalPolling() override;
    void stopDigitalPolling() override;
    void resumeDigitalPolling() override;

private:
    mon::GraphScreen& graph_;
    mon::MonitoringServices& monitoring_;
    const lnk::SystemImage& image_;
};

// The settings window opens the adjustment windows (the scaling windows with their host)
// on the amplifier it was made with, and sets the graph cursors through the graph.
class SettingsWindowLinks final : public CfgScreenLinks {
public:
    SettingsWindowLinks(wiz::ScalingHost& scaling, lnk::Amplifier& amp, mon::GraphService& graph)
        : scaling_(scaling), amp_(amp), graph_(graph)
    {
    }
    void openWizard(const QString& window) override;
    void setGraphCursors(double cursor1, double cursor2) override;

private:
    wiz::ScalingHost& scaling_;
    lnk::Amplifier& amp_;
    mon::GraphService& graph_;
};

// A screen switch, once it has read the settings of the current channel, lets the graph
// take samples again after a scaling window's failed live read halted it.
class MonitorHaltReset final : public shell::ScreenPart {
public:
    explicit MonitorHaltReset(mon::GraphService& graph) : graph_(graph) {}
    void settingsRead() override;

private:
    mon::GraphService& graph_;
};

} // namespace startup
