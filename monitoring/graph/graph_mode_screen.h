#pragma once
// The graph mode (2) as the shell knows it: the state each graph window keeps while the
// screens switch (numbered caption, marker flags, the hosted control's settings), the
// display re-applied as each window is placed, the hold graph, the colours, the
// acquisition's state and stop, and the GraphOption menu.
#include "frame/shell/mode_screen.h"
#include "monitoring/graph/graph_screen.h"

namespace lnk {
class ReadingFeed;
}
namespace shell {
class GraphControlFailureReport;
class ScreenRegistry;
}

namespace mon {

class MonitoringServices;

// The mode reaches the program through host; the graph's menu names the model the
// channel header of services shows. Both must outlive the screen.
class GraphModeScreen : public shell::ModeScreen {
public:
    GraphModeScreen(GraphScreenHost& host, MonitoringServices& services) : host_(host), services_(&services) {}

    void mainWindowLoading() override;
    void mainWindowLoaded() override;
    void settingsRead() override;
    void holdGraphOff() override;
    void prepareWindow(int number, ctl::Form* window) override;
    void windowPlaced(int number) override;
    void setColours(int32_t back, int32_t fore, int32_t line) override;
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
    GraphScreenHost& host_;
    MonitoringServices* services_;
};

// The graph screen's host in a program with a main window: the main window's menus,
// toolbar, caption and window list, the other screens locked (the wave panel's buttons
// through services), the logging screen's scale labels (through services). The
// composition root makes it beside the services (adding the bank panel) and hands both
// to the registration.
class MainWindowGraphHost : public GraphScreenHost {
public:
    explicit MainWindowGraphHost(MonitoringServices& services) : services_(&services) {}

    void lockOtherScreens(bool locked) override;
    void enableMainMenus(bool enabled) override;
    void clearCaptionAndComment() override;
    void hideGraphWindow(ctl::Form* window) override;
    void setGrpModeMenu() override;
    void logScaleLabels(const QString& offset, const QString& perDivision) override;

private:
    MonitoringServices* services_;
};

// Registers the graph screen at the registry: the graph mode, the graph windows (each
// hosting the registered graph control) and the graph's panels, and provides its service
// to the other monitoring screens in services, through which the windows reach them. The
// mode, the windows, the panels and the service reach the program through host. The
// acquisition panel publishes its readings on readings. All three must outlive the
// screens. graphFailures, when given, is told why a graph window's control could not be
// made.
void registerGraphScreens(shell::ScreenRegistry& registry, lnk::ReadingFeed& readings, MonitoringServices& services,
                          GraphScreenHost& host, shell::GraphControlFailureReport* graphFailures = nullptr);
// The mode's own state back to its start: no scale waits for the channel's settings.
void resetGraphModeScreen();
// The graph windows in use beside the docked side panels: side by side when the set of
// windows in use changed or their stored places are missing or overlap, else where they
// stand, pulled back from the panels (the screen switch, Start, the graph options, a
// loaded wave and a move of the panel column place them so).
void placeWindowsSideBySide();

} // namespace mon
