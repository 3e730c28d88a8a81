#pragma once
// Display Arrange with what each screen's content needs: a screen is never made smaller
// than its controls need (nor larger than the room). The top row takes the equal shares
// of shell::arrangeScreens when each holds its screen, else each screen its need and an
// equal part of what is left; a screen taller than its row keeps its need. When the
// needs exceed the room's width, the screens overlap, each whole in the room at the size
// it needs: the screen in use stands in front, and no screen covers a row of buttons of
// a screen behind it (its OK and Cancel, Start and Save, the interface unit's
// Initialize, Load and Save above them) where the room allows any such places, the
// screen in use behind another only where that keeps more rows in view; where every
// order covers some, the places that cover the fewest rows.
// The graph row stands below the lowest screen of the top row, down to the band kept
// for the wave and cursor information; where that leaves it less than a graph window's
// least height it takes that height at the bottom of the room and stands behind the top
// row (graphRowBehind), so that no screen's buttons are covered. A graph window is never
// made smaller than the least size that shows its chart: windows too wide to stand side
// by side overlap, stepped from the left, each whole.
#include "frame/shell/window_layout.h"

#include <vector>

namespace shell {

// The least outer height of a graph window in the arranged row when the graph screen
// names none.
constexpr int32_t kGraphRowLeastHeight = 240 * kTwipsPerPixel;

// Outer width and height in twips that show all of a screen's controls (0: any size).
struct TwipsSize {
    int32_t width = 0;
    int32_t height = 0;
};

// What the arrangement knows of the screens.
struct ArrangeRoom {
    int roomWidth = 0;
    int roomHeight = 0;
    int bottomBand = 0;   // kept for the wave and cursor information (graph row only)
};
struct TopRowScreen {
    TwipsSize need;
    std::vector<TwipsRect> buttonRows;   // its rows of buttons, in the screen's own twips
};
struct ArrangeRequest {
    std::vector<TopRowScreen> topRow;
    int inUse = -1;          // index of the screen in use in the top row (-1: none)
    int graphCount = 0;
    TwipsSize graphLeast{0, kGraphRowLeastHeight};
};

ArrangedScreens arrangeScreens(const std::vector<TwipsSize>& topRowNeeds, int graphCount, int roomWidth,
                               int roomHeight, int bottomBand);
ArrangedScreens arrangeScreens(const ArrangeRequest& request, const ArrangeRoom& room);

// The order the top row's screens stand in, from the back to the front (the screen in
// use last).
std::vector<int> topRowStacking(int count, int inUse);

} // namespace shell
