#pragma once
// What the logging screen needs of the other screens, in two parts: what the start and
// the end of a run ask of the graph acquisition and the digital display, and what the
// screen's controls ask of the output selection, the graph's vertical scale, the
// centre-value entry and the configuration. The screen receives both when it is made;
// the program's reach the screens through the monitoring services and the screen
// registry.
#include "monitoring/shared/graph/graph_model.h"

namespace lnk {
struct SystemImage;
}
namespace mon {
class GraphService;
}

// The start and the end of a run.
class LogRunNeighbours {
public:
    virtual ~LogRunNeighbours() = default;
    // The graph acquisition: whether it runs, and its stop.
    virtual bool graphAcquisitionRunning() = 0;
    virtual void stopGraphAcquisition() = 0;
    // The digital display's polling timer on or off, and the display to the front.
    virtual void setDigitalPolling(bool on) = 0;
    virtual void raiseDigitalDisplay() = 0;
};

// The screen's controls.
class LogScreenNeighbours {
public:
    virtual ~LogScreenNeighbours() = default;
    // Shows the output selection modally; true when it was closed with OK.
    virtual bool selectOutputs() = 0;
    // The numeric entry of the active graph window's centre value (prepared by the
    // logging screen), within the value limits of the parameter image of image; true when
    // a value was stored.
    virtual bool enterCentreValue(const lnk::SystemImage& image) = 0;
    // One step of the active graph window's vertical scale or centre value
    // (direction 0 up, 1 down), as the graph acquisition panel steps them.
    virtual void stepScaleY(int direction) = 0;
    virtual void stepCentre(int direction) = 0;
    // The active graph window's graph control takes the vertical range the logging screen
    // computed for that window (its default scale, a run's scale).
    virtual void showGraphScaleY() = 0;
    // Pending configuration changes (message 20507 on activation).
    virtual bool configurationPending() = 0;
    // The graph (its model's vertical scales and time base the trend takes, and the
    // active window's scale the screen and its run set).
    virtual mon::GraphService& graph() = 0;
};

namespace mon {
class MonitoringServices;

// Both through the other screens' services in services (which must outlive them) and
// the screen registry; while a screen is not registered, what it would do is left
// undone.
class RegistryLogNeighbours final : public LogRunNeighbours, public LogScreenNeighbours {
public:
    explicit RegistryLogNeighbours(MonitoringServices& services) : services_(&services) {}

    bool graphAcquisitionRunning() override;
    void stopGraphAcquisition() override;
    void setDigitalPolling(bool on) override;
    void raiseDigitalDisplay() override;
    bool selectOutputs() override;
    bool enterCentreValue(const lnk::SystemImage& image) override;
    void stepScaleY(int direction) override;
    void stepCentre(int direction) override;
    void showGraphScaleY() override;
    bool configurationPending() override;
    GraphService& graph() override;

private:
    MonitoringServices* services_;
};
} // namespace mon
