#pragma once
// The graph windows in use placed beside the docked panel column, and kept there while
// the column moves on the graph screen (GraphScreen::placeWindowsSideBySide, defined
// here).

namespace mon {

class GraphScreen;

// The watch of the panel column no longer places the windows for screen (it goes).
void forgetWindowPlacing(GraphScreen& screen);
// Not placed yet: the next placing keeps the places the view file stored (tests).
void resetWindowPlacing();

} // namespace mon
