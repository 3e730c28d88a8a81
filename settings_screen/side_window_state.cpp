/*
 * Holds the side-window raise flag and puts it back to 0.
 */
#include "settings_screen/side_window_state.h"

int16_t gIntSideWindowsRaised = 0;

void subResetSideWindowState()
{
    gIntSideWindowsRaised = 0;
}
