#pragma once
// Where the graph windows in use open when they have no stored place: side by side over
// the free part of the main area (left of the docked side panels, above the information
// panels), in the columns and rows that keep each nearest the design's proportions (on a
// wide area: one row for one or two windows, two columns for three or four, three for
// five). None covers another; on a small main window they are small (each can be
// maximised).
#include <QRect>

namespace mon {

// The place (pixels of the main area) of window `index` of `count` windows in use.
QRect sideBySidePlace(int index, int count, const QRect& free);

} // namespace mon
