#pragma once
// The arrangement of the digital display's cells: which of the ten cells are built,
// what kind each is, where it sits and how large the window becomes.
#include <array>
#include <cstdint>
#include <vector>

namespace digital {

constexpr int kCellCount = 10;

enum class CellKind { Empty, Number, Bar };

// The layout settings the display is built from (the EDIT settings).
struct LayoutSettings {
    int mode = 1;      // 0 large cells, 1 small cells; any other builds nothing
    int arrange = 0;   // 0 rows of two, 1 one column, 2 one row
    std::array<int, kCellCount> check{};
    std::array<int, kCellCount> out{};
    std::array<int, kCellCount> method{};
};

// Rows and columns of an arrangement: 0 → 5 x 2, 1 → 10 x 1, 2 → 1 x 10 (others as 0).
struct Grid {
    int rows;
    int columns;
};
Grid arrangementGrid(int arrange);

// Cell base sizes in pixels.
constexpr int kLargeCellWidth = 413, kLargeCellHeight = 113;
constexpr int kSmallCellWidth = 233, kSmallCellHeight = 53;

struct CellPlan {
    int cell = 0;        // 0..9
    int output = 0;      // 0 = empty cell, j = channel j
    CellKind kind = CellKind::Empty;
    int left = 0;        // pixels in the window's client area
    int top = 0;
    int width = 0;
    int height = 0;
};

struct LayoutPlan {
    std::vector<CellPlan> cells;   // the cells shown, in cell order
    int32_t windowWidth = 0;       // twips, border included
    int32_t windowHeight = 0;      // twips, caption and border included
};

// Cells filled into rows from left to right; a row count beyond the arrangement's
// starts again at the top left.
LayoutPlan planLayout(const LayoutSettings& settings);

} // namespace digital
