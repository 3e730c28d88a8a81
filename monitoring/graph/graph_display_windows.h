#pragma once
// What the frame keeps of each graph window besides the window itself: its number,
// the pending caption number, the offset-line and threshold flags, and the settings of
// the graph control it hosts (the line switches and colours the frame sets).
#include <array>
#include <cstdint>

class QWidget;

namespace qcom {
class IGraph;
}

struct GraphControlProperties {
    bool L1_OnOff = false;   // the two offset lines
    bool L2_OnOff = false;
    bool P_OnOff = false;    // PASS line
    bool L_OnOff = false;    // LOW threshold line
    bool H_OnOff = false;    // HIGH threshold line
    int32_t ForeColor = 0;
    int32_t BackColor = 0xFFFFFF;
    int32_t LineColor = 0xC0C0C0;
};

struct GraphWindowState {
    int Form_No = 0;
    int pendingNo = -1;            // GetFormNo: number waiting for the caption, -1 none
    bool offsetLineFlag = false;   // offset-line markers shown
    int thresholdFlag = 0;         // -1: the HIGH and LOW markers are hidden
    int32_t pictureBackColor = 0xFFFFFF;   // back colour of both picture boxes
    GraphControlProperties ActGrp1;
};

namespace mon {
extern std::array<GraphWindowState, 5> graphWindows;
} // namespace mon

namespace mon {
// Places the graph control (ActGrp1) on a graph window: created through the registry,
// hidden. Without a registered control the window keeps only the stored properties.
// True when the control was placed.
bool attachGraphControl(int number, QWidget* window);
// Passes the stored properties of the window to its control, when it has one.
void applyGraphControl(int number);
// True when the window hosts a real control.
bool hasGraphControl(int number);
// The window's control (nullptr without one).
qcom::IGraph* graphControl(int number);

// The five windows as the main window's load leaves them: numbers 0..4, each with its
// number pending for the caption, flags clear.
void initGraphWindowStates();

// Every global of this file back to its value at program start (tests).
void resetGraphWindowGlobals();
} // namespace mon
