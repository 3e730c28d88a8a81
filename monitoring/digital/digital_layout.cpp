/*
 * Plans the digital display's cell layout. Checked cells are packed, in cell order, into a grid
 * chosen by the arrangement, and the window size in twips is derived from the cells that are
 * shown.
 */
#include "monitoring/digital/digital_layout.h"

namespace digital {

Grid arrangementGrid(int arrange)
{
    // Any arrangement besides 1 and 2 falls back to five rows of two.
    switch (arrange) {
    case 1: return {10, 1};
    case 2: return {1, 10};
    default: return {5, 2};
    }
}

LayoutPlan planLayout(const LayoutSettings& settings)
{
    LayoutPlan plan;
    // Any other mode yields no cells and a window size of zero.
    if (settings.mode != 0 && settings.mode != 1)
        return plan;
    const bool large = settings.mode == 0;
    const int width = large ? kLargeCellWidth : kSmallCellWidth;
    const int height = large ? kLargeCellHeight : kSmallCellHeight;
    const Grid grid = arrangementGrid(settings.arrange);

    int top = 0, left = 0, row = 1, column = 1;
    for (int k = 0; k < kCellCount; ++k) {
        // Unchecked cells are skipped without leaving a gap, so the shown cells are packed
        // together.
        if (settings.check[k] != 1)
            continue;
        CellPlan cell;
        cell.cell = k;
        cell.output = settings.out[k];
        cell.kind = cell.output == 0 ? CellKind::Empty
                                     : (settings.method[k] != 0 ? CellKind::Bar : CellKind::Number);
        cell.left = left;
        cell.top = top;
        cell.width = width;
        cell.height = height;
        plan.cells.push_back(cell);
        if (column < grid.columns) {
            left += width;
            ++column;
        } else {
            ++row;
            top += height;
            left = 0;
            column = 1;
            // Every grid holds exactly ten places, so this wrap back to the top left can only come
            // after the tenth cell.
            if (row > grid.rows) {
                top = 0;
                left = 0;
            }
        }
    }

    const int shown = static_cast<int>(plan.cells.size());
    // Rows are rounded up. For three cells in 5 x 2 with small cells, 2 rows and 2 columns give a
    // height of 2 x 53 x 15 + 370 = 1960 and a width of 2 x 233 x 15 + 70 = 7060.
    const int rowsUsed = (shown + grid.columns - 1) / grid.columns;
    const int columnsUsed = shown < grid.columns ? shown : grid.columns;
    plan.windowHeight = rowsUsed * height * 15 + 370;
    plan.windowWidth = columnsUsed * width * 15 + 70;
    return plan;
}

} // namespace digital
