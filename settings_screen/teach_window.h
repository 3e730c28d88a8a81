#pragma once
// The threshold tab of the Current Settings side window: the controls of the target
// choice, the direct input and the teaching, bound to the teaching panel's state.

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

// Back to no outside of the settings screen (the threshold digits go nowhere).
void resetTeachWindowGlobals();

} // namespace cfgscr
