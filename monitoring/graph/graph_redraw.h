#pragma once
// The redraw of a graph window from the draw blocks: the chart's series of the shown
// blocks, the blocks handed to the window's two graph controls and the judgement strip.
// A window takes part through GraphWindowView, so the redraw runs without widgets.
#include "monitoring/shared/graph/graph_buffers.h"

#include <array>
#include <cstdint>
#include <vector>
#include "monitoring/shared/graph/graph_model.h"

class clsChart2D;

namespace lnk {
struct SystemImage;
}

namespace qcom {
class IGraph;
class Variant;
}

namespace mon {

// What a graph window offers the redraw and the time axis.
class GraphWindowView {
public:
    virtual ~GraphWindowView() = default;
    virtual int formNo() const = 0;
    virtual int historyPosition() const = 0;   // scrollGrp, 1..16
    virtual clsChart2D* chart() = 0;
    virtual qcom::IGraph* actGrp1() = 0;
    virtual qcom::IGraph* actGrp2() = 0;
    // The amplifier system's state the window shows (the colour chart reads the channels'
    // types from it).
    virtual const lnk::SystemImage& image() const = 0;
    // The judgement strip of the loaded wave's shown blocks.
    virtual void drawJudgeBars(const std::array<int, 5>& /*shown*/, const DrawBlocks& /*blocks*/) {}
    // The window's time axis (labels and cursors).
    virtual void refreshTimeAxis() {}
};

// A window's entry among G_frmGrp(0..4) as the redraw knows them: made by the window when
// it is made, removed when it goes.
class WindowViewEntry {
public:
    WindowViewEntry(int number, GraphWindowView& view);
    ~WindowViewEntry();
    WindowViewEntry(const WindowViewEntry&) = delete;
    WindowViewEntry& operator=(const WindowViewEntry&) = delete;

private:
    int number_;
};
// The window of that number (nullptr: not created).
GraphWindowView* windowView(int number);

// A block's maxima as the graph control takes them: 50 x 2 whole numbers (value, head).
qcom::Variant drawArray(const typDrawBlock::Points& points);

// Redraws one window: point -1 or 0 first clears (colour chart: rebuilds) the chart;
// 255 does nothing more.
void redrawWindow(mon::GraphModel& model, GraphWindowView& view, int point);

// Every window in use redrawn with the point and its time axis refreshed.
void redrawWindowsInUse(mon::GraphModel& model, int point);

// Judgement bars of one point: (timing bit, judgement code 0..3) from its head word;
// false for the skipped head 65535.
bool judgeBarBits(double head, int& timing, int& code);

// One figure of the judgement strip, in the strip's pixels: a filled box from the row's
// base line up to its top, or a flat line on the base (top == base).
struct JudgeBox {
    int x1 = 0;
    int x2 = 0;
    int base = 0;
    int top = 0;
    int32_t colour = 0;
};
// The figures of the strip for the shown blocks (index 0: no block): per point of a
// fifth, at x = 100 x fifth + 2 x point, the rows timing, HIGH, PASS and LOW, each only
// while it is switched on (rowOn).
std::vector<JudgeBox> judgeBarBoxes(const std::array<int, 5>& shown, const DrawBlocks& blocks,
                                    const std::array<bool, 4>& rowOn);

} // namespace mon

// subRedrawGrpWindow for window number n.
void subRedrawGrpWindow(mon::GraphModel& model, int window, int point);
