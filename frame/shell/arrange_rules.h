#pragma once
// Display Arrange with what each screen's content needs: a screen is never made smaller
// than its controls need (nor larger than the room). The top row takes the equal shares
// of shell::arrangeScreens when each holds its screen, else each screen its need and an
// equal part of what is left; a screen taller than its row keeps its need. When the
// needs exceed the room's width, the screens overlap, each whole in the room at the size
// it needs, stepped right and (as far as the room's height allows) down by a title bar.
// The graph row is placed as without needs.
#include "frame/shell/window_layout.h"

#include <vector>

namespace shell {

// Outer width and height in twips that show all of a screen's controls (0: any size).
struct TwipsSize {
    int32_t width = 0;
    int32_t height = 0;
};

ArrangedScreens arrangeScreens(const std::vector<TwipsSize>& topRowNeeds, int graphCount, int roomWidth,
                               int roomHeight, int bottomBand);

} // namespace shell
