// Where the outputs of a loaded wave file go: window and trace slot by view type, which
// of them are switched on, and the graph settings that come with them.
#include "monitoring/shared/wave_load_layout.h"

#include <gtest/gtest.h>

namespace {

using wave::LoadedLayout;
using wave::LoadedOutputs;
using wave::TraceSlotPlan;

// The outputs of the cases start at this number, so each expected targetOut entry works out to the
// unit less 32: 32 gives 0, 33 gives 1.
constexpr int kJudge = 32;   // first unit of the judge category
constexpr int kUnit = 3;     // the unit number of the system

// Returns first, first+1, …, first+count-1. For example, units(32, 7) gives 32 to 38, which is
// more outputs than view type 2 places.
std::vector<int> units(int first, int count)
{
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back(first + i);
    return v;
}

// One expected trace: its window, slot, unit and whether it is switched on. The channel is not
// listed because every slot gets kUnit.
struct Shown {
    int window, slot, unit;
    bool on;
};

TEST(WaveLoadLayout, WindowsAndSlotsFollowTheViewTypeAndTheSavedList)
{
    // The last five fields are the expected waveNumber, windowCount, drawMode, grpDraw and
    // drawTarget. drawTarget is 0 only when the view type plus the placed traces equals 1: single
    // wave with one trace is 0+1, and "no rows" is 1+0.
    struct Case {
        const char* what;
        int viewType;
        std::vector<int> outputs;
        std::vector<int> saved;
        int live;
        std::vector<Shown> traces;
        int waves, windows, drawMode, grpDraw, drawTarget;
    };
    // In the overlay case, capacity 2 less 1 for the live wave leaves room for 32 only, so 34 is
    // dropped and 33 is appended. View type 7 runs as view type 0: 33 is not in the saved list, so
    // it stays off and waveNumber is max(1, 1) = 1.
    const Case cases[] = {
        {"one window, an output not saved stays off", 1, {32, 33, 34}, {0, 2}, -1,
         {{0, 0, 32, true}, {0, 1, 33, false}, {0, 2, 34, true}}, 2, 1, 1, 0, 1},
        {"one window per output", 2, {32, 33, 34}, {0, 1, 2}, -1,
         {{0, 0, 32, true}, {1, 1, 33, true}, {2, 2, 34, true}}, 3, 3, 2, 1, 1},
        {"one window per output, at most five", 2, units(32, 7), units(0, 7), -1,
         {{0, 0, 32, true}, {1, 1, 33, true}, {2, 2, 34, true}, {3, 3, 35, true}, {4, 4, 36, true}}, 5, 5, 2, 1, 1},
        {"single wave", 0, {32}, {0}, -1, {{0, 0, 32, true}}, 1, 1, 0, 0, 0},
        {"single wave view shows at most two traces", 0, {32, 33, 34}, {0, 1, 2}, -1,
         {{0, 0, 32, true}, {0, 1, 33, true}}, 2, 1, 0, 0, 1},
        {"overlay: the loaded and the live trace", 0, {32, 34}, {0}, 33,
         {{0, 0, 32, true}, {0, 1, 33, true}}, 2, 1, 0, 0, 1},
        {"nothing saved: the trace is off, one wave still counts", 0, {32}, {5}, -1,
         {{0, 0, 32, false}}, 1, 1, 0, 0, 0},
        {"an unknown view type is the single-wave view", 7, {32, 33, 34}, {0}, -1,
         {{0, 0, 32, true}, {0, 1, 33, false}}, 1, 1, 0, 0, 1},
        {"a reset marker's output takes no slot", 1, {-1, 32}, {0}, -1, {{0, 0, 32, true}}, 1, 1, 1, 0, 1},
        {"no rows", 1, {}, {0}, -1, {}, 1, 1, 1, 0, 0},
        {"one window holds ten slots", 1, units(32, 12), units(0, 12), -1,
         {{0, 0, 32, true}, {0, 1, 33, true}, {0, 2, 34, true}, {0, 3, 35, true}, {0, 4, 36, true},
          {0, 5, 37, true}, {0, 6, 38, true}, {0, 7, 39, true}, {0, 8, 40, true}, {0, 9, 41, true}},
         10, 1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        LoadedOutputs in;
        in.viewType = c.viewType;
        in.outputs = c.outputs;
        in.savedList = c.saved;
        in.judgeBase = kJudge;
        in.unitNo = kUnit;
        in.liveOutput = c.live;
        const LoadedLayout out = wave::loadedWaveLayout(in);
        std::vector<TraceSlotPlan> expected;
        for (const Shown& s : c.traces)
            expected.push_back({s.window, s.slot, s.unit, kUnit, s.on});
        EXPECT_EQ(out.traces, expected) << c.what;
        EXPECT_EQ(out.waveNumber, c.waves) << c.what;
        EXPECT_EQ(out.windowCount, c.windows) << c.what;
        EXPECT_EQ(out.drawMode, c.drawMode) << c.what;
        EXPECT_EQ(out.grpDraw, c.grpDraw) << c.what;
        EXPECT_EQ(out.drawTarget, c.drawTarget) << c.what;
        // Checks all ten entries. Those past the placed traces must stay -1, which covers the
        // cases whose extra outputs were cut.
        for (size_t i = 0; i < out.targetOut.size(); ++i) {
            const int want = i < c.traces.size() ? c.traces[i].unit - kJudge : -1;
            EXPECT_EQ(out.targetOut[i], want) << c.what << " target " << i;
        }
        // The overlay case's second loaded output is the live one, 33, because it is appended
        // after the placed outputs.
        EXPECT_EQ(out.waveDataA0, c.traces.empty() ? -1 : c.traces[0].unit) << c.what;
        EXPECT_EQ(out.waveDataA1, c.traces.size() < 2 ? -1 : c.traces[1].unit) << c.what;
    }
}

// A live wave drawn under another unit number (its output is also in the file) is still
// the wave of its own output: no channel the system does not have appears.
TEST(WaveLoadLayout, TheLiveTraceOfAnOverlayKeepsItsOwnOutput)
{
    LoadedOutputs in;
    in.viewType = 0;
    in.outputs = {kJudge};
    in.savedList = {0};
    in.judgeBase = kJudge;
    in.unitNo = kUnit;
    // The live trace is drawn under 33, the unit after the loaded 32.
    in.liveOutput = kJudge + 1;
    // The live wave's own output is 32, so its targetOut entry is 32 less 32 = 0 while its slot
    // keeps unit 33.
    in.liveOwnOutput = kJudge;
    const LoadedLayout out = wave::loadedWaveLayout(in);
    const std::vector<TraceSlotPlan> traces{{0, 0, kJudge, kUnit, true}, {0, 1, kJudge + 1, kUnit, true}};
    EXPECT_EQ(out.traces, traces);
    // Both the loaded and the live trace name output 0, and entry 2 is unused.
    EXPECT_EQ(out.targetOut[0], 0);
    EXPECT_EQ(out.targetOut[1], 0);
    EXPECT_EQ(out.targetOut[2], -1);
    EXPECT_EQ(out.waveNumber, 2);
}

} // namespace
