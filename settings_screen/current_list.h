#pragma once
// The sizing rules of the Current Settings list: a row twice the standard height when
// its name or value is too wide, and the list's height brought to a whole number of
// standard rows.
namespace cfgscr {

// Height of a row whose name and value texts measure nameWidth and valueWidth, with the
// standard height h and the width limit w (twips).
int currentRowHeight(int nameWidth, int valueWidth, int widthLimit, int standardHeight);

// The grid height after the rows were added: the remainder of a standard row is rounded
// to the nearer whole row.
int currentListHeight(int height, int standardHeight);

// Colours the blink paints over the rows: eight rounds that turn every row to the other
// colour, ending in the unchanged colour. Returns the colours of the rounds in order
// (true = changed colour) for a list that starts in startChanged.
bool blinkRoundColor(bool currentChanged);

} // namespace cfgscr
