// The channel header's reset puts its hooks back to those of program start.
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/channel_header/channel_header_reset.h"

#include <gtest/gtest.h>

namespace {

TEST(ChannelHeaderReset, PutsTheHooksBackToTheirStart)
{
    struct OpenSettings final : ChannelHeaderHooks {
        bool settingsVisible() override { return true; }
        int settingsSelectedTab() override { return 4; }
    } open;
    mon::setChannelHeaderHooks(&open);
    ASSERT_TRUE(mon::channelHeaderHooks().settingsVisible());

    mon::resetChannelHeaderLibrary();

    EXPECT_FALSE(mon::channelHeaderHooks().settingsVisible());
    EXPECT_EQ(mon::channelHeaderHooks().settingsSelectedTab(), 1);
}

} // namespace
