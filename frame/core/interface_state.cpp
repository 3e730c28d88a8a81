#include "frame/core/interface_state.h"

unsigned char gBytScreenMode = 0;
int gIntOpenDialogs = 0;
int gIntSidePanelsRaised = 0;

void core::raiseOpenDialogs()
{
    ++gIntOpenDialogs;
}

void core::lowerOpenDialogs()
{
    if (gIntOpenDialogs > 0)
        --gIntOpenDialogs;
}

void core::resetInterfaceState()
{
    gBytScreenMode = 0;
    gIntOpenDialogs = 0;
    gIntSidePanelsRaised = 0;
}
