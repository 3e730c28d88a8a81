#pragma once
// Display Arrange with what each screen's content needs: a screen is never made smaller
// than its controls need (nor larger than the room). The top row takes the equal shares
// of shell::arrangeScreens when each holds its screen, else each screen its need and an
// equal part of what is left; a screen taller than its row keeps its need. When the
// needs exceed the room's width, the screens overlap, each whole in the room at the size
// it needs, stepped right and (as far as the room's height allows) down by a title bar.
// The graph row stands below the lowest screen of the top row, down to the band kept
// for the wave and cursor information; where that leaves it less than a graph window's
// least height it takes that height at the bottom of the room and stands behind the top
// row (graphRowBehind), so that no screen's buttons are covered.
#include "frame/shell/window_layout.h"

#include <vector>

namespace shell {

// Outer width and height in twips that show all of a screen's controls (0: any size).
// The least outer height of a graph window in the arranged row: its chart's least layout
// height (206 pixels) with the title bar.
constexpr int32_t kGraphRowLeastHeight = 240 * kTwipsPerPixel;

struct TwipsSize {
    int32_t width = 0;
    int32_t height = 0;
};

ArrangedScreens arrangeScreens(const std::vector<TwipsSize>& topRowNeeds, int graphCount, int roomWidth,
                               int roomHeight, int bottomBand);

} // namespace shell
