// Drawing of the graph control into its back buffer: geometry of the background, the
// traces and the chart, the life of the buffer, and the raster operations.
#include "graph_control/tests/graph_test_support.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

using namespace qcom;
using namespace quillet;
using namespace quillet::testing;

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// A flow graph with nothing but the fill: threshold lines off, grid in black.
void plainFlowGraph(GraphControl* c)
{
    c->put_H_OnOff(VARIANT_FALSE);
    c->put_L_OnOff(VARIANT_FALSE);
    c->put_LineColor(kBlack);
    c->SetDispUnitNo(0, 1);
    c->SetDispChNo(0, 2);
}

} // namespace

TEST(GraphBuffer, DrawAndClsDoNothingBeforeTheFirstPaint)
{
    ControlHolder c;
    plainFlowGraph(c.control);
    EXPECT_EQ(c->Draw(samples({{50, head(1, 2)}, {60, head(1, 2)}}), {}, {}, {}, {}), S_OK);
    EXPECT_EQ(c->Cls(VARIANT_TRUE), S_OK);
    EXPECT_EQ(c->backBuffer(), nullptr);
    paint(c.control, 100, 100);
    ASSERT_NE(c->backBuffer(), nullptr);
    EXPECT_TRUE(paintedRows(c.control, 5, kBlack).empty());
}

TEST(GraphBuffer, ARepaintKeepsTheDrawingAndANewSizeLosesIt)
{
    ControlHolder c;
    plainFlowGraph(c.control);
    paint(c.control, 100, 100);
    c->Draw(samples({{50, head(1, 2)}, {50, head(1, 2)}}), {}, {}, {}, {});
    EXPECT_EQ(pixelAt(c.control, 5, 50), kWhite);
    paint(c.control, 100, 100);
    EXPECT_EQ(pixelAt(c.control, 5, 50), kWhite);
    paint(c.control, 100, 80);
    EXPECT_EQ(c->backBuffer()->height(), 80);
    EXPECT_TRUE(paintedRows(c.control, 5, kBlack).empty());
}

TEST(GraphBuffer, ADirtyPutRepaintsTheBackgroundAtTheNextDrawAndClsClearsWithoutIt)
{
    ControlHolder c;
    plainFlowGraph(c.control);
    paint(c.control, 100, 100);
    const auto one = samples({{50, head(1, 2)}, {50, head(1, 2)}});
    const auto two = samples({{20, head(1, 2)}, {20, head(1, 2)}});
    c->Draw(one, {}, {}, {}, {});
    c->Draw(two, {}, {}, {}, {});   // successive calls pile up
    EXPECT_EQ(paintedRows(c.control, 5, kBlack), (std::vector<int>{50, 80}));
    c->put_P_line(45);              // a dirty put: background first at the next Draw
    c->Draw(two, {}, {}, {}, {});
    EXPECT_EQ(paintedRows(c.control, 5, kBlack), (std::vector<int>{80}));
    c->Cls();
    EXPECT_TRUE(paintedRows(c.control, 5, kBlack).empty());
}

TEST(GraphBackground, GridAndVerticalMarkersLieWhereTheIntegerGeometryPutsThem)
{
    ControlHolder c;
    c->put_H_OnOff(VARIANT_FALSE);
    c->put_L_OnOff(VARIANT_FALSE);
    c->SetYLineOnOff(0, VARIANT_TRUE);
    c->SetYLinePenStyle(0, kPenSolid);
    c->SetYLinePos(0, 125);
    c->SetYLineOnOff(1, VARIANT_TRUE);
    c->SetYLinePenStyle(1, kPenSolid);
    c->SetYLinePos(1, 250);
    paint(c.control, 500, 300);
    // A dotted grid: three on, three off, starting at the line's first pixel.
    EXPECT_EQ(paintedRows(c.control, 0, kBlack), (std::vector<int>{75, 150, 225}));
    std::vector<int> columns = paintedColumns(c.control, 0, kBlack);
    EXPECT_EQ(columns, (std::vector<int>{99, 199, 249, 299, 399, 499}));
    EXPECT_EQ(pixelAt(c.control, 249, 0), 0xFFFF00u);   // marker 0 colour
    EXPECT_EQ(pixelAt(c.control, 499, 299), 0xFF00FFu); // marker 1 to the last row
    EXPECT_EQ(pixelAt(c.control, 0, 75), kWhite);
    EXPECT_EQ(pixelAt(c.control, 2, 75), kWhite);
    EXPECT_EQ(pixelAt(c.control, 3, 75), kBlack);
    EXPECT_EQ(pixelAt(c.control, 6, 75), kWhite);
    // A vertical grid line: rows where the dot pattern is on; the pattern would be on
    // again at 300, the bottom edge, which a line never paints.
    const std::vector<int> dots = paintedRows(c.control, 99, kBlack);
    EXPECT_EQ(dots.size(), 150u);
    EXPECT_EQ(dots.back(), 296);
}

