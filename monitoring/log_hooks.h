#pragma once
// What the logging screens need of the other screens (the output selection, the graph
// acquisition, the digital display, the graph's vertical scale, the centre-value entry)
// and of the main window. The composition root fills these; the defaults stand for a
// program without those screens.
#include "link/reply_decoding.h"

#include <functional>
#include <vector>

struct LogScreenHooks {
    // Shows the output selection modally; true when it was closed with OK.
    std::function<bool()> selectOutputs = [] { return false; };
    // The graph acquisition: whether it runs, and its stop.
    std::function<bool()> graphAcquisitionRunning = [] { return false; };
    std::function<void()> stopGraphAcquisition = [] {};
    // The digital display's polling timer on or off, and the display to the front.
    std::function<void(bool on)> setDigitalPolling = [](bool) {};
    std::function<void()> raiseDigitalDisplay = [] {};
    // Every decoded reply of a run, for the digital display.
    std::function<void(const std::vector<typMeasureData>& table)> feedDigitalDisplay =
        [](const std::vector<typMeasureData>&) {};
    // The main window's toolbar and its File, Option and Help menus.
    std::function<void(bool enable)> enableMainControls = [](bool) {};
    // The numeric entry of the active graph window's centre value (prepared by the
    // logging screen); true when a value was stored.
    std::function<bool()> enterCentreValue = [] { return false; };
    // One step of the active graph window's vertical scale or centre value
    // (direction 0 up, 1 down); the defaults step the shared scale values.
    std::function<void(int direction)> stepScaleY;
    std::function<void(int direction)> stepCentre;
    // Pending configuration changes (message 20507 on activation).
    std::function<bool()> configurationPending = [] { return false; };
};

LogScreenHooks& logScreenHooks();
void subResetLogScreenHooks();
