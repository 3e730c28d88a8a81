#pragma once
// Switching between the screen modes: leaving the other modes (a running graph
// acquisition stopped, pending settings applied, their side panels hidden), then
// setting up and showing the chosen mode's screen and its docked panels; bringing an
// open screen back to the front; repainting the current mode's windows.
#include <functional>

// What switching asks of the screens; each screen's own work plugs in here as it is
// built. The defaults stand for screens without such state.
struct ScreenServices {
    // Settings screen: the open page (tab index - 1), its validation and its apply.
    std::function<int()> settingsOpenPage = [] { return 0; };
    std::function<bool(int page)> settingsCheck = [](int) { return false; };
    std::function<void(int page, int mode)> settingsApply = [](int, int) {};
    // Graph: whether the acquisition runs (Start button reads "Stop"), its stop, and
    // whether its second timer runs (the toolbar then ignores clicks).
    std::function<bool()> graphAcquisitionRunning = [] { return false; };
    std::function<void()> stopGraphAcquisition = [] {};
    std::function<bool()> graphTimerRunning = [] { return false; };
    std::function<void()> reinitActiveGraph = [] {};   // subGrapInit
    // Logging: a run is active (its Start button is disabled).
    std::function<bool()> loggingRunActive = [] { return false; };
    // Reads all settings of the current channel; false after it reported.
    std::function<bool()> readAllSettings;
    // Offline copy of configuration set 0 into sets 1 and 2; false after it reported.
    std::function<bool()> copyBankConfigSets = [] { return true; };
    // Rebuilds the list of the current bank's outputs.
    std::function<void()> listBankOutputs = [] {};
    // Digital display: initialisation before it is shown, restart of the monitoring.
    std::function<void()> digMainInit = [] {};
    std::function<void()> resumeMonitoring = [] {};
    // Leaving the digital display: its polling flag is cleared.
    std::function<void()> leaveDigitalDisplay = [] {};
    // The re-entry guard of the live-value timers is cleared by every switch.
    std::function<void()> clearLiveTimerGuard = [] {};
    // Graph screen: the trigger mode before the windows are placed, and each window's
    // own settings once it is placed (hold graph, graph display, Y scale, sampling).
    std::function<void()> graphTriggerMode = [] {};
    std::function<void(int window)> prepareGraphWindow = [](int) {};
    // Settings screen: the teaching panel's reset (online), then the page contents
    // once the screen is shown.
    std::function<void()> resetTeachingPanel = [] {};
    std::function<void()> prepareSettingsScreen = [] {};
    // Logging screen: its lists, limits, Y-scale label and offset once it is shown.
    std::function<void()> prepareLoggingScreen = [] {};
    // Digital display: the interval of its polling timer (0 = stopped).
    std::function<int()> digTimerInterval = [] { return 0; };
    std::function<void(int interval)> setDigTimerInterval = [](int) {};
    // Logging screen: its choices into the logging globals (at the end).
    std::function<void()> takeLoggingSettings = [] {};
};

// The services in use.
ScreenServices& fnkScreenServices();
// Back to the defaults (tests).
void subResetScreenServices();

// How long the switch waits for a free link, at most.
constexpr int kLinkWaitMs = 500;

void subSwitchScreen(unsigned char mode, int resetGraphFlag);
void subActivateScreen(unsigned char mode);
void subRefreshScreens();
