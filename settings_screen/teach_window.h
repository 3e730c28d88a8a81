#pragma once
// The threshold tab of the Current Settings side window: the controls of the target
// choice, the direct input and the teaching, bound to the teaching panel's state.
#include <functional>

class FrmCfgSensor;

namespace cfgscr {

class TeachPanel;
class TeachHost;

// What the teaching panel does to the amplifier and the program: the link on the
// current channel, the digital display's polling, the message boxes, the locks of the
// other windows and the threshold digits.
TeachHost& programTeachHost();

// Builds the tab's controls into the window and binds them. The panel lives as long as
// the window.
void installTeachPanel(FrmCfgSensor& window);
TeachPanel* teachPanelOf(FrmCfgSensor& window);
// The panel as the settings screen is entered online: its reset, then the list tab.
void resetTeachPanel(FrmCfgSensor& window);
// teach_OnOff: 0 disables the other windows of the mode that are visible, the graph
// windows and the Setting List button; any other value enables them again.
void teach_OnOff(int flag);

// The threshold digits (kind 1 HIGH, 2 LOW, with the display's digit count), shown by
// the adjustment wizards' painter; installed by the program, unset does nothing.
extern std::function<void(int kind, double value, int digits)> thresholdDigitsHook;
void resetTeachWindowGlobals();

} // namespace cfgscr
