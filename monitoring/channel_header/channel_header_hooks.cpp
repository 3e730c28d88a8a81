#include "monitoring/channel_header/channel_header_hooks.h"

ChannelHeaderHooks& mon::channelHeaderHooks()
{
    static ChannelHeaderHooks hooks;
    return hooks;
}

void mon::resetChannelHeaderHooks()
{
    mon::channelHeaderHooks() = ChannelHeaderHooks{};
}