TEST(GraphBackground, ThresholdLinesAndBandsFollowKeisuButBandWidthsDoNot)
{
    ControlHolder c;
    c->put_LineColor(kBlack);
    c->put_pdblKeisu(10);
    c->put_H_line(900);
    c->put_L_line(100);
    c->SetXLinePenStyle(0, kPenSolid);
    c->SetXLinePenStyle(2, kPenSolid);
    c->put_H_HisWidth(10);
    c->put_L_HisWidth(5);
    paint(c.control, 100, 100);
    // Column 1 is off every hatch diagonal except where the pattern crosses it.
    const std::vector<int> rows = paintedRows(c.control, 40, kBlack);
    // HIGH line at top + 10, its band 10 pixels below with its closing line at 20;
    // LOW line at top + 90, its band 5 pixels above with its line at 85.
    EXPECT_EQ(pixelAt(c.control, 40, 10), 0x0000FFu);
    EXPECT_EQ(pixelAt(c.control, 40, 20), 0xFFC0FFu);
    EXPECT_EQ(pixelAt(c.control, 40, 90), 0xFF0000u);
    EXPECT_EQ(pixelAt(c.control, 40, 85), 0xFFFF80u);
    for (int y : rows) {
        EXPECT_TRUE((y >= 10 && y <= 20) || (y >= 85 && y <= 90)) << y;
    }
    // The hatch: a diagonal cross in the band colour over the background.
    std::vector<int> hatched;
    for (int x = 0; x < 19; ++x)
        if (pixelAt(c.control, x, 15) == 0xFFC0FFu) hatched.push_back(x);
    EXPECT_EQ(hatched, (std::vector<int>{1, 7, 9, 15, 17}));   // x + 15 or x - 15 on a multiple of 8
}

TEST(GraphBackground, ChartHasNoBandsNorHorizontalMarkersButKeepsGridAndVerticals)
{
    ControlHolder c;
    c->put_GraphType(1);
    c->put_LineColor(kBlack);
    c->put_H_HisWidth(10);
    c->SetXLinePenStyle(0, kPenSolid);
    c->SetYLineOnOff(2, VARIANT_TRUE);
    c->SetYLinePenStyle(2, kPenSolid);
    c->SetYLinePos(2, 50);
    paint(c.control, 100, 100);
    EXPECT_TRUE(paintedRows(c.control, 40, kBlack).empty());
    EXPECT_EQ(paintedColumns(c.control, 40, kBlack), (std::vector<int>{19}));
}

TEST(GraphTraces, ValuesAreScaledWithKeisuOffsetAndTheScaleEdges)
{
    struct Case {
        const char* what;
        double keisu, bottom, top, offset;
        int32_t value;
        int expectedY;
    };
    const Case cases[] = {
        {"middle", 1, 0, 100, 0, 50, 50},
        {"top edge", 1, 0, 100, 0, 100, 0},
        {"keisu 10", 10, 0, 100, 0, 500, 50},
        {"offset lifts", 1, 0, 100, 20, 50, 30},
        {"negative bottom", 1, -100, 100, 0, 0, 50},
        {"half rounds up", 1, 0, 200, 0, 101, 50},   // 100 - 50.5 = 49.5
        {"just above the top rounds toward zero", 10, 0, 100, 0, 1007, 0},   // -0.7 + 0.5
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ControlHolder c;
        plainFlowGraph(c.control);
        c->put_pdblKeisu(k.keisu);
        c->put_pdblScaleYBot(k.bottom);
        c->put_pdblScaleYTop(k.top);
        c->SetGraphOffset(0, k.offset);
        paint(c.control, 100, 100);
        c->Draw(samples({{k.value, head(1, 2)}, {k.value, head(1, 2)}}), {}, {}, {}, {});
        EXPECT_EQ(paintedRows(c.control, 3, kBlack), (std::vector<int>{k.expectedY}));
    }
}

