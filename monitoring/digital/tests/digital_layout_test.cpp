// Arrangement of the digital display's cells and the window size they need.
#include "monitoring/digital/digital_layout.h"

#include <gtest/gtest.h>

using namespace digital;

namespace {

// Ticks the first count cells and gives cell k output k + 1, so none of them is an empty cell
// (output 0). Method is left at its default.
LayoutSettings shown(int mode, int arrange, int count)
{
    LayoutSettings s;
    s.mode = mode;
    s.arrange = arrange;
    for (int k = 0; k < kCellCount; ++k) {
        s.check[k] = k < count ? 1 : 0;
        s.out[k] = k + 1;
    }
    return s;
}

} // namespace

TEST(DigitalLayout, RowsOfTwoFillLeftToRight)
{
    // Arrangement 0 places two cells per row, so three cells wrap to a second row.
    const LayoutPlan plan = planLayout(shown(0, 0, 3));
    ASSERT_EQ(plan.cells.size(), 3u);
    EXPECT_EQ(plan.cells[0].left, 0);
    EXPECT_EQ(plan.cells[0].top, 0);
    EXPECT_EQ(plan.cells[1].left, kLargeCellWidth);
    EXPECT_EQ(plan.cells[1].top, 0);
    EXPECT_EQ(plan.cells[2].left, 0);
    EXPECT_EQ(plan.cells[2].top, kLargeCellHeight);
    // Two cells wide, two high.
    EXPECT_EQ(plan.windowWidth, 2 * 6195 + 70);
    EXPECT_EQ(plan.windowHeight, 2 * 1695 + 370);
}

TEST(DigitalLayout, WindowSizeByArrangementAndCellSize)
{
    struct Case {
        int mode, arrange, count;
        int32_t width, height;
    };
    // The window is columns times cell width plus 70, by rows times cell height plus 370. Mode 0
    // counts cells as 6195 by 1695 and mode 1 as 3495 by 795. Arrangement 0 uses two columns, 1
    // one column and 2 one row, and a single cell counts as one column. With no cells only the
    // margins 70 and 370 are left.
    const Case cases[] = {
        {0, 0, 10, 2 * 6195 + 70, 5 * 1695 + 370},
        {0, 1, 4, 1 * 6195 + 70, 4 * 1695 + 370},
        {0, 2, 4, 4 * 6195 + 70, 1 * 1695 + 370},
        {1, 0, 1, 1 * 3495 + 70, 1 * 795 + 370},
        {1, 2, 10, 10 * 3495 + 70, 1 * 795 + 370},
        {1, 1, 10, 1 * 3495 + 70, 10 * 795 + 370},
        {1, 0, 0, 70, 370},
    };
    for (const Case& c : cases) {
        const LayoutPlan plan = planLayout(shown(c.mode, c.arrange, c.count));
        EXPECT_EQ(plan.windowWidth, c.width) << c.mode << "/" << c.arrange << "/" << c.count;
        EXPECT_EQ(plan.windowHeight, c.height) << c.mode << "/" << c.arrange << "/" << c.count;
    }
}

TEST(DigitalLayout, OneColumnAndOneRow)
{
    const LayoutPlan column = planLayout(shown(1, 1, 10));
    ASSERT_EQ(column.cells.size(), 10u);
    EXPECT_EQ(column.cells[9].left, 0);
    EXPECT_EQ(column.cells[9].top, 9 * kSmallCellHeight);
    const LayoutPlan row = planLayout(shown(1, 2, 10));
    EXPECT_EQ(row.cells[9].left, 9 * kSmallCellWidth);
    EXPECT_EQ(row.cells[9].top, 0);
}

TEST(DigitalLayout, KindsAndHiddenCells)
{
    LayoutSettings s = shown(0, 0, 4);
    s.out[1] = 0;        // empty cell
    s.method[2] = 1;     // bar
    s.check[3] = 0;      // not shown
    s.check[5] = 1;      // a later cell takes the next place
    // Cells 0, 1, 2 and 5 are placed. Unticked cell 3 takes no place, so cell 5 lands in the
    // second column of the second row.
    const LayoutPlan plan = planLayout(s);
    ASSERT_EQ(plan.cells.size(), 4u);
    EXPECT_EQ(plan.cells[0].kind, CellKind::Number);
    EXPECT_EQ(plan.cells[1].kind, CellKind::Empty);
    EXPECT_EQ(plan.cells[2].kind, CellKind::Bar);
    EXPECT_EQ(plan.cells[3].cell, 5);
    EXPECT_EQ(plan.cells[3].left, kLargeCellWidth);
    EXPECT_EQ(plan.cells[3].top, kLargeCellHeight);
}

TEST(DigitalLayout, OtherModesBuildNothing)
{
    // Only modes 0 and 1 build cells.
    EXPECT_TRUE(planLayout(shown(2, 0, 10)).cells.empty());
    EXPECT_TRUE(planLayout(shown(-1, 0, 10)).cells.empty());
}
