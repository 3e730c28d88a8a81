/*
 * Switches the screen for a channel change by handing the mode, narrowed to a byte, to
 * subSwitchScreen with -1.
 */
#include "monitoring/channel_header/channel_header_change.h"

#include "frame/shell/screen_switching.h"

using mon::HeaderChangeServices;

void HeaderChangeServices::switchScreen(int mode)
{
    subSwitchScreen(static_cast<unsigned char>(mode), -1);
}