TEST(GraphTraces, ArraysShareTheWidthInFifthsAndEndPointsAreNotPainted)
{
    ControlHolder c;
    plainFlowGraph(c.control);
    paint(c.control, 500, 100);
    // 50 samples per array: each advances w / 250 = 2 pixels.
    std::vector<std::pair<int32_t, int32_t>> flat(50, {50, head(1, 2)});
    c->Draw({}, {}, samples(flat), {}, {});
    // Array 2 starts at 200 and its last point is at 200 + 49 * 2 = 298, not painted.
    EXPECT_EQ(paintedColumns(c.control, 50, kBlack).front(), 200);
    EXPECT_EQ(paintedColumns(c.control, 50, kBlack).back(), 297);
    // Samples with any lower bound.
    ControlHolder d;
    plainFlowGraph(d.control);
    paint(d.control, 500, 100);
    d->Draw(samples(flat, -7), {}, {}, {}, {});
    EXPECT_EQ(paintedColumns(d.control, 50, kBlack).front(), 0);
}

TEST(GraphTraces, NoValueResetAndCallBoundariesCutTheLine)
{
    ControlHolder c;
    plainFlowGraph(c.control);
    paint(c.control, 100, 100);
    const int32_t h = head(1, 2);
    // Ten samples at x = 0, 2, .., 18 of array 0 (w 100, n 10: step 2).
    c->Draw(samples({{50, h}, {50, h}, {kNoData, h}, {50, h}, {50, h},
                     {kNoDataError, h}, {50, h}, {kNoData, h}, {50, h}, {50, h}}),
            {}, {}, {}, {});
    // Drawn: 0->2, 6->8; 2->4->6 and 8->10->12 cut; 12 alone between two gaps draws
    // nothing; 16->18.
    EXPECT_EQ(paintedColumns(c.control, 50, kBlack), (std::vector<int>{0, 1, 6, 7, 16, 17}));

    c->Cls();
    c->Draw(samples({{50, h}, {50, h}, {60, kResetHead}, {50, h}, {50, h}}), {}, {}, {}, {});
    // Step 4: 0->4, the reset at 8 is not drawn, 12 starts again, 12->16.
    EXPECT_EQ(paintedColumns(c.control, 50, kBlack), (std::vector<int>{0, 1, 2, 3, 12, 13, 14, 15}));

    c->Cls();
    c->Draw(samples({{50, h}}), samples({{50, h}}), {}, {}, {});
    c->Draw(samples({{50, h}}), {}, {}, {}, {});
    // One sample per array: one line from 0 to 20 inside one call, nothing across calls.
    EXPECT_EQ(paintedColumns(c.control, 50, kBlack).size(), 20u);
}

TEST(GraphTraces, SlotsNeedTheirUnitChannelAndSwitch)
{
    ControlHolder c;
    plainFlowGraph(c.control);
    c->SetDispUnitNo(3, 7);
    c->SetDispChNo(3, 15);
    c->SetGraphColor(3, 0x00FF00);
    paint(c.control, 100, 100);
    const auto other = samples({{30, head(7, 15)}, {30, head(7, 15)}});
    c->Draw(other, {}, {}, {}, {});
    EXPECT_TRUE(paintedRows(c.control, 3, kBlack).empty());   // slot 3 is off
    c->SetDispOnOff(3, VARIANT_TRUE);
    c->Draw(other, samples({{40, head(1, 2)}, {40, head(1, 3)}}), {}, {}, {});
    EXPECT_EQ(pixelAt(c.control, 3, 70), 0x00FF00u);
    // Head bits other than unit and channel do not matter; channel bits above 15 do not either.
    c->Cls();
    c->Draw(samples({{30, head(7, 15, 0x8007)}, {30, head(7, 15) | 0x00F00000}}), {}, {}, {}, {});
    EXPECT_EQ(pixelAt(c.control, 3, 70), 0x00FF00u);
}

TEST(GraphTraces, SlotZeroIsWhiteOnBlackOrDarkGreenAndBlackOnAnythingElse)
{
    const struct {
        OleColor back;
        uint32_t trace;
    } cases[] = {{0, kWhite}, {16384, kWhite}, {16777215, kBlack}, {0x80000005, kBlack}, {0x00800000, kBlack}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.back);
        ControlHolder c;
        plainFlowGraph(c.control);
        c->SetGraphColor(0, 0x000000FF);
        c->put_BackColor(k.back);
        paint(c.control, 100, 100);
        c->Draw(samples({{50, head(1, 2)}, {50, head(1, 2)}}), {}, {}, {}, {});
        EXPECT_EQ(pixelAt(c.control, 3, 50), k.trace);
    }
}

