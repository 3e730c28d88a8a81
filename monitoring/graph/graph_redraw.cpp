/*
 * Redraws a graph window from the model's draw blocks through the GraphWindowView interface, so
 * the redraw needs only a registry of window numbers and no widget types. A WindowViewEntry puts
 * its view into a static table of kGrpWindowCount slots for as long as the entry lives, and
 * windowView reads the table back. redrawWindow picks five shown blocks for the window's history
 * position and passes them to the chart and to the window's two graph controls. When there are no
 * live blocks, it lets the window draw the judgement strip. drawArray and wholeNumber turn block
 * values into the controls' integer arrays, and judgeBarBits and judgeBarBoxes turn head words
 * into the figures of the strip.
 */
#include "monitoring/graph/graph_redraw.h"

#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "link/reply_decoding.h"
#include "link/system_image.h"
#include "monitoring/graph/graph_blocks.h"
#include "monitoring/graph/graph_chart_model.h"
#include "monitoring/graph/graph_display_windows.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/com/igraph.h"
#include "platform/com/variant.h"
#include "platform/vb_number.h"

#include <algorithm>
#include <memory>

namespace mon {

namespace {

std::array<GraphWindowView*, kGrpWindowCount>& views()
{
    static std::array<GraphWindowView*, kGrpWindowCount> list{};
    return list;
}

// The value is clamped to the int32 range before rounding half to even, so 1e12 gives 2147483647
// and 2.5 gives 2; a rounding that yields no value gives 0.
int32_t wholeNumber(double value)
{
    const double held = std::clamp(value, -2147483648.0, 2147483647.0);
    return static_cast<int32_t>(plat::vbRoundHalfEven(held).value_or(0));
}

// Each of the five shown indices picks a block whose maxima go to the control in a single Draw
// call; a null control draws nothing.
void drawBlocksOn(qcom::IGraph* control, const std::array<int, 5>& shown, const DrawBlocks& blocks)
{
    if (!control)
        return;
    std::array<qcom::Variant, 5> arrays;
    for (size_t i = 0; i < 5; ++i)
        arrays[i] = drawArray(blocks[static_cast<size_t>(shown[i])].dblDrawMax);
    control->Draw(arrays[0], arrays[1], arrays[2], arrays[3], arrays[4]);
}

void refreshChart(clsChart2D* chart, const std::array<int, 5>& shown, const DrawBlocks& blocks, int channel,
                  const std::vector<int16_t>& channelTypes)
{
    if (!chart)
        return;
    // The chart receives pointers into blocks, not copies, for the length of the subChartRefresh
    // call.
    std::array<ShownBlock, 5> parts{};
    for (size_t i = 0; i < 5; ++i) {
        const typDrawBlock& block = blocks[static_cast<size_t>(shown[i])];
        parts[i] = {&block.dblDrawMax, &block.dblDrawMin};
    }
    chart->subChartRefresh(parts, channel, channelTypes);
}

} // namespace

// A number outside 0..kGrpWindowCount-1 registers nothing; a later entry with the same number
// overwrites the slot.
WindowViewEntry::WindowViewEntry(int number, GraphWindowView& view) : number_(number)
{
    if (number_ >= 0 && number_ < kGrpWindowCount)
        views()[static_cast<size_t>(number_)] = &view;
}

WindowViewEntry::~WindowViewEntry()
{
    if (number_ >= 0 && number_ < kGrpWindowCount)
        views()[static_cast<size_t>(number_)] = nullptr;
}

GraphWindowView* windowView(int number)
{
    return number >= 0 && number < kGrpWindowCount ? views()[static_cast<size_t>(number)] : nullptr;
}

qcom::Variant drawArray(const typDrawBlock::Points& points)
{
    // For each point i, column 0 gets the rounded value and column 1 the rounded head.
    auto array = std::make_shared<qcom::SafeArray>(
        std::vector<qcom::SafeArray::Bound>{{0, kBlockPoints}, {0, 2}});
    for (int32_t i = 0; i < kBlockPoints; ++i) {
        array->put({i, 0}, wholeNumber(points.value[static_cast<size_t>(i)]));
        array->put({i, 1}, wholeNumber(points.head[static_cast<size_t>(i)]));
    }
    return qcom::Variant::fromArray(array);
}

void redrawWindow(mon::GraphModel& model, GraphWindowView& view, int point)
{
    // The history position is capped at 16 and stored as the window's scroll value before anything
    // is drawn.
    const int h = std::min(view.historyPosition(), 16);
    const int n = view.formNo();
    if (n >= 0 && n < kGrpWindowCount)
        model.axes.scrollValues[static_cast<size_t>(n)] = h;
    clsChart2D* chart = view.chart();
    ChartModel* chartModel = chart ? chart->prpChartObj() : nullptr;
    // The batch is held in a unique_ptr until the function returns, so it spans every chart call
    // below, including the early return for 255. Without a chart model no batch is made.
    std::unique_ptr<ChartBatch> batch;
    if (chartModel)
        batch = std::make_unique<ChartBatch>(*chartModel);
    // Point -1 or 0 starts the chart over: the colour chart is rebuilt, while a Hi-Lo chart is
    // only cleared.
    if (chart && (point == -1 || point == 0)) {
        if (chart->prpChartKind() == ChartColor)
            chart->subChartInit();
        else
            chart->subChartClear();
    }
    if (point == 255)
        return;
    qcom::IGraph* act1 = view.actGrp1();
    qcom::IGraph* act2 = view.actGrp2();
    GraphBuffers& buffers = model.buffers();
    // With no live blocks, both controls are cleared with VARIANT_TRUE and nothing live is drawn.
    // With live blocks, only actGrp2 is cleared before it is redrawn.
    if (buffers.gLngBlockCount < 1) {
        if (act1)
            act1->Cls(qcom::VARIANT_TRUE);
        if (act2)
            act2->Cls(qcom::VARIANT_TRUE);
    } else {
        if (act2)
            act2->Cls();
        const std::array<int, 5> shown = shownBlocks(model, buffers.gLngBlockCount, h);
        if (act1)
            act1->put_pintHoldGraphFlag(model.run.gIntHoldGraphFlag != 0 ? qcom::VARIANT_TRUE : qcom::VARIANT_FALSE);
        // A nonzero gIntGrpDraw gives one wave per window, so window 2 draws wave 3, and a number
        // past kWaveRingCount falls back to wave 1. At zero, every wave up to gIntWaveNumber,
        // capped at kWaveRingCount, goes into the same chart.
        if (model.settings.gIntGrpDraw != 0) {
            const int wave = n + 1 >= 1 && n + 1 <= kWaveRingCount ? n + 1 : 1;
            refreshChart(chart, shown, drawBlocks(model, wave), n + 1, view.image().gAryAmpType);
        } else {
            const int waves = std::min(gIntWaveNumber, kWaveRingCount);
            for (int wave = 1; wave <= waves; ++wave)
                refreshChart(chart, shown, drawBlocks(model, wave), wave, view.image().gAryAmpType);
        }
        // actGrp2 always takes the live blocks of gAryDrawBlock1, whatever wave the chart showed.
        drawBlocksOn(act2, shown, buffers.gAryDrawBlock1);
    }
    if (buffers.gLngBlockCountSub >= 1) {
        // The loaded blocks get their own shown set, because their count can differ from the live
        // one.
        const std::array<int, 5> shownSub = shownBlocks(model, buffers.gLngBlockCountSub, h);
        // The live wave drawn over a loaded one is the window's last trace: the chart
        // shows it beside the loaded wave, in that trace's colour.
        if (model.run.sensorPanel.piDrawFlag == 1 && n == 0)
            refreshChart(chart, shownSub, buffers.gAryDrawBlockSub, std::clamp(gIntWaveNumber, 1, kWaveRingCount),
                         view.image().gAryAmpType);
        drawBlocksOn(act1, shownSub, buffers.gAryDrawBlockSub);
        // The judgement strip is drawn only while there are no live blocks.
        if (buffers.gLngBlockCount == 0)
            view.drawJudgeBars(shownSub, buffers.gAryDrawBlockSub);
    }
}

void redrawWindowsInUse(mon::GraphModel& model, int point)
{
    // Windows are taken up to gIntGrpWindowCount, capped at kGrpWindowCount; a number with no
    // registered view is skipped.
    for (int i = 0; i < std::min(gIntGrpWindowCount, kGrpWindowCount); ++i) {
        if (GraphWindowView* view = windowView(i)) {
            redrawWindow(model, *view, point);
            view->refreshTimeAxis();
        }
    }
}

bool judgeBarBits(double head, int& timing, int& code)
{
    // The head is rounded half to even first, so a head of 65535.2 also rounds to 65535 and is
    // skipped.
    const int64_t h = plat::vbRoundHalfEven(head).value_or(0);
    if (h == 65535)
        return false;
    uint8_t c0 = 0, c30 = 0, c08 = 0, c06 = 0, c01 = 0;
    subSplitStatusBits(static_cast<int32_t>(h), c0, c30, c08, c06, c01);
    timing = c08;
    code = c06;
    return true;
}

std::vector<JudgeBox> judgeBarBoxes(const std::array<int, 5>& shown, const DrawBlocks& blocks,
                                    const std::array<bool, 4>& rowOn)
{
    // Per row: base line, top of a bar, colour.
    struct Row {
        int base;
        int top;
        int32_t colour;
    };
    // The rows lie 25 pixels apart, and each bar rises 15 pixels from its base line to its top.
    static constexpr std::array<Row, 4> kRows{{{19, 4, 0xFF00FF}, {44, 29, 33023}, {69, 54, 0xC000}, {94, 79, 49344}}};
    std::vector<JudgeBox> boxes;
    for (int fifth = 0; fifth < 5; ++fifth) {
        const int block = shown[static_cast<size_t>(fifth)];
        // Index 0 and any index past the block table are skipped, which leaves that fifth empty.
        if (block <= 0 || block >= static_cast<int>(blocks.size()))
            continue;
        const typDrawBlock::Points& points = blocks[static_cast<size_t>(block)].dblDrawMax;
        for (int j = 0; j < kBlockPoints; ++j) {
            int timing = 0;
            int code = 0;
            if (!judgeBarBits(points.head[static_cast<size_t>(j)], timing, code))
                continue;
            // A fifth is 100 pixels wide and a point 2 pixels, so point 10 of fifth 2 sits at x =
            // 220 and its box spans 219..220.
            const int x = 100 * fifth + 2 * j;
            // Row 0 shows the timing input; rows 1..3 the judgement codes 3, 2 and 1.
            const std::array<bool, 4> on{timing == 1, code == 3, code == 2, code == 1};
            // A code outside 0..3 keeps only the timing row. A known code still draws a flat line
            // on every enabled row it does not set.
            const bool codeKnown = code >= 0 && code <= 3;
            for (size_t r = 0; r < kRows.size(); ++r) {
                if (!rowOn[r] || (r > 0 && !codeKnown))
                    continue;
                const Row& row = kRows[r];
                // A row that is off for this point becomes a flat line (top == base) rather than
                // no figure at all.
                boxes.push_back({x - 1, x, row.base, on[r] ? row.top : row.base, row.colour});
            }
        }
    }
    return boxes;
}

} // namespace mon

// A window number with no registered view redraws nothing.
void subRedrawGrpWindow(mon::GraphModel& model, int window, int point)
{
    if (mon::GraphWindowView* view = mon::windowView(window))
        mon::redrawWindow(model, *view, point);
}
