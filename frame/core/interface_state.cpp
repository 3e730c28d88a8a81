/*
 * Holds the interface globals shared by every window, together with the only functions that change
 * the open-dialog count and the side-window flag.
 */
#include "frame/core/interface_state.h"

unsigned char gBytScreenMode = 0;
int gIntOpenDialogs = 0;
int16_t gIntSideWindowsRaised = 0;
int16_t gIntSpinId = 0;
int64_t gLngSpinPressTime = 0;
int16_t gIntSpinDirection = 0;

void core::raiseOpenDialogs()
{
    ++gIntOpenDialogs;
}

void core::lowerOpenDialogs()
{
    // A lower without a matching raise leaves the count at 0 instead of going negative.
    if (gIntOpenDialogs > 0)
        --gIntOpenDialogs;
}

void core::clearOpenDialogs()
{
    gIntOpenDialogs = 0;
}

bool core::claimSideWindowsRaise()
{
    // Only the first claim after lowerSideWindowsRaised returns true.
    if (gIntSideWindowsRaised != 0)
        return false;
    gIntSideWindowsRaised = 1;
    return true;
}

void core::lowerSideWindowsRaised()
{
    gIntSideWindowsRaised = 0;
}

void core::resetInterfaceState()
{
    gBytScreenMode = 0;
    gIntOpenDialogs = 0;
    gIntSideWindowsRaised = 0;
    gIntSpinId = 0;
    gLngSpinPressTime = 0;
    gIntSpinDirection = 0;
}
