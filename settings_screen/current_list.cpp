/*
 * Integer sizing helpers for the Current Settings list: the height of a row, the list height
 * adjusted by the remainder of a standard row, and the colour of the next blink round.
 */
#include "settings_screen/current_list.h"

namespace cfgscr {

// A row doubles when either text is wider than the limit, e.g. name 1500, value 800, limit 1200,
// standard 255 gives 510.
int currentRowHeight(int nameWidth, int valueWidth, int widthLimit, int standardHeight)
{
    return (nameWidth > widthLimit || valueWidth > widthLimit) ? 2 * standardHeight : standardHeight;
}

int currentListHeight(int height, int standardHeight)
{
    // A zero or negative standard height returns the height as it is, so the % below never divides
    // by zero.
    if (standardHeight <= 0)
        return height;
    const int rest = height % standardHeight;
    if (2 * rest > standardHeight)
        return height + rest;
    if (2 * rest < standardHeight)
        return height - rest;
    return height;
}

// Each round paints the colour opposite to the current one.
bool blinkRoundColor(bool currentChanged)
{
    return !currentChanged;
}

} // namespace cfgscr
