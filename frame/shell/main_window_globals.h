#pragma once
// Globals of the main window: the screen mode's helpers, the graph windows, the wave
// colours and the deferred screen switch.
#include "frame/core/interface_state.h"

#include <QString>
#include <cstdint>

enum enmGraphOption : int { GraphNormal = 0, GraphHold = 1, GraphMultiPresent = 2, GraphMultiFinal = 3 };

constexpr int kGraphWindowCount = 5;   // G_frmGrp(0..4)

extern int gIntSwitchOnActivate;     // set when a switch was refused for an open dialog
extern int gIntActiveGrp;            // number of gObjActiveGrp (0..4)
extern int gIntGrpSelectedWindow;    // the graph's selected-window index (-1 none)
extern bool pblnFrmLog;              // True while the logging screen is loaded

// Wave colours, sets A and B.
extern int32_t gLngColorA0, gLngColorA1, gLngColorA2, gLngColorA3, gLngColorA4;
extern int32_t gLngColorB0, gLngColorB1, gLngColorB2, gLngColorB3, gLngColorB4;
extern int32_t gLngGraphForeColor;
extern QString gStrVarReadCmd;       // the variable-area read prefix of the live-value timers   // fore colour last given to the graph windows

// Sets the ten wave colours to their fixed values.
void subSetWaveColours();

namespace shell {
// Every global of this file back to its value at program start (tests).
void resetMainWindowGlobals();
} // namespace shell
