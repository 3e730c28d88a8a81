/*
 * One static hooks object; reset overwrites it with a default-constructed one.
 */
#include "monitoring/channel_header_hooks.h"

ChannelHeaderHooks& channelHeaderHooks()
{
    static ChannelHeaderHooks hooks;
    return hooks;
}

void subResetChannelHeaderHooks()
{
    channelHeaderHooks() = ChannelHeaderHooks{};
}