TEST(GraphTraces, FarOffScaleValuesAreSaturatedAndClipped)
{
    ControlHolder c;
    plainFlowGraph(c.control);
    paint(c.control, 100, 100);
    const int32_t h = head(1, 2);
    // A steep line to a value two billion pixels away crosses the plot on one column.
    c->Draw(samples({{50, h}, {2147483000, h}}), {}, {}, {}, {});
    EXPECT_EQ(paintedRows(c.control, 0, kBlack).size(), 51u);
    // A divisor that makes every value infinite draws off the plot without harm.
    c->Cls();
    c->put_pdblKeisu(1e-320);
    c->Draw(samples({{50, h}, {-50, h}, {50, h}}), {}, {}, {}, {});
    c->put_pdblKeisu(0);
    c->Draw(samples({{0, h}, {50, h}}), {}, {}, {}, {});
    SUCCEED();
}

TEST(GraphTraces, ArgumentsThatAreNotUsableArraysAreSkipped)
{
    ControlHolder c;
    plainFlowGraph(c.control);
    paint(c.control, 100, 100);
    auto oneDim = std::make_shared<SafeArray>(std::vector<SafeArray::Bound>{{0, 4}});
    auto empty = std::make_shared<SafeArray>(std::vector<SafeArray::Bound>{{5, 0}, {0, 2}});
    auto narrow = std::make_shared<SafeArray>(std::vector<SafeArray::Bound>{{0, 3}, {0, 1}});
    EXPECT_EQ(c->Draw(Variant::fromI4(5), Variant::fromArray(oneDim), Variant::fromArray(empty),
                      Variant::fromArray(narrow), Variant::fromString("x")),
              S_OK);
    for (int x = 0; x < 100; x += 7) EXPECT_TRUE(paintedRows(c.control, x, kBlack).empty());
    // A bad argument does not stop the others.
    c->Draw(Variant::fromI4(5), samples({{50, head(1, 2)}, {50, head(1, 2)}}), {}, {}, {});
    EXPECT_EQ(pixelAt(c.control, 25, 50), kWhite);
}

TEST(GraphTraces, RasterOperationAppliesToDataOnly)
{
    ControlHolder c;
    plainFlowGraph(c.control);
    c->put_BackColor(0x00404040);
    c->put_DrawMode(kRopXorPen);
    paint(c.control, 100, 100);
    const auto data = samples({{50, head(1, 2)}, {50, head(1, 2)}});
    c->Draw(data, {}, {}, {}, {});
    EXPECT_EQ(pixelAt(c.control, 3, 50), 0x404040u ^ 0x000000u);   // slot 0 black on grey
    c->SetGraphColor(0, 0);
    c->put_BackColor(0);                                            // slot 0 white now
    c->put_DrawMode(kRopXorPen);
    c->Cls();
    c->Draw(data, {}, {}, {}, {});
    EXPECT_EQ(pixelAt(c.control, 3, 50), kWhite);
    c->Draw(data, {}, {}, {}, {});
    EXPECT_EQ(pixelAt(c.control, 3, 50), kBlack);                  // XOR twice restores
    c->put_DrawMode(kRopNop);
    c->Draw(data, {}, {}, {}, {});
    EXPECT_EQ(pixelAt(c.control, 3, 50), kBlack);
    // The background is always painted with a plain copy.
    c->put_DrawMode(kRopXorPen);
    c->put_LineColor(kWhite);
    c->Cls();
    EXPECT_EQ(pixelAt(c.control, 3, 50), kBlack);
    EXPECT_EQ(pixelAt(c.control, 0, 25), kWhite);
}

