#include "monitoring/shared/wave_load_layout.h"

#include <algorithm>

namespace wave {

namespace {

constexpr int kSlots = 10;
constexpr int kWindows = 5;

// How many traces a view type places: all ten slots of one window, one window per
// output, or the loaded wave with at most one more (the live wave of an overlay).
int tracesOf(int viewType)
{
    switch (viewType) {
    case 1: return kSlots;
    case 2: return kWindows;
    default: return 2;
    }
}

} // namespace

LoadedLayout loadedWaveLayout(const LoadedOutputs& loaded)
{
    LoadedLayout layout;
    // A view type the windows do not know is shown as the single-wave view.
    const int v = loaded.viewType == 1 || loaded.viewType == 2 ? loaded.viewType : 0;
    const bool overlay = loaded.liveOutput >= 0;
    const int capacity = tracesOf(v);

    std::vector<int> placed;
    for (int output : loaded.outputs) {
        if (static_cast<int>(placed.size()) >= capacity - (overlay ? 1 : 0))
            break;
        // A negative output number is the top byte of a reset marker, not an output.
        if (output >= 0)
            placed.push_back(output);
    }
    if (overlay)
        placed.push_back(loaded.liveOutput);

    layout.grpDraw = v == 2 ? 1 : 0;
    layout.drawMode = v;
    layout.drawTarget = v + static_cast<int>(placed.size()) != 1 ? 1 : 0;
    layout.targetOut.fill(-1);
    int shown = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        const int output = placed[i];
        const bool live = overlay && i + 1 == placed.size();
        const int own = live && loaded.liveOwnOutput >= 0 ? loaded.liveOwnOutput : output;
        layout.targetOut[i] = own - loaded.judgeBase;
        const bool saved = std::find(loaded.savedList.begin(), loaded.savedList.end(), output - loaded.judgeBase)
            != loaded.savedList.end();
        TraceSlotPlan slot;
        // One window per output keeps the output's index as its slot, as the live
        // graph does, so that a later Start finds the slots where it puts them.
        slot.window = v == 2 ? static_cast<int>(i) : 0;
        slot.slot = static_cast<int>(i);
        slot.unitNo = output;
        slot.chNo = loaded.unitNo;
        slot.shown = live || saved;
        shown += slot.shown ? 1 : 0;
        layout.traces.push_back(slot);
    }
    layout.waveNumber = std::max(1, shown);
    layout.windowCount = v == 2 ? std::max(1, static_cast<int>(placed.size())) : 1;
    if (!placed.empty())
        layout.waveDataA0 = placed[0];
    if (placed.size() > 1)
        layout.waveDataA1 = placed[1];
    return layout;
}

} // namespace wave
