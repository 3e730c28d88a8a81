// The redraw of a window from the draw blocks.
#include "monitoring/graph/graph_chart_model.h"
#include "monitoring/graph/graph_redraw.h"
#include "test_support/graph_screen_support.h"
#include "platform/com/variant.h"

#include <optional>
#include <gtest/gtest.h>

namespace {

using namespace graphtest;

// A window backed by a real chart bound to its own ChartModel. It counts time-axis refreshes and
// has no graph controls.
class FakeWindow : public mon::GraphWindowView {
public:
    FakeWindow()
    {
        chart_.setPrpChartObj(&model);
        chart_.setPrpChartKind(ChartHiLo);
        chart_.subReScaleY(100, 0);
    }
    int formNo() const override { return number; }
    int historyPosition() const override { return history; }
    clsChart2D* chart() override { return &chart_; }
    qcom::IGraph* actGrp1() override { return nullptr; }
    qcom::IGraph* actGrp2() override { return nullptr; }
    const lnk::SystemImage& image() const override { return systemImage; }
    void refreshTimeAxis() override { ++axes; }

    // The chart data the redraw writes into; its changed callback marks each repaint.
    mon::ChartModel model;
    int number = 0;
    int history = 16;
    int axes = 0;
    lnk::SystemImage systemImage;   // the channels' types the colour chart reads

private:
    clsChart2D chart_;
};

// Two fake windows, numbers 0 and 1, each with a view entry; the entries are destroyed in TearDown
// before the base fixture tears down.
class Redraw : public GraphModelTest {
protected:
    void SetUp() override
    {
        GraphModelTest::SetUp();
        // Two windows in use, so that both numbers count when redrawing.
        gIntGrpWindowCount = 2;
        window.model.changed = [this] { ++repaints; };
        second.number = 1;
        windowEntry.emplace(0, window);
        secondEntry.emplace(1, second);
    }
    void TearDown() override
    {
        windowEntry.reset();
        secondEntry.reset();
        GraphModelTest::TearDown();
    }
    FakeWindow window;
    FakeWindow second;
    std::optional<mon::WindowViewEntry> windowEntry;
    std::optional<mon::WindowViewEntry> secondEntry;
    int repaints = 0;
};

TEST_F(Redraw, AllWavesOfOneWindowInOneRepaint)
{
    setWaves({0, 1});
    for (int i = 0; i < 3; ++i)
        storeTick({10.0 + i, 50.0 + i}, 0x00010000);
    // A stale value that a full redraw (point -1) must overwrite.
    window.model.data.high[1][0] = 99;   // cleared by point -1
    repaints = 0;
    mon::redrawWindow(model, window, -1);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(window.model.data.high[0][0], 10);
    EXPECT_EQ(window.model.data.high[1][2], 52);
    // Place 3 was never stored, so it holds the hole marker.
    EXPECT_EQ(window.model.data.high[1][3], mon::kChartHole);
}

TEST_F(Redraw, OneWindowPerOutputShowsItsOwnWave)
{
    setWaves({0, 1});
    // One window per output: window 1 draws only output 1 and leaves the wave 0 row as holes.
    model.settings.gIntGrpDraw = 1;
    storeTick({10, 50}, 0x00010000);
    mon::redrawWindow(model, second, -1);
    EXPECT_EQ(second.model.data.high[1][0], 50);
    EXPECT_EQ(second.model.data.high[0][0], mon::kChartHole);
}

TEST_F(Redraw, WindowsInUseAreRedrawnWithTheirAxes)
{
    storeTick({10}, 0x00010000);
    // Each window in use is redrawn and refreshes its time axis once.
    mon::redrawWindowsInUse(model, 1);
    EXPECT_EQ(window.axes, 1);
    EXPECT_EQ(second.axes, 1);
    window.history = 3;
    // Point 255 copies the window's history position into scrollValues[0].
    mon::redrawWindow(model, window, 255);
    EXPECT_EQ(model.axes.scrollValues[0], 3);
}

TEST(GraphDrawArray, BlocksGoToTheControlAsWholeNumbers)
{
    typDrawBlock::Points points;
    points.value[0] = 12.5;
    points.value[1] = 2147483647.0;
    points.head[1] = mon::kResetHead;
    points.value[2] = -1e12;
    // Each point becomes a row: column 0 holds the value and column 1 the head. Values are
    // truncated to int32, and any value below the range takes the lowest int32.
    const qcom::Variant v = mon::drawArray(points);
    ASSERT_TRUE(v.isArray());
    int32_t out = 0;
    v.array()->get({0, 0}, &out);
    EXPECT_EQ(out, 12);
    v.array()->get({1, 0}, &out);
    EXPECT_EQ(out, 2147483647);
    v.array()->get({1, 1}, &out);
    EXPECT_EQ(out, -16777216);
    v.array()->get({2, 0}, &out);
    EXPECT_EQ(out, -2147483647 - 1);
}

TEST(GraphJudgeBars, TimingBitAndJudgementCodeFromTheHead)
{
    int timing = -1, code = -1;
    // 0x0E00 carries the timing bit and judgement code 3, while 65535 means no status and is
    // refused.
    ASSERT_TRUE(mon::judgeBarBits(0x0E00, timing, code));
    EXPECT_EQ(timing, 1);
    EXPECT_EQ(code, 3);
    EXPECT_FALSE(mon::judgeBarBits(65535, timing, code));
}

TEST(GraphJudgeBars, StripFiguresOfTheShownBlocks)
{
    // Cleared on every run so that only the three heads set below are present.
    static DrawBlocks blocks{};
    blocks = DrawBlocks{};
    blocks[4].dblDrawMax.head[0] = 0x0E00;   // timing input and code 3 (HIGH)
    blocks[4].dblDrawMax.head[1] = 65535;    // no status: skipped
    blocks[4].dblDrawMax.head[2] = 0x0200;   // code 1 (LOW)
    const std::array<int, 5> shown{0, 4, 0, 0, 0};   // only the second fifth has a block
    // The boxes come four per point (timing, HIGH, PASS, LOW) and 49 per row, so four rows on give
    // 196.
    const std::vector<mon::JudgeBox> all = mon::judgeBarBoxes(shown, blocks, {true, true, true, true});
    ASSERT_EQ(all.size(), 49u * 4);

    struct Case {
        size_t index;
        int x1, base, top;
        int32_t colour;
    };
    const Case cases[] = {
        {0, 99, 19, 4, 0xFF00FF},    // point 0 at x = 100: timing bar
        {1, 99, 44, 29, 33023},      // HIGH bar
        {2, 99, 69, 69, 0xC000},     // PASS flat
        {3, 99, 94, 94, 49344},      // LOW flat
        {4, 103, 19, 19, 0xFF00FF},  // point 2 (point 1 skipped) at x = 104: no timing
        {7, 103, 94, 79, 49344},     // LOW bar
    };
    for (const Case& c : cases) {
        const mon::JudgeBox& b = all[c.index];
        EXPECT_EQ(b.x1, c.x1) << c.index;
        EXPECT_EQ(b.x2, c.x1 + 1) << c.index;
        EXPECT_EQ(b.base, c.base) << c.index;
        EXPECT_EQ(b.top, c.top) << c.index;
        EXPECT_EQ(b.colour, c.colour) << c.index;
    }

    // A row switched off draws nothing; no block shown, no figure.
    EXPECT_EQ(mon::judgeBarBoxes(shown, blocks, {false, true, true, true}).size(), 49u * 3);
    // With no block shown, nothing is drawn.
    EXPECT_TRUE(mon::judgeBarBoxes({0, 0, 0, 0, 0}, blocks, {true, true, true, true}).empty());
}

} // namespace
