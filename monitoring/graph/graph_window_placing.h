#pragma once
// The graph windows in use placed beside the docked panel column, and kept there while
// the column moves on the graph screen.

namespace mon {

// The graph windows in use beside the docked side panels: side by side when the set of
// windows in use changed or their stored places are missing or overlap, else where they
// stand, pulled back from the panels (the screen switch, Start, the graph options, a
// loaded wave and a move of the panel column place them so).
void placeWindowsSideBySide();
// Not placed yet: the next placing keeps the places the view file stored (tests).
void resetWindowPlacing();

} // namespace mon
