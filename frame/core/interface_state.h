#pragma once
// The interface state every window shares: the current screen mode and the number of
// open modal dialogs (timers, layout code and screen switching do nothing while a
// dialog is open).

enum enmScreenMode : unsigned char {
    ScreenMain = 1,
    ScreenGraph = 2,
    ScreenSettings = 3,
    ScreenLogging = 4,
    ScreenOneShot = 5,
    ScreenAppCfg = 6,
    ScreenIfu = 7,
};

extern unsigned char gBytScreenMode;  // enmScreenMode (0 before the connection)
extern int gIntOpenDialogs;           // open modal dialogs (and the progress window)
// 0 once a main screen (digital display, settings screen, graph window) is activated;
// the first side panel activated after that sets it to 1 and brings the side panels
// of its screen to the front.
extern int gIntSidePanelsRaised;

// Raises / lowers the open-dialog counter (never below 0).
namespace core {
void raiseOpenDialogs();
void lowerOpenDialogs();

// Every global of this file back to its value at program start (tests).
void resetInterfaceState();
} // namespace core
