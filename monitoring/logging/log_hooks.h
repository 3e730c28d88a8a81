#pragma once
// What the logging screens need of the other screens: the output selection, the graph
// acquisition, the digital display, the graph's vertical scale and the centre-value
// entry. The defaults reach the screens through their services and the screen
// registry; tests install their own.
#include "link/measure_reading.h"

class LogScreenHooks {
public:
    virtual ~LogScreenHooks() = default;

    // Shows the output selection modally; true when it was closed with OK.
    virtual bool selectOutputs();
    // The graph acquisition: whether it runs, and its stop.
    virtual bool graphAcquisitionRunning();
    virtual void stopGraphAcquisition();
    // The digital display's polling timer on or off, and the display to the front.
    virtual void setDigitalPolling(bool on);
    virtual void raiseDigitalDisplay();
    // The numeric entry of the active graph window's centre value (prepared by the
    // logging screen); true when a value was stored.
    virtual bool enterCentreValue();
    // One step of the active graph window's vertical scale or centre value
    // (direction 0 up, 1 down), as the graph acquisition panel steps them.
    virtual void stepScaleY(int direction);
    virtual void stepCentre(int direction);
    // Pending configuration changes (message 20507 on activation).
    virtual bool configurationPending();
};

namespace mon {
// The hooks installed, or the defaults while none are.
LogScreenHooks& logScreenHooks();
// Installs the hooks (not owned; they must outlive their installation); nullptr puts the
// defaults back.
void setLogScreenHooks(LogScreenHooks* hooks);
void resetLogScreenHooks();
} // namespace mon