TEST(GraphChart, BarsSitInTheirRowsAtTheirLevels)
{
    ControlHolder c;
    c->put_GraphType(1);
    c->put_LineColor(kBlack);
    c->SetDispUnitNo(0, 1);
    c->SetDispChNo(0, 2);
    paint(c.control, 100, 100);
    // One sample per array: bar of 20 pixels starting one left of its x.
    c->Draw(samples({{0, head(1, 2, 0x8000 | 0x4)}}), samples({{0, head(1, 2)}}), {}, {}, {});
    // Row 0 on: rows 4..18; row 1 on (bit 2): 29..43; rows 2, 3 off: one pixel above
    // their base lines (68, 93).
    EXPECT_EQ(paintedRows(c.control, 5, kBlack), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                                                   16, 17, 18, 29, 30, 31, 32, 33, 34, 35, 36,
                                                                   37, 38, 39, 40, 41, 42, 43, 68, 93}));
    EXPECT_EQ(pixelAt(c.control, 5, 4), 0xFF80FFu);
    EXPECT_EQ(pixelAt(c.control, 5, 29), 0x0080FFu);
    EXPECT_EQ(pixelAt(c.control, 5, 68), 0x00C000u);
    EXPECT_EQ(pixelAt(c.control, 5, 93), 0x00C0C0u);
    // The second array: every row off, from x = 19.
    EXPECT_EQ(paintedRows(c.control, 25, kBlack), (std::vector<int>{18, 43, 68, 93}));
    EXPECT_EQ(paintedColumns(c.control, 18, kBlack).front(), 0);
    EXPECT_EQ(paintedColumns(c.control, 18, kBlack).back(), 38);
}

TEST(GraphChart, UnnamedSamplesRepeatTheLastLevelAndResetsAndGapsDrawNothing)
{
    ControlHolder c;
    c->put_GraphType(1);
    c->put_LineColor(kBlack);
    c->put_OnOff_HIGH(VARIANT_FALSE);
    c->put_OnOff_PASS(VARIANT_FALSE);
    c->put_OnOff_LOW(VARIANT_FALSE);
    c->put_DrawWidth(3);
    c->SetDispUnitNo(4, 1);   // named by slot 4, which is off: still counts
    c->SetDispChNo(4, 2);
    paint(c.control, 100, 100);
    const int32_t named = head(1, 2, 0x8000), unnamed = head(9, 9);
    c->Draw(samples({{0, unnamed}, {0, named}, {0, unnamed}, {60, kResetHead}, {0, unnamed},
                     {kNoData, named}, {0, unnamed}, {0, head(1, 2)}, {0, unnamed}, {0, unnamed}}),
            {}, {}, {}, {});
    // Step 2: sample i covers [2i - 1, 2i + 1). On: 1, 2, 4 (the reset keeps the level);
    // off (three rows high, 16..18): 7, 8, 9; nothing at 0, 3, 5, 6.
    auto level = [&](int i) {
        const int x = 2 * i;
        if (pixelAt(c.control, x, 5) != kBlack) return 1;
        if (pixelAt(c.control, x, 16) != kBlack) return 0;
        return -1;
    };
    const int expected[] = {-1, 1, 1, -1, 1, -1, -1, 0, 0, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(level(i), expected[i]) << i;
    EXPECT_EQ(paintedRows(c.control, 18, kBlack), (std::vector<int>{16, 17, 18}));
}

TEST(GraphWindow, TheWindowShowsTheBufferAndDrawRepaintsItAtOnce)
{
    QWidget host;
    host.resize(200, 150);
    ControlHolder c;
    plainFlowGraph(c.control);
    QWidget* window = nullptr;
    ASSERT_EQ(c->CreateControlWindow(&host, &window), S_OK);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisibleTo(&host));   // created hidden
    EXPECT_EQ(window->size(), QSize(500, 300)); // the default extent
    window->resize(100, 100);

    // A hidden control never paints: Draw has nothing to draw into.
    c->Draw(samples({{50, head(1, 2)}, {50, head(1, 2)}}), {}, {}, {}, {});
    EXPECT_EQ(c->backBuffer(), nullptr);

    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    window->installEventFilter(&counter);
    host.show();
    window->show();
    QApplication::processEvents();
    const QImage first = window->grab().toImage();
    ASSERT_NE(c->backBuffer(), nullptr);
    const int before = counter.paints;
    c->Draw(samples({{50, head(1, 2)}, {50, head(1, 2)}}), {}, {}, {}, {});
    EXPECT_GT(counter.paints, before);   // painted within the call
    const QImage shown = window->grab().toImage();
    EXPECT_EQ(pixelAt(shown, 5, 50), kWhite);
    EXPECT_EQ(pixelAt(first, 5, 50), kBlack);

    const int beforeCls = counter.paints;
    c->Cls(VARIANT_FALSE);
    EXPECT_EQ(counter.paints, beforeCls);
    c->Cls(VARIANT_TRUE);
    EXPECT_GT(counter.paints, beforeCls);

    uint32_t cx = 0, cy = 0;
    c->GetExtent(&cx, &cy);
    EXPECT_EQ(cx, 2646u);
    EXPECT_EQ(cy, 2646u);
}
