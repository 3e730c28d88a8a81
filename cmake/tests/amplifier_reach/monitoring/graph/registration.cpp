// A screen re-pointed, and the transport fields included above the link: two counted.
#include "link/transport.h"
void registerGraph(GraphScreen& screen, lnk::Amplifier& amp)
{
    screen.useAmplifier(amp);
    // The screen's own amplifier is no lookup.
    readRanges(screen.amplifier());
}
