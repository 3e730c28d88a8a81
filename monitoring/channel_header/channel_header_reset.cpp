#include "monitoring/channel_header/channel_header_reset.h"

#include "monitoring/channel_header/channel_header_hooks.h"

void mon::resetChannelHeaderLibrary()
{
    mon::resetChannelHeaderHooks();
}
