#pragma once
// Globals of the main window: the screen mode's helpers, the graph windows, the wave
// colours and the deferred screen switch.
#include "frame/core/interface_state.h"

#include <QString>
#include <cstdint>

enum enmGraphOption : int { GraphNormal = 0, GraphHold = 1, GraphMultiPresent = 2, GraphMultiFinal = 3 };

constexpr int kGraphWindowCount = 5;   // G_frmGrp(0..4)

extern int gIntSwitchOnActivate;     // set when a switch was refused for an open dialog
namespace shell {
extern int activeGraphNumber;            // number of gObjActiveGrp (0..4)
extern int selectedGraphWindow;    // the graph's selected-window index (-1 none)
} // namespace shell
extern bool pblnFrmLog;              // True while the logging screen is loaded

// Wave colours, sets A and B.
extern int32_t gLngColorA0, gLngColorA1, gLngColorA2, gLngColorA3, gLngColorA4;
extern int32_t gLngColorB0, gLngColorB1, gLngColorB2, gLngColorB3, gLngColorB4;
namespace shell {
extern int32_t graphForeColor;
} // namespace shell
extern QString gStrVarReadCmd;       // the variable-area read prefix of the live-value timers   // fore colour last given to the graph windows

// Sets the ten wave colours to their fixed values.
namespace shell {
void setWaveColours();

// Every global of this file back to its value at program start (tests).
void resetMainWindowGlobals();
} // namespace shell
