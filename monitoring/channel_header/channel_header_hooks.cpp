/*
 * Keeps one installed hooks pointer, not owned: channelHeaderHooks returns it, or a static default
 * object while none is installed or after a reset.
 */
#include "monitoring/channel_header/channel_header_hooks.h"

namespace {
ChannelHeaderHooks* installedHooks = nullptr;
}

ChannelHeaderHooks& mon::channelHeaderHooks()
{
    static ChannelHeaderHooks defaults;
    return installedHooks ? *installedHooks : defaults;
}

void mon::setChannelHeaderHooks(ChannelHeaderHooks* hooks)
{
    installedHooks = hooks;
}

void mon::resetChannelHeaderHooks()
{
    installedHooks = nullptr;
}
