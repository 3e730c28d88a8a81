#pragma once
// The graph mode (2) as the shell knows it: the state each graph window keeps while the
// screens switch (numbered caption, marker flags, the hosted control's settings), the
// display re-applied as each window is placed, the hold graph, the colours, the
// acquisition's state and stop, and the GraphOption menu.
#include "frame/shell/mode_screen.h"
#include "monitoring/graph/graph_screen.h"

namespace ctl {
class MdiMainForm;
}
namespace shell {
class GraphControlFailureReport;
class MainWindowReach;
class ScreenLocks;
class ScreenRegistry;
}

namespace mon {

class ChannelHeaderService;
class MonitoringServices;

// The mode over the graph screen, which must outlive it.
class GraphModeScreen : public shell::ModeScreen {
public:
    explicit GraphModeScreen(GraphScreen& screen) : screen_(screen) {}

    void mainWindowLoading() override;
    void mainWindowLoaded() override;
    void settingsRead() override;
    void startFinished() override;
    void holdGraphOff() override;
    void prepareWindow(int number, ctl::Form* window) override;
    void windowPlaced(int number) override;
    void setColours(int32_t back, int32_t fore, int32_t line) override;
    int32_t leastWindowWidth() override;
    int32_t leastWindowHeight() override;
    bool holdsToolbar() override;
    bool busy() override;
    void leave() override;
    bool acquisitionRunning() override;
    void stopAcquisition() override;
    void reinitActiveGraph() override;
    void enableTimeBase() override;
    void clearShownWaves() override;
    void setModeMenu() override;
    void prepare() override;

private:
    GraphScreen& screen_;
    // Until the start is over no channel but the current one is read.
    bool startOver_ = false;
};

// The graph screen's host in a program with a main window: the main window's menus,
// toolbar, caption and window list (through the reach it is handed), the other screens
// locked (through the screens' locks; the wave panel's buttons through services), the
// logging screen's scale labels (through services). The composition root makes it beside
// the services (adding the bank panel) and hands both to the registration.
class MainWindowGraphHost : public GraphScreenHost {
public:
    // services, and screens and mainWindow when given, outlive the host. Without them it
    // locks the screens the shell registered and reaches the main window handed over to
    // the shell.
    explicit MainWindowGraphHost(MonitoringServices& services, shell::ScreenLocks* screens = nullptr,
                                 shell::MainWindowReach* mainWindow = nullptr);

    void lockOtherScreens(bool locked) override;
    void enableMainMenus(bool enabled) override;
    void clearCaptionAndComment() override;
    void hideGraphWindow(ctl::Form* window) override;
    void setGrpModeMenu(const lnk::SystemImage& image) override;
    void logScaleLabels(const QString& offset, const QString& perDivision) override;
    ctl::Form* wavePanel() override;

private:
    MonitoringServices* services_;
    shell::ScreenLocks* screens_;
    shell::MainWindowReach* mainWindow_;
};

// Registers the graph screen at the registry: the graph mode over screen, the graph
// windows (each hosting the registered graph control) and the graph's panels, which the
// screen makes and binds, and provides the screen as the graph's service to the other
// monitoring screens in the services it was made with (the screen talks to the amplifier
// it was made with). screen must outlive the registration. graphFailures, when given, is
// told why a graph window's control could not be made.
void registerGraphScreens(shell::ScreenRegistry& registry, GraphScreen& screen,
                          shell::GraphControlFailureReport* graphFailures = nullptr);
} // namespace mon

// The GraphOption menu of mainWindow (shown, enabled, checked; none without a main
// window) and the channel legend of the active window, by the current channel's model (as
// header shows it), the firmware, the channel count and the hold settings in image, and
// gIntGraphOption.
void subSetGrpModeMenu(mon::ChannelHeaderService& header, const lnk::SystemImage& image, ctl::MdiMainForm* mainWindow);
