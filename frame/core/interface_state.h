#pragma once
// The interface state every window shares: the current screen mode, the number of
// open modal dialogs (timers, layout code and screen switching do nothing while a
// dialog is open), the raising of the docked side windows and the spin button held.
#include <cstdint>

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
// Cleared when a main screen becomes active; the first docked side window activated
// afterwards brings the side windows to the front and sets it (gIntSidePanelsRaised to
// the monitoring screens).
extern int16_t gIntSideWindowsRaised;
// The spin button held, shared by the spin buttons of every screen (one is held at a
// time): its id, the millisecond time of the press, the direction (0 up, 1 down).
extern int16_t gIntSpinId;
extern int64_t gLngSpinPressTime;   // the 64-bit clock, never cut
extern int16_t gIntSpinDirection;

// The open-dialog counter and the side-window flag change only through these.
namespace core {
// One more open dialog / one less (never below 0).
void raiseOpenDialogs();
void lowerOpenDialogs();
// No dialog counts as open any more (error paths and screen changes that close them).
void clearOpenDialogs();

// Counts one open dialog for as long as it lives.
class OpenDialogHold {
public:
    OpenDialogHold() { raiseOpenDialogs(); }
    ~OpenDialogHold() { lowerOpenDialogs(); }
    OpenDialogHold(const OpenDialogHold&) = delete;
    OpenDialogHold& operator=(const OpenDialogHold&) = delete;
};

// True once after the flag was lowered: the caller brings the side windows to the
// front, and the flag stays raised until a main screen becomes active again.
bool claimSideWindowsRaise();
// A main screen became active: the next side window activated raises them again.
void lowerSideWindowsRaised();

// Every global of this file back to its value at program start (tests).
void resetInterfaceState();
} // namespace core
