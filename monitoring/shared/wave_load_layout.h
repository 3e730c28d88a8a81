#pragma once
// How the graph windows show a loaded wave file: which window and trace slot each
// loaded output takes, which of them are switched on, and the graph settings that go
// with the file's view type. Pure arithmetic; the windows apply the result.
#include <array>
#include <vector>

namespace wave {

// One trace slot given to a loaded output (both graph controls of the window get it).
struct TraceSlotPlan {
    int window = 0;
    int slot = 0;
    int unitNo = 0;     // the output's unit number (SetDispUnitNo)
    int chNo = 0;       // the channel (SetDispChNo)
    bool shown = false; // switched on
    bool operator==(const TraceSlotPlan&) const = default;
};

struct LoadedLayout {
    int grpDraw = 0;                  // 1: one window per output
    int drawMode = 0;                 // the view type in force
    int drawTarget = 0;
    std::array<int, 10> targetOut{};  // loaded outputs less the judge unit base, -1 unused
    std::vector<TraceSlotPlan> traces; // every other slot of every window is off
    int waveNumber = 1;               // traces shown
    int windowCount = 1;              // windows in use
    int waveDataA0 = -1;              // first and second loaded output (-1 none)
    int waveDataA1 = -1;
};

// What the layout is computed from.
struct LoadedOutputs {
    int viewType = 0;              // VIEW TYPE of the file
    std::vector<int> outputs;      // loaded outputs (unit numbers) in order
    std::vector<int> savedList;    // GRP VIEW COUNT: output numbers without the judge base
    int judgeBase = 0;             // first unit of the judge category
    int unitNo = 0;                // channel of every slot (the unit number of the system)
    int liveOutput = -1;           // overlay: the live wave's unit number, always shown; -1 none
    // Overlay: the live wave's own unit number when its trace is drawn under another one
    // (liveOutput) to tell it from a loaded trace of the same output; -1: liveOutput.
    int liveOwnOutput = -1;
};

// View type 1: every output in window 0; view type 2: one window per output (at most
// five); view type 0 (and any other): at most two traces in window 0. A loaded output
// is switched on when its number less the judge base is in the saved list; negative
// output numbers (reset markers) take no slot. The live trace of an overlay keeps its own
// output as the wave's output, whatever unit number its trace is drawn under.
LoadedLayout loadedWaveLayout(const LoadedOutputs& loaded);

} // namespace wave
