#pragma once
// What the logging screens need of the other screens: the output selection, the graph
// acquisition, the digital display, the graph's vertical scale and the centre-value
// entry. The defaults reach the screens through the screen registry where it knows
// them; tests replace them.
#include "link/reply_decoding.h"

#include <functional>
#include <vector>

struct LogScreenHooks {
    // Shows the output selection modally; true when it was closed with OK.
    std::function<bool()> selectOutputs;
    // The graph acquisition: whether it runs, and its stop.
    std::function<bool()> graphAcquisitionRunning;
    std::function<void()> stopGraphAcquisition;
    // The digital display's polling timer on or off, and the display to the front.
    std::function<void(bool on)> setDigitalPolling;
    std::function<void()> raiseDigitalDisplay;
    // Every decoded reply of a run, for the digital display.
    std::function<void(const std::vector<typMeasureData>& table)> feedDigitalDisplay =
        [](const std::vector<typMeasureData>&) {};
    // The numeric entry of the active graph window's centre value (prepared by the
    // logging screen); true when a value was stored.
    std::function<bool()> enterCentreValue = [] { return false; };
    // One step of the active graph window's vertical scale or centre value
    // (direction 0 up, 1 down), as the graph acquisition panel steps them.
    std::function<void(int direction)> stepScaleY;
    std::function<void(int direction)> stepCentre;
    // Pending configuration changes (message 20507 on activation).
    std::function<bool()> configurationPending = [] { return false; };
};

namespace mon {
LogScreenHooks& logScreenHooks();
void resetLogScreenHooks();
} // namespace mon
