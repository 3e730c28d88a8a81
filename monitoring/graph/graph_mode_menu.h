#pragma once
// The graph mode menu of the main window (normal, hold before/after, multi-channel
// present, multi-channel final) as data: which items are shown, enabled and checked.
#include <QString>

namespace lnk {
struct SystemImage;
}

namespace mon {

struct GrpModeMenuInput {
    bool offlineStart = false;   // the start-up choice was offline
    int channelCount = 0;
    QString modelLabel;          // the model shown in the channel header
    double version = 0;          // firmware version of the current channel
    int calculationFunction = 0;
    bool holdAllowed = false;    // fnkHoldGrpEnabled
    int graphOption = 0;         // gIntGraphOption 0..3
};

struct GrpModeMenuState {
    bool menuVisible = true;
    bool menuEnabled = true;
    bool holdEnabled = false;
    bool multiEnabled = false;   // present and final
    bool multiVisible = false;
    int checked = 0;             // the item checked (the graph option after the rule)
};

GrpModeMenuState grpModeMenuState(const GrpModeMenuInput& in);

// True while the HOLD settings of the current channel of image allow the hold graph.
bool fnkHoldGrpEnabled(const lnk::SystemImage& image);

} // namespace mon
