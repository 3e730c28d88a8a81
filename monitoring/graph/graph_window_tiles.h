#pragma once
// Where the graph windows in use stand: side by side over the free part of the main area
// (left of the docked side panels, above the information panels), in the columns and
// rows that keep each nearest the design's proportions (on a wide area: one row for one
// or two windows, two columns for three or four, three for five). None covers another
// or a side panel; on a small main window they are small (each can be maximised).
#include <QRect>

#include <optional>
#include <vector>

namespace mon {

// The place (pixels of the main area) of window `index` of `count` windows in use.
QRect sideBySidePlace(int index, int count, const QRect& free);

// Why the windows in use are placed.
enum class WindowPlacing {
    Stored,       // first shown with the places the view file stored
    SetChanged,   // another set of windows is in use
    Kept,         // the same windows, perhaps moved by the user, perhaps the panels moved
};

// The places of the windows in use (index = window number), given where they stand:
// nullopt for a window that is not in the normal state (left as it is), an empty rect for
// one without a stored place. A new set of windows, or stored places of which one is
// missing or two overlap, gives every window its side-by-side place; otherwise each
// keeps its place, its right edge pulled back to the side panels and its bottom above
// the information panels (moved left or up when too little of it would be left).
std::vector<std::optional<QRect>> placesOfWindows(const std::vector<std::optional<QRect>>& current, const QRect& free,
                                                  WindowPlacing why);

// Whether the wave and cursor information panels stand in the band below the windows (all
// in pixels of the main area): at the screen switch's first place (firstTop), or at the
// left edge in the lower part of the area where an earlier placing of the windows put
// them, or at the left edge below the stored places of the windows (windowsBottom, -1
// for none: a band placed below them in a main window of another size). That band's top
// depends on the heights of the panel and of the main window's bars, which differ by
// language and font: a place stored by a run in the other language (a few pixels higher
// or lower) still counts, as does one that would reach below the area.
bool infoPanelsInBottomBand(int storedLeft, int storedTop, int firstTop, int areaHeight, int panelHeight,
                            int windowsBottom = -1);

} // namespace mon
